#pragma once

#include "choosers/windows/ChooserDialog.h"

#include <QPixmap>

class FilmPlayer;
class GestureListModel;
class HTMLField;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

// The mouth chooser: the mouth tier as a mouth picture written in SAMPA (from
// a written word, the lexicon's SAMPA words, or typed; shown in IPA too) or
// as a mouth gesture of the gesture folder, with its picture, film and
// explanation. The opener writes the starting value into `mouth` and reads
// the result from `mouthing`; Select and Cancel only hide the window.
class MouthChooser : public ChooserDialog
{
    Q_OBJECT
public:
    MouthChooser();

    QTabWidget *MouthPictureVsGesture = nullptr;
    QLineEdit *ortho = nullptr;
    QToolButton *Convert2Sampa = nullptr;
    QToolButton *ChooseWritten = nullptr;
    QLineEdit *mouth = nullptr;
    QToolButton *Convert2IPA = nullptr;
    QLineEdit *ipa = nullptr;
    QToolButton *SelectSampa = nullptr;
    QComboBox *PopupMenu1 = nullptr;
    QTableView *codeList = nullptr;
    QTabWidget *TabPanel1 = nullptr;
    FilmPlayer *clip = nullptr;
    HTMLField *EditHTML = nullptr;
    QToolButton *SelectGest = nullptr;
    QLineEdit *mouthing = nullptr;
    QPushButton *Cancel = nullptr;
    QPushButton *SelectMouth = nullptr;

    GestureListModel *gestures() const { return m_gestures; }

    void MouthPictureVsGesture_Change();
    void PopupMenu1_Open();
    void PopupMenu1_Change();
    void codeList_Change();
    void mouth_TextChange();
    void TabPanel1_Change();
    void Convert2Sampa_Action();
    void ChooseWritten_Action();
    void Convert2IPA_Action();
    void SelectSampa_Action();
    void SelectGest_Action();
    void SelectMouth_Action();
    void Cancel_Action() override;
    void Event_Open();
    void FillList();
    void LoadExplanation();

protected:
    // The open step runs when the window is first shown, after the opener
    // has preset `mouth`: a gesture value opens on the gesture tab.
    void showEvent(QShowEvent *event) override;

    QPixmap p;
    QString Letter;
    QString mediaFolder; // empty until the open step

private:
    void showTabControls();

    GestureListModel *m_gestures;
    QWidget *m_pictureTab = nullptr;
    QWidget *m_gestureTab = nullptr;
    bool m_opened = false;
};
