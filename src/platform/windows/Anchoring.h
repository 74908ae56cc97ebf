#pragma once

#include <QFlags>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;
class WidgetPlacement;

// Keeps the controls of one window where its layout puts them and moves them
// by their lock flags when the window is resized (delta anchoring): a locked
// side keeps its distance to that side of the window; a control locked on
// opposite sides grows and shrinks with the window; a control locked on
// neither side of a direction keeps its place in it.
//
// Each control has a logical rectangle that may hold sizes below 1 (a window
// made smaller than its layout, a splitter squeezing a control); Qt gets the
// size clamped to 0, and growing the window again restores every rectangle
// exactly. The rectangle is the control's WidgetPlacement, which a splitter
// bar moving the control changes too, so both work on the same numbers; a
// splitter reads the control's locks here (Anchoring::of()).
//
// The controls lie in `container` placed by absolute geometry (no Qt
// layout); the rectangles are given for the container's design size, in the
// coordinates of each control's Qt parent. A control inside another
// governed control (a canvas in a table) keeps its distances to the sides of
// that control; every other one to the sides of the container.
class Anchoring : public QObject
{
    Q_OBJECT
public:
    enum Lock { LockLeft = 0x1, LockTop = 0x2, LockRight = 0x4, LockBottom = 0x8 };
    Q_DECLARE_FLAGS(Locks, Lock)
    static constexpr Locks TopLeft() { return Locks(LockLeft | LockTop); }
    static constexpr Locks AllSides() { return Locks(LockLeft | LockTop | LockRight | LockBottom); }

    // The layout's rectangles are for a container of designSize (the
    // container's present size when that is empty).
    Anchoring(QWidget *container, QSize designSize = QSize());

    // The anchoring that governs a control, or nullptr.
    static Anchoring *of(const QWidget *control);

    // Registers a control with its lock flags at its present logical
    // rectangle (its geometry unless something kept a rectangle for it), or
    // at the logical rectangle given (which it is then placed at).
    // Registering a control again replaces its flags and rectangle.
    void add(QWidget *control, Locks locks);
    void add(QWidget *control, Locks locks, const QRect &logical);
    void remove(QWidget *control);
    bool contains(QWidget *control) const;

    Locks locks(QWidget *control) const;
    // The rectangle for the container's present size; empty for a control
    // that is not registered.
    QRect logicalGeometry(QWidget *control) const;
    void setLogicalGeometry(QWidget *control, const QRect &logical);

    // Texts measured for other fonts: every registered label, check box,
    // button and button box whose text does not fit its width grows to its
    // size hint (a tool button to its text and margins), and the controls
    // that start at or right of its old right edge move right by as much
    // (where several grow, the largest amount counts, so columns stay
    // aligned); the window grows when the controls would no longer fit in it
    // (a window of fixed width gets the new width as its fixed width). Call
    // once the controls have their texts and fonts.
    void fitTexts();

    // The container size the logical rectangles are for.
    QSize size() const { return m_size; }
    // Applies the container's present size (done by itself on every resize).
    void update();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Control
    {
        QPointer<QWidget> widget;
        QPointer<WidgetPlacement> placement; // a child of the widget
        Locks locks;
    };
    void resizeBy(int dx, int dy);
    Control *find(const QWidget *control);
    const Control *find(const QWidget *control) const;
    void dropDeleted();

    QPointer<QWidget> m_container;
    QSize m_size;
    QList<Control> m_controls;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Anchoring::Locks)
