#pragma once

#include "platform/Guarded.h"
#include "platform/windows/Anchoring.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>

class CodeMenuButton;
class QAbstractItemView;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Base of the chooser windows: a movable modal window laid out at the pixel
// places of its design, its controls kept in place through the anchoring
// helper, centred over the window it was opened from. Escape and the window's
// close button run the chooser's own Cancel (with whatever it restores),
// never a bare reject. Each button's handler ends by hiding the window, which
// ends the opener's modal call.
class ChooserDialog : public QDialog
{
    Q_OBJECT
public:
    enum Frame {
        Fixed = 0x0,
        CloseBox = 0x1,
        Resizable = 0x2,
        MinimiseBox = 0x4,
        ZoomBox = 0x8,
    };
    Q_DECLARE_FLAGS(Frames, Frame)

    ChooserDialog(const QString &title, QSize size, Frames frame);

    // The chooser's Cancel button; it ends by hiding the window.
    virtual void Cancel_Action() = 0;
    void reject() override;

    // An area of the window whose controls are laid out on their own (the
    // page of a tab panel): a text growing there moves only its neighbours
    // in the area. Its controls are still given window places.
    struct Panel
    {
        QWidget *widget = nullptr;
        Anchoring *anchoring = nullptr;
    };

protected:
    void showEvent(QShowEvent *event) override;

    // Puts a control at its place in the window (left, top, width, height),
    // locked to the sides given, or at its window place in a panel, top-left
    // locked.
    template<typename Control>
    Control *place(Control *control, const QRect &where, Anchoring::Locks locks = Anchoring::TopLeft())
    {
        placeControl(control, where, locks, nullptr);
        return control;
    }
    template<typename Control>
    Control *place(Control *control, const QRect &where, const Panel *panel)
    {
        placeControl(control, where, Anchoring::TopLeft(), panel);
        return control;
    }
    // The controls most layouts are made of, in the layout's fonts: labels
    // and one-line fields in the small font, push buttons in the system font.
    QPushButton *addButton(
        const QString &name, const QString &caption, const QRect &where, Anchoring::Locks locks = Anchoring::TopLeft());
    QToolButton *addArrowButton(const QString &name, const QRect &where, const Panel *panel = nullptr);
    QLabel *addLabel(const QString &caption, const QRect &where, const Panel *panel = nullptr);
    QLineEdit *addField(const QString &name, const QRect &where, const Panel *panel = nullptr);
    // The button beside a field that drops down the field's code table.
    CodeMenuButton *addCodeMenu(const QString &name, const QStringList &items, QLineEdit *field, const QRect &where);
    Panel addPanel(const QString &name, const QRect &area);
    // Where a control of the panel (or of the window) is made.
    QWidget *parentFor(const Panel *panel);
    // A list whose rows are picked one at a time, whole, and never edited in place.
    static void setUpPickList(QAbstractItemView *list);

    // Once every control has its text: labels, check boxes and buttons too
    // small for their text (measured for other fonts) grow, and what stands
    // right of them moves; the window grows with them.
    void fitTexts();

    // A button's action, run so that no exception escapes into the event loop.
    template<typename Handler>
    void onClicked(QAbstractButton *button, Handler handler)
    {
        connect(button, &QAbstractButton::clicked, this, [handler] { guarded(handler); });
    }
    // Ends the modal call: every button's last step. The opener reads the
    // chooser's values, not a result code.
    void hideWindow();

    Anchoring *anchoring() const { return m_anchoring; }

    // The layout's two fonts: the system font at 12 points (the platform's
    // own; smaller sizes shrink it in proportion) and the small one
    // ("Geneva" at 9 points).
    static QFont systemFont(int size = 12);
    static QFont smallFont(int size = 9);

private:
    void placeControl(QWidget *control, const QRect &where, Anchoring::Locks locks, const Panel *panel);

    Anchoring *m_anchoring;
    QList<Panel> m_panels;
    QPointer<QWidget> m_opener;
    bool m_fixed = false;
    bool m_placed = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ChooserDialog::Frames)
