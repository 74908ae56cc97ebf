#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class Anchoring;
class QWidget;

// The logical rectangle of a widget, in its Qt parent's coordinates. It may
// hold sizes below 1 (a window made smaller than its layout, a splitter
// squeezing the widget); Qt gets the size clamped to 0 and the rectangle
// keeps the value, so that whoever moves the widget back restores it
// exactly. The window's anchoring and a splitter bar move the same widget,
// so there is one per widget: a child object of it, made on first use.
//
// A change made to the widget directly (setGeometry) is taken over, side by
// side, the next time the rectangle is read: a size below 1 stays where the
// change left that side alone. Whoever reads the rectangle while the
// placement itself gives Qt the widget's geometry (a listener of the resize
// event Qt sends then) gets the logical rectangle.
class WidgetPlacement : public QObject
{
    Q_OBJECT
public:
    static WidgetPlacement *of(QWidget *widget);
    // The placement of a widget, or nullptr when none was made.
    static WidgetPlacement *find(const QWidget *widget);

    QWidget *widget() const { return m_widget; }

    QRect logical() const;
    void setLogical(const QRect &logical);
    // Places the widget by its rectangle again (after its parent was
    // resized, for a widget kept inside it).
    void reapply();

    // The widget is drawn and hit inside its parent even when its logical
    // place lies outside (a collapsed splitter bar); off by default.
    void setKeptInsideParent(bool kept);
    bool keptInsideParent() const { return m_keptInsideParent; }
    // Where the widget's top-left corner is drawn relative to its logical one.
    QPoint drawnOffset() const;

    // The anchoring that governs the widget, if any.
    Anchoring *anchoring() const;

private:
    friend class Anchoring;
    explicit WidgetPlacement(QWidget *widget);

    void takeOverWidgetChanges() const;
    void apply();
    QRect qtGeometry() const;

    QWidget *m_widget;
    QPointer<Anchoring> m_anchoring;
    bool m_keptInsideParent = false;
    mutable QRect m_logical; // may hold sizes below 1; never normalised
    mutable QRect m_applied; // what Qt took the last time
    bool m_applying = false; // inside the widget's setGeometry()
};
