#pragma once

#include "platform/windows/Anchoring.h"
#include "sigml/KelvoSocket.h"

#include <QPointer>
#include <QWidget>

class HamNosysField;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The window that enters one new sign into the lexicon: gloss, part of
// speech, manual form in HamNoSys, mouth, and whether source, goal and
// location may be set where the sign is used. "Insert" inserts and hides the
// window, "Insert && New" inserts and empties it for the next sign; a failed
// insert shows the store's message and keeps everything as typed. The avatar
// button lets the avatar sign the entered sign (Option: shows its SiGML).
// The signs database window opens one per click; it tells no window about
// the row it inserts.
class InsertSignW : public QWidget
{
    Q_OBJECT
public:
    InsertSignW();
    ~InsertSignW() override;

    // A new window, shown; it goes when it is closed or hidden for good.
    static InsertSignW *open();

    QLabel *GlossLabel;
    QPlainTextEdit *GlossField;
    QLabel *POSLabel;
    QPlainTextEdit *POSField;
    QLabel *HamNoSysLabel;
    HamNosysField *hamnosys;
    QToolButton *HNSInputManager;
    QLabel *MouthLabel;
    QPlainTextEdit *MouthField;
    QToolButton *MouthInputManager;
    QLabel *SRCLabel;
    QCheckBox *SRC;
    QLabel *GOLLabel;
    QCheckBox *GOL;
    QLabel *LOCLabel;
    QCheckBox *LOC;
    QPushButton *Cancel;
    QPushButton *InsertSign;
    QPushButton *InsertAndNew;
    QToolButton *KelvoSiGML;

    void HNSInputManager_Action();
    void MouthInputManager_Action();
    void Cancel_Action();
    void InsertSign_Action();
    void InsertAndNew_Action();
    void KelvoSiGML_Action();

    // The connection of the latest avatar send (it ends by itself).
    KelvoSocket *socket() const { return mySocket; }

protected:
    // Inserts the entered sign; false after a refusal or a failure, which
    // has been shown.
    bool InsertNewSign();
    // Return and Enter that no field took press Insert, the default button.
    void keyPressEvent(QKeyEvent *event) override;

    QPointer<KelvoSocket> mySocket;

private:
    QPlainTextEdit *addTextField(const QRect &rect);
    QLabel *addLabel(const QString &text, const QRect &rect);
    QToolButton *addPaletteButton(const QRect &rect);
    // Hidden for good: nothing shows the window again, so it goes.
    void hideForGood();

    Anchoring *m_anchoring;
};
