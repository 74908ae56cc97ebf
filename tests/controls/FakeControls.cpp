/*
 * Provides controls and a window that exist only in memory, so that splitter code can be driven
 * without a real user interface. FakeWindow owns its controls and hands out plain pointers;
 * TestSplitter turns each raised event into a line of text. UtteranceWindowLayout builds a fixed
 * set of controls, connects its bar to them and opens it; after that drag() moves the bar and
 * snapshot() describes the outcome.
 */
#include "FakeControls.h"

FakeControl::FakeControl(const QString &name, ControlKind kind, const LogicalRect &rect, FakeControl *parent)
    : m_rect(rect)
    , m_name(name)
    , m_kind(kind)
    , m_parent(parent)
{ }

// Counts each write, even one that leaves the rectangle as it was. The rectangle given to the
// constructor is not counted.
void FakeControl::setRect(const LogicalRect &rect)
{
    m_rect = rect;
    ++rectWrites;
}

FakeWindow::FakeWindow(int width, int height)
    : m_width(width)
    , m_height(height)
{ }

FakeControl *FakeWindow::add(const QString &name, ControlKind kind, const LogicalRect &rect, FakeControl *parent)
{
    // Each control is allocated on its own, so the returned pointer stays valid while the list
    // grows, until remove() or the end of the window.
    m_controls.push_back(std::make_unique<FakeControl>(name, kind, rect, parent));
    return m_controls.back().get();
}

void FakeWindow::remove(FakeControl *control)
{
    // Destroys the control, so pointers to it must not be used afterwards. A control that is not
    // in the list changes nothing.
    std::erase_if(m_controls, [control](const auto &owned) { return owned.get() == control; });
}

QList<SplitterControl *> FakeWindow::controls() const
{
    QList<SplitterControl *> list;
    for (const auto &control : m_controls)
        list.append(control.get());
    return list;
}

void TestSplitter::raiseOpen()
{
    // Recorded before the callback runs, so "Open" comes ahead of any event the callback causes.
    events.append(QStringLiteral("Open"));
    if (onOpen)
        onOpen();
}

void TestSplitter::raiseMoved(int distance)
{
    events.append(QStringLiteral("Moved %1").arg(distance));
}

void TestSplitter::raiseMouseDown(int x, int y)
{
    events.append(QStringLiteral("MouseDown %1 %2").arg(x).arg(y));
}

void TestSplitter::raiseMouseUp(int x, int y)
{
    events.append(QStringLiteral("MouseUp %1 %2").arg(x).arg(y));
}

void TestSplitter::raiseClose()
{
    events.append(QStringLiteral("Close"));
}

UtteranceWindowLayout::UtteranceWindowLayout()
{
    sourceText = window.add(QStringLiteral("sourceText"), ControlKind::EditField, { 0, 0, 802, 40 });
    sourceText->multi = true;
    sourceText->horizontalScrollBar = true;
    sourceText->lockFlags = { true, true, true, false };
    splitter = window.add(QStringLiteral("splitter"), ControlKind::SmartSplitter, { 0, 40, 802, 13 });
    splitter->lockFlags = { true, false, true, false };
    splitter->model = &bar;
    signs = window.add(QStringLiteral("signs"), ControlKind::Listbox, { 59, 52, 743, 240 });
    signs->horizontalScrollBar = true;
    signs->verticalScrollBar = true;
    signs->lockFlags = { true, true, true, true };
    dragCanvas = window.add(QStringLiteral("DragCanvas"), ControlKind::Canvas, { 235, 93, 319, 143 }, signs);
    dragCanvas->lockFlags = { true, true, true, true };
    addButton1 = window.add(QStringLiteral("addButton1"), ControlKind::Other, { 10, 60, 38, 38 });
    deleteButton = window.add(QStringLiteral("deleteButton"), ControlKind::Other, { 10, 108, 38, 38 });
    KelvoSiGML = window.add(QStringLiteral("KelvoSiGML"), ControlKind::Other, { 9, 156, 38, 38 });

    bar.setBarControl(splitter);
    bar.setSplitterWindow(&window);
    bar.MinLimitOffset = 50;
    bar.MaxLimitOffset = 100;
    // Set before handleOpen() below, since a callback assigned later would miss that opening.
    // DragCanvas, a child of signs, is not attached itself.
    bar.onOpen = [this] {
        bar.attach(addButton1);
        bar.attach(deleteButton);
        bar.attach(KelvoSiGML);
        bar.attach(signs);
        bar.attach(sourceText);
    };
    bar.handleOpen();
}

void UtteranceWindowLayout::drag(int dy)
{
    // The press lies near the middle of the bar, which is 802 x 13. The release is given at y = 6
    // again, the place where a bar that has followed the pointer would see it.
    bar.handleMouseDown(400, 6);
    bar.handleMouseDrag(400, 6 + dy);
    bar.handleMouseUp(400, 6);
}

QStringList UtteranceWindowLayout::snapshot() const
{
    QStringList list;
    // One line for each control in the order of add(), such as "addButton1 10,60 38x38 shown", so
    // two snapshots can be compared line by line.
    for (SplitterControl *c : window.controls()) {
        const LogicalRect r = c->rect();
        list.append(QStringLiteral("%1 %2,%3 %4x%5 %6")
                        .arg(c->name())
                        .arg(r.left)
                        .arg(r.top)
                        .arg(r.width)
                        .arg(r.height)
                        .arg(c->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden")));
    }
    return list;
}
