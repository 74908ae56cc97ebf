#pragma once

#include "platform/Guarded.h"
#include "windowkit/Anchoring.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Base of the chooser windows: a movable modal window laid out at the pixel
// places of its design, centred over the window it was opened from. Escape
// and the window's close button run the chooser's own Cancel (with whatever
// it restores), never a bare reject.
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

    // The chooser's Cancel button.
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

    // Controls at their places in the window (left, top, width, height),
    // registered with the anchoring of the window or of a panel, top-left
    // locked.
    QPushButton *addButton(const QString &name, const QString &caption, const QRect &place);
    QToolButton *addArrowButton(const QString &name, const QRect &place, const Panel *panel = nullptr);
    QLabel *addLabel(const QString &caption, const QRect &place, const Panel *panel = nullptr);
    QLineEdit *addField(const QString &name, const QRect &place, const Panel *panel = nullptr);
    void place(QWidget *control, const QRect &place, const Panel *panel = nullptr);
    Panel addPanel(const QString &name, const QRect &area);
    // Where a control of the panel (or of the window) is made.
    QWidget *parentFor(const Panel *panel);
    // Once every control has its text: labels and buttons too small for
    // their text grow, and what stands right of them moves.
    void finishLayout();

    // A button's action, run so that no exception escapes into the event loop.
    template<typename Handler>
    void onClicked(QAbstractButton *button, Handler handler)
    {
        connect(button, &QAbstractButton::clicked, this, [handler] { guarded(handler); });
    }

    Anchoring *anchoring() const { return m_anchoring; }

    // The fonts of the design: the system font at 12 points, small text at 9.
    QFont sizedFont(int pointSize) const;

private:
    Anchoring *m_anchoring;
    QList<Panel> m_panels;
    QPointer<QWidget> m_opener;
    bool m_fixed = false;
    bool m_placed = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ChooserDialog::Frames)
