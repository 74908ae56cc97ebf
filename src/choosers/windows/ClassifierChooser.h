#pragma once

#include "choosers/windows/ChooserDialog.h"

#include <QPointer>

class QPushButton;
class QTableWidget;

// Picks the classifier handshape of a sign's hand tier from the lexicon's
// table "classifier": the handshapes as preview pictures, the classifiers of
// the chosen one with name and notation. Select returns the picked
// classifier's HamNoSys string, Delete CL the empty text, Cancel the value
// the opener set; "Kelvo!" lets the avatar sign the picked classifier (with
// the Option key: shows the SiGML instead).
class ClassifierChooser : public ChooserDialog
{
    Q_OBJECT
    Q_PROPERTY(QString classifier MEMBER classifier)
public:
    // Runs the window's Open: the picture folder and the handshape list.
    ClassifierChooser();

    QString classifier;
    // Fills the handshape list from the lexicon, each handshape once, sorted.
    Q_INVOKABLE void FillList();
    // Adds a handshape row unless one with that name (letter case ignored) is listed.
    void AddRowIfUnique(const QString &name);

    QTableWidget *HshList;
    QTableWidget *classifiers;
    QPushButton *DelCL;
    QPushButton *Cancel;
    QPushButton *PushButton1;
    QPushButton *SelectCL;

    void Cancel_Action() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

    QString CLFolder;
    QPointer<QObject> mySocket;

private:
    void SelectCL_Action();
    void DelCL_Action();
    void HshList_Change();
    void PushButton1_Action();
    void sizeClassifierColumns();
};
