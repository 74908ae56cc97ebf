#pragma once

#include "windowkit/Anchoring.h"

#include <QDialog>
#include <QFont>
#include <QRect>

#include <functional>
#include <initializer_list>
#include <utility>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;

// The frame the choosers share: a modal window of a fixed layout whose
// controls keep their places through the anchoring helper. Every way out that
// is no button of the window (Escape, the close box, the window system's
// close) is the chooser's Cancel. Each button's handler hides the window, which
// ends the opener's modal call.
class ModalChooser : public QDialog
{
    Q_OBJECT
public:
    enum TitleButton { CloseBox = 0x1, MinimiseBox = 0x2, MaximiseBox = 0x4 };
    Q_DECLARE_FLAGS(TitleButtons, TitleButton)

    // Escape and the close box come here.
    void reject() override;

protected:
    ModalChooser(const QString &title, QSize size, TitleButtons buttons, bool resizable);

    // What Cancel does; it ends by hiding the window.
    virtual void Cancel_Action() = 0;

    // Puts a control of this window at its layout place, locked to the sides
    // given.
    template<typename Control>
    Control *place(Control *control, const QRect &rect, Anchoring::Locks locks = Anchoring::TopLeft())
    {
        m_anchoring->add(control, locks, rect);
        return control;
    }
    // The controls most layouts are made of, in the layout's fonts: labels and
    // one-line fields in the small font, push buttons in the system font.
    QLabel *addLabel(const QString &text, const QRect &rect);
    QLineEdit *addLineEdit(const QRect &rect);
    QPushButton *addPushButton(
        const QString &caption, const QRect &rect, Anchoring::Locks locks = Anchoring::TopLeft());
    // Gives the controls the names their openers know them by.
    static void nameControls(std::initializer_list<std::pair<QWidget *, const char *>> controls);
    // A button's action, run guarded.
    void onPress(QAbstractButton *button, std::function<void()> action);
    // Ends the modal call: every button's last step.
    void hideWindow();
    // Once every control has its text: texts measured for other fonts grow
    // their controls (never cut off).
    void fitTexts();

    // The layout's two fonts: the system font at 12 points (the platform's
    // own) and the small one ("Geneva" at 9 points).
    static QFont systemFont(int size = 12);
    static QFont smallFont(int size = 9);

private:
    Anchoring *m_anchoring;
    bool m_resizable;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ModalChooser::TitleButtons)
