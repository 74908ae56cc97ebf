#pragma once

#include "controls/SmartSplitterModel.h"
#include "controls/SplitterControl.h"
#include "controls/SplitterWindow.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// A rectangle in test messages: "left,top widthxheight".
inline void PrintTo(const LogicalRect &r, std::ostream *os)
{
    *os << r.left << ',' << r.top << ' ' << r.width << 'x' << r.height;
}

// A control of a window without widgets: a rectangle in window coordinates,
// a kind and the flags the splitter reads.
class FakeControl : public SplitterControl
{
public:
    FakeControl(const QString &name, ControlKind kind, const LogicalRect &rect, FakeControl *parent = nullptr);

    QString name() const override { return m_name; }
    ControlKind kind() const override { return m_kind; }
    bool isRectControl() const override { return rectControl; }
    SplitterControl *parentControl() const override { return m_parent; }
    int tabPanelIndex() const override { return tabPanel; }
    ControlLocks locks() const override { return lockFlags; }
    bool multiLine() const override { return multi; }
    bool scrollBarVertical() const override { return verticalScrollBar; }
    bool scrollBarHorizontal() const override { return horizontalScrollBar; }
    LogicalRect rect() const override { return m_rect; }
    void setRect(const LogicalRect &rect) override;
    bool isVisible() const override { return visible; }
    void setVisible(bool shown) override { visible = shown; }
    SmartSplitterModel *splitterModel() const override { return model; }
    void setMouseCursor(Cursor shape) override { cursor = shape; }
    void refresh() override { ++refreshes; }

    LogicalRect m_rect;
    ControlLocks lockFlags;
    bool rectControl = true;
    bool multi = false;
    bool verticalScrollBar = false;
    bool horizontalScrollBar = false;
    bool visible = true;
    int tabPanel = 0;
    SmartSplitterModel *model = nullptr;
    Cursor cursor = Cursor::Standard;
    int refreshes = 0;
    int rectWrites = 0;

private:
    QString m_name;
    ControlKind m_kind;
    QPointer<FakeControl> m_parent;
};

// A window that owns its fake controls, in the window's own order.
class FakeWindow : public SplitterWindow
{
public:
    FakeWindow(int width, int height);

    FakeControl *add(const QString &name, ControlKind kind, const LogicalRect &rect, FakeControl *parent = nullptr);
    // Deletes a control as a window would when it goes away.
    void remove(FakeControl *control);

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    int frame() const override { return frameType; }
    QList<SplitterControl *> controls() const override;
    void refresh() override { ++refreshes; }

    int m_width;
    int m_height;
    int frameType = 0;
    int refreshes = 0;

private:
    std::vector<std::unique_ptr<FakeControl>> m_controls;
};

// The splitter model with its protected state open to the tests and its
// events recorded.
class TestSplitter : public SmartSplitterModel
{
public:
    using SmartSplitterModel::adjustAttachedControls;
    using SmartSplitterModel::assignLimits;
    using SmartSplitterModel::atMaxLimit;
    using SmartSplitterModel::atMinLimit;
    using SmartSplitterModel::backgroundDark;
    using SmartSplitterModel::dimplePixelValue;
    using SmartSplitterModel::dimplePixelValueDisabled;
    using SmartSplitterModel::HandleType;
    using SmartSplitterModel::MaxLimit;
    using SmartSplitterModel::MinLimit;
    using SmartSplitterModel::mouseDownTriggered;
    using SmartSplitterModel::proportionAtOpen;
    using SmartSplitterModel::proportionValue;
    using SmartSplitterModel::SwapOrientation;
    using SmartSplitterModel::warningForControlNotAttached;
    using SmartSplitterModel::warningIfNonAttached;

    // Events in order: "Open", "Moved 20", "MouseDown 5 5", ...
    QStringList events;
    std::function<void()> onOpen;
    int behaveCalls = 0;

protected:
    void raiseOpen() override;
    void raiseMoved(int distance) override;
    void raiseMouseDown(int x, int y) override;
    void raiseMouseUp(int x, int y) override;
    void raiseClose() override;
};

// The utterance window at the size of its layout (802 x 292): the spoken
// sentence above the bar, the sign table with its overlay and the three
// buttons below it; the bar's Open handler attaches five controls.
struct UtteranceWindowLayout
{
    UtteranceWindowLayout();

    // Drags the bar as the user does: press on it, move by dy, release.
    void drag(int dy);
    // Every control's rectangle and visibility, for comparing layouts.
    QStringList snapshot() const;

    FakeWindow window { 802, 292 };
    FakeControl *sourceText;
    FakeControl *splitter;
    FakeControl *signs;
    FakeControl *dragCanvas;
    FakeControl *addButton1;
    FakeControl *deleteButton;
    FakeControl *KelvoSiGML;
    TestSplitter bar;
};
