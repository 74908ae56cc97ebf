#pragma once

#include "controls/SplitterControl.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

class WidgetPlacement;

// A widget as a control of a splitter. It is a child of its widget (so it goes
// away with it). The splitter may give a control a size below 1, which Qt
// cannot hold: the widget's logical rectangle (its WidgetPlacement, which
// the window's anchoring moves too) keeps the value while Qt gets 0, and
// moving the bar back restores the rectangle exactly.
//
// The lock flags are those of the window's anchoring when one governs the
// widget (Anchoring::of), otherwise the control's own (setLocks).
//
// The logical rectangle is relative to the widget's Qt parent (localRect);
// rect() gives it in the coordinates of the window's content widget: the
// nearest ancestor that is no splitter control and lies in none (the central
// widget of a main window, or the window itself). A change made to the widget
// directly is taken over, side by side, the next time the rectangle is read.
class SplitterWidgetControl : public SplitterControl
{
    Q_OBJECT
public:
    // The control of a widget, made on first use.
    static SplitterWidgetControl *of(QWidget *widget);
    // The control of a widget, or nullptr when none was made.
    static SplitterWidgetControl *find(const QWidget *widget);
    // The widget whose coordinates are the window coordinates of the widget:
    // the nearest ancestor that is no control and lies in no control.
    static QWidget *contentOf(const QWidget *widget);

    QWidget *widget() const { return m_widget; }

    // The kind is read from the widget's class unless set.
    void setKind(ControlKind kind) { m_kind = kind; }
    // Sets the anchoring's flags when one governs the widget.
    void setLocks(const ControlLocks &locks);

    LogicalRect localRect() const;
    void setLocalRect(const LogicalRect &rect);
    // A bar is drawn and hit inside its parent even when its logical place
    // lies outside (a collapsed bar); off by default.
    void setKeptInsideParent(bool kept);
    // Applies the logical rectangle to the widget again (after the parent
    // was resized, for a control kept inside it).
    void reapply();
    // Where the widget's top-left corner is drawn relative to its logical one.
    QPoint drawnOffset() const;

    QString name() const override;
    ControlKind kind() const override;
    SplitterControl *parentControl() const override;
    int tabPanelIndex() const override;
    ControlLocks locks() const override;
    bool multiLine() const override;
    bool scrollBarVertical() const override;
    bool scrollBarHorizontal() const override;
    LogicalRect rect() const override;
    void setRect(const LogicalRect &rect) override;
    bool isVisible() const override;
    void setVisible(bool visible) override;
    SmartSplitterModel *splitterModel() const override;
    void setMouseCursor(Cursor cursor) override;
    void refresh() override;

private:
    explicit SplitterWidgetControl(QWidget *widget);

    // The window coordinates of the widget's Qt parent's top-left corner.
    QPoint parentOrigin() const;

    QWidget *m_widget;
    std::optional<ControlKind> m_kind;
    WidgetPlacement *m_placement; // a child of the widget
    ControlLocks m_locks; // for a widget no anchoring governs
};
