#pragma once

#include "controls/LogicalRect.h"

#include <QObject>
#include <QString>

class SmartSplitterModel;

// The kinds of control that a splitter tells apart when it attaches one.
// A kind the toolkit lacks simply never occurs; buttons are Other.
enum class ControlKind {
    Other,
    Line,
    Listbox,
    EditField,
    StaticText,
    CheckBox,
    RadioButton,
    PopupMenu,
    TabPanel,
    PagePanel,
    GroupBox,
    Placard,
    Separator,
    Rectangle,
    ImageWell,
    Canvas,
    SmartSplitter, // a Canvas
};

// The window's lock flags of a control: a locked side keeps its distance to
// that side of the window when the window is resized.
struct ControlLocks
{
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;

    bool operator==(const ControlLocks &other) const = default;
};

// What a splitter needs of a control of its window. A QObject, so that the
// splitter holds it through a QPointer: a deleted control counts as none.
// Rectangles are in window coordinates, also for an embedded control.
class SplitterControl : public QObject
{
    Q_OBJECT
public:
    enum class Cursor { Standard, HorizontalAdjust, VerticalAdjust };

    using QObject::QObject;

    virtual QString name() const = 0;
    virtual ControlKind kind() const = 0;
    // The run-time kind test: a subclass passes the test of its base class.
    bool isKind(ControlKind base) const;
    virtual bool isRectControl() const { return true; }
    // The attached-or-not control that contains this one; none on the window.
    virtual SplitterControl *parentControl() const = 0;
    // The page of the tab or page panel that holds the control.
    virtual int tabPanelIndex() const { return 0; }
    virtual ControlLocks locks() const = 0;
    virtual bool multiLine() const { return false; }
    virtual bool scrollBarVertical() const { return false; }
    virtual bool scrollBarHorizontal() const { return false; }

    virtual LogicalRect rect() const = 0;
    virtual void setRect(const LogicalRect &rect) = 0;
    virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;

    // Only a splitter bar has a model; it is the one that draws and shows a
    // cursor of its own.
    virtual SmartSplitterModel *splitterModel() const { return nullptr; }
    virtual void setMouseCursor(Cursor) { }
    virtual void refresh() { }
};
