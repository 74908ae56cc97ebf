/*
 * Tests a splitter bar by sending it made-up mouse events and comparing widget rectangles and
 * rendered pixels with fixed numbers. The layout tests build a small window of controls, with or
 * without window anchoring, drag the bar and check both the geometry Qt holds and the logical
 * rectangle kept beside it, which may have a negative size. Many of them take a text snapshot
 * first and expect the same text once the moves are undone. The drawing tests put one bar on an
 * active window, grab it as an image and describe the expected marks as a function of x and y.
 */
#include "controls/windows/SmartSplitter.h"
#include "controls/windows/SplitterWidgetControl.h"
#include "platform/windows/Anchoring.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace {

// Values above 1 are cut because the large dimple test multiplies its table by 1.1, so 100 percent
// would give 1.1, which is outside the range QColor accepts.
QRgb grey(double v)
{
    return QColor::fromHsvF(0.0, 0.0, std::min(v, 1.0)).rgb();
}

// Delivers one event synchronously, so its effect can be checked on return. The buttons argument
// is the state after the event: a release of the left button passes NoButton.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons)
{
    // By Qt's convention a move names no button as its cause; the held button appears only in the
    // buttons state.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Presses the bar at a point of the widget as drawn, moves the mouse by dy
// and releases it.
void dragBar(SmartSplitter *bar, const QPoint &at, int dy)
{
    sendMouse(bar, QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseMove, at + QPoint(0, dy), Qt::LeftButton);
    // The widget may have moved: release where the mouse is now.
    const QPoint global = bar->parentWidget()->mapToGlobal(bar->geometry().topLeft()) + at + QPoint(0, dy);
    sendMouse(bar, QEvent::MouseButtonRelease, bar->mapFromGlobal(global), Qt::NoButton);
}

class Canvas : public QWidget
{
public:
    using QWidget::QWidget;
};

// The utterance window's controls as widgets on a window without a layout.
// Their locks are the splitter controls' own, or the window's anchoring's.
enum class Locking { OwnLocks, WindowAnchoring };

// The window owns every widget and the anchoring as children, so the raw pointers need no deletion
// and are valid as long as this object lives.
struct UtteranceWidgets
{
    explicit UtteranceWidgets(Locking locking = Locking::OwnLocks)
    {
        window.resize(802, 292);
        // The anchoring has to exist before the first call of place, which picks its path by this
        // pointer. It gets the same size as the window, so the rectangles below are the layout at
        // that size.
        if (locking == Locking::WindowAnchoring)
            anchoring = new Anchoring(&window, QSize(802, 292));
        // In the lock lists the second value is top and the fourth is bottom; the first and third
        // are the two sides. This field therefore follows the window's width but keeps its height.
        sourceText = place(new QPlainTextEdit(&window), "sourceText", { 0, 0, 802, 40 }, { true, true, true, false });
        sourceText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        splitter = place(new SmartSplitter(&window), "splitter", { 0, 40, 802, 13 }, { true, false, true, false });
        splitter->MinLimitOffset = 50;
        splitter->MaxLimitOffset = 100;
        // The table starts at 52, one row above the bar's lower end at 40 + 13 = 53, and reaches
        // the window's bottom edge at 52 + 240 = 292.
        signs = place(new QTableView(&window), "signs", { 59, 52, 743, 240 }, { true, true, true, true });
        // The canvas is a child of the table, so this rectangle is relative to the table and not
        // to the window.
        dragCanvas = place(new Canvas(signs), "DragCanvas", { 176, 41, 319, 143 }, { true, true, true, true });
        addButton1 = place(new QToolButton(&window), "addButton1", { 10, 60, 38, 38 }, {});
        deleteButton = place(new QToolButton(&window), "deleteButton", { 10, 108, 38, 38 }, {});
        KelvoSiGML = place(new QToolButton(&window), "KelvoSiGML", { 9, 156, 38, 38 }, {});
        if (anchoring)
            anchoring->fitTexts();
        // Must be connected before open() below, because the controls are attached in this
        // handler. The order of the list is the order the attachments are checked in; the canvas
        // is not listed and comes in with its table.
        QObject::connect(splitter, &SmartSplitter::Open, splitter, [this] {
            for (QWidget *control :
                std::initializer_list<QWidget *> { addButton1, deleteButton, KelvoSiGML, signs, sourceText })
                splitter->attach(control);
        });
        splitter->open();
    }

    // Gives a widget its name, rectangle and locks and returns it with its own type, so the
    // constructor can store it directly. The name is what the attachment test and the snapshots
    // identify it by.
    template<typename Widget>
    Widget *place(Widget *widget, const char *name, const QRect &geometry, const ControlLocks &locks)
    {
        widget->setObjectName(QLatin1String(name));
        // A governed control's locks are set through to the anchoring.
        if (anchoring)
            anchoring->add(widget, Anchoring::Locks(), geometry);
        else
            widget->setGeometry(geometry);
        // Has to come after add: the locks reach the anchoring only when it already governs the
        // widget, which was added with no locks of its own.
        SplitterWidgetControl::of(widget)->setLocks(locks);
        return widget;
    }

    // Qt geometry, visibility and logical rectangle of every control.
    QStringList snapshot() const
    {
        // One line per control, so a single comparison covers the whole layout and a failure
        // prints readable text. With the bar collapsed at the top the sentence field reads
        // "sourceText 0,0 802x0 hidden | 0,0 802x-13".
        QStringList list;
        for (QWidget *w : std::initializer_list<QWidget *> {
                 sourceText, splitter, signs, dragCanvas, addButton1, deleteButton, KelvoSiGML }) {
            const QRect g = w->geometry();
            // The result is used without a null check because every widget in the list went
            // through place, which sets up its control.
            const LogicalRect l = SplitterWidgetControl::find(w)->localRect();
            list.append(QStringLiteral("%1 %2,%3 %4x%5 %6 | %7,%8 %9x%10")
                            .arg(w->objectName())
                            .arg(g.x())
                            .arg(g.y())
                            .arg(g.width())
                            .arg(g.height())
                            .arg(w->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"))
                            .arg(l.left)
                            .arg(l.top)
                            .arg(l.width)
                            .arg(l.height));
        }
        return list;
    }

    QWidget window;
    Anchoring *anchoring = nullptr; // a child of the window
    QPlainTextEdit *sourceText;
    SmartSplitter *splitter;
    QTableView *signs;
    Canvas *dragCanvas;
    QToolButton *addButton1;
    QToolButton *deleteButton;
    QToolButton *KelvoSiGML;
};

// The arrays below run in parallel, one entry per attachment in attaching order. The canvas
// resizes but does not move, as its position is relative to the table that already moves.
TEST(SmartSplitterWidget, WidgetsAreAttachedByTheirKind)
{
    UtteranceWidgets w;
    const QStringList names { QStringLiteral("addButton1"), QStringLiteral("deleteButton"),
        QStringLiteral("KelvoSiGML"), QStringLiteral("signs"), QStringLiteral("DragCanvas"),
        QStringLiteral("sourceText") };
    const bool behind[] = { false, false, false, false, false, true };
    const bool move[] = { true, true, true, true, false, false };
    const bool resize[] = { false, false, false, true, true, true };
    const int minSize[] = { 2, 2, 2, 20, 2, 2 };
    // An ASSERT, so that a wrong count ends the test before the loop indexes past the end.
    ASSERT_EQ(w.splitter->attachments().size(), 6);
    for (int i = 0; i < 6; ++i) {
        const SmartSplitterModel::Attachment &a = w.splitter->attachments().at(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(a.control->name(), names.at(i));
        EXPECT_EQ(a.behind, behind[i]);
        EXPECT_EQ(a.shouldMove, move[i]);
        EXPECT_EQ(a.shouldResize, resize[i]);
        EXPECT_EQ(a.minSizeVisible, minSize[i]);
    }
    // The canvas lies in the table: its window rectangle is the table's offset plus its own.
    EXPECT_EQ(SplitterWidgetControl::find(w.dragCanvas)->rect(), (LogicalRect { 235, 93, 319, 143 }));
    // The bar may travel from fully above the window, minus its own height of 13, to just below it
    // at 292. The offsets of 50 and 100 set in the constructor do not narrow this range here.
    EXPECT_EQ(w.splitter->minLimit(), -13);
    EXPECT_EQ(w.splitter->maxLimit(), 292);
    EXPECT_EQ(w.splitter->MaxLimitOffset, 100);
}

TEST(SmartSplitterWidget, MouseDragMovesTheControlsAndTheCanvasFollowsItsTable)
{
    UtteranceWidgets w;
    const QStringList before = w.snapshot();
    QList<int> moved;
    QObject::connect(w.splitter, &SmartSplitter::Moved, [&moved](int distance) { moved.append(distance); });

    dragBar(w.splitter, QPoint(401, 6), 20);
    // A single entry means that the press and the release reported no movement of their own.
    EXPECT_EQ(moved, QList<int> { 20 });
    EXPECT_EQ(w.splitter->geometry(), QRect(0, 60, 802, 13));
    EXPECT_EQ(w.sourceText->geometry(), QRect(0, 0, 802, 60));
    // The top goes down by 20 and the height shrinks by 20, so the lower edge stays at 72 + 220 =
    // 292.
    EXPECT_EQ(w.signs->geometry(), QRect(59, 72, 743, 220));
    EXPECT_EQ(w.addButton1->geometry(), QRect(10, 80, 38, 38));
    // Qt carries the canvas with its table; the bar only shrinks it.
    EXPECT_EQ(w.dragCanvas->geometry(), QRect(176, 41, 319, 123));
    EXPECT_EQ(w.dragCanvas->mapTo(&w.window, QPoint(0, 0)), QPoint(235, 113));
    EXPECT_FALSE(w.dragCanvas->isHidden());

    dragBar(w.splitter, QPoint(401, 6), -20);
    EXPECT_EQ(w.snapshot(), before);
}

// Dragging past either end must lose nothing: the logical rectangles keep their negative sizes
// while Qt gets 0. Were the height of -13 cut to 0, dragging back by 53 would give 53 instead of
// 40.
TEST(SmartSplitterWidget, CollapsedBarStaysReachableAndRestoresEveryRectangle)
{
    UtteranceWidgets w;
    const QStringList before = w.snapshot();

    dragBar(w.splitter, QPoint(401, 6), -60);
    // 40 - 60 would be -20, which is cut to the lower limit of -13. The bar thus moved by 53, the
    // distance needed for the way back.
    EXPECT_EQ(w.splitter->position(), -13);
    EXPECT_EQ(w.splitter->geometry(), QRect(0, 0, 802, 13)); // drawn at the top edge
    EXPECT_TRUE(w.sourceText->isHidden());
    EXPECT_EQ(w.sourceText->height(), 0);
    EXPECT_EQ(SplitterWidgetControl::find(w.sourceText)->localRect().height, -13);

    // Pressed where it is drawn, it drags from its logical place.
    dragBar(w.splitter, QPoint(401, 6), 53);
    EXPECT_EQ(w.splitter->position(), 40);
    EXPECT_EQ(w.snapshot(), before);

    dragBar(w.splitter, QPoint(401, 6), 300);
    EXPECT_EQ(w.splitter->position(), 292);
    // The logical place 292 lies outside the window, so the bar is drawn at 292 - 13 = 279, where
    // the mouse can still reach it.
    EXPECT_EQ(w.splitter->geometry(), QRect(0, 279, 802, 13)); // drawn at the bottom edge
    EXPECT_TRUE(w.signs->isHidden());
    EXPECT_EQ(w.signs->height(), 0);
    // The bar travelled 292 - 40 = 252, so the table's height is 240 - 252 = -12.
    EXPECT_EQ(SplitterWidgetControl::find(w.signs)->localRect().height, -12);
    EXPECT_TRUE(w.dragCanvas->isHidden());

    // The content grows: the bar is drawn at its logical place again.
    w.window.show();
    w.window.resize(802, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.splitter->geometry().top(), 292);
    w.window.resize(802, 200);
    QCoreApplication::processEvents();
    // Only the drawn place follows the window, here 200 - 13 = 187. The logical place is still
    // 292, which is why the drag by -252 further down ends at exactly 40.
    EXPECT_EQ(w.splitter->geometry().top(), 187);
    w.window.resize(802, 292);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.splitter->geometry().top(), 279);

    dragBar(w.splitter, QPoint(401, 6), -252);
    EXPECT_EQ(w.splitter->position(), 40);
    EXPECT_EQ(w.snapshot(), before);
}

TEST(SmartSplitterWidget, APointerAtTheEndsOfTheIntegerRangeSaturates)
{
    UtteranceWidgets w;
    dragBar(w.splitter, QPoint(401, 6), 300);
    ASSERT_EQ(w.splitter->position(), 292);
    ASSERT_EQ(w.splitter->geometry().top(), 279); // drawn 13 above its place
    // Sends the coordinates directly instead of using dragBar, whose integer additions would
    // overflow at these values. A QPointF holds any int exactly.
    const auto send = [&w](QEvent::Type type, int y) {
        const QPointF at(401, y);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, button, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.splitter, &event);
    };
    send(QEvent::MouseButtonPress, 6);
    // Any distance computed from this point in int would overflow, as the press was at 6 and the
    // bar is drawn 13 away from its place. The expected result is the nearest limit.
    send(QEvent::MouseMove, std::numeric_limits<int>::min());
    EXPECT_EQ(w.splitter->position(), -13);
    // No release comes in between, so one drag swings from one limit to the other.
    send(QEvent::MouseMove, std::numeric_limits<int>::max());
    EXPECT_EQ(w.splitter->position(), 292);
    send(QEvent::MouseButtonRelease, std::numeric_limits<int>::max());
    EXPECT_FALSE(w.splitter->dragging());
}

// The window's anchoring and the splitter keep one rectangle per control.
void expectOneStore(const UtteranceWidgets &w)
{
    // The search is recursive, so it reaches the canvas inside the table. It also finds the inner
    // widgets of the table and the text field, which have no splitter control and are skipped.
    for (QWidget *control : w.window.findChildren<QWidget *>()) {
        if (const SplitterWidgetControl *c = SplitterWidgetControl::find(control)) {
            const LogicalRect l = c->localRect();
            // QRect can carry the negative sizes of squeezed controls unchanged, so those are
            // compared exactly too.
            EXPECT_EQ(w.anchoring->logicalGeometry(control), QRect(l.left, l.top, l.width, l.height))
                << control->objectName().toStdString();
        }
    }
}

// The window must be visible already, otherwise Qt postpones the resize event until it is shown
// and the controls would not have followed on return.
void resizeShown(QWidget &window, int width, int height)
{
    window.resize(width, height);
    QCoreApplication::processEvents();
}

TEST(SmartSplitterAnchored, LocksComeFromTheWindowsAnchoring)
{
    UtteranceWidgets w(Locking::WindowAnchoring);
    EXPECT_EQ(Anchoring::of(w.signs), w.anchoring);
    // The canvas is governed by the window's anchoring although its parent is the table.
    EXPECT_EQ(Anchoring::of(w.dragCanvas), w.anchoring);
    EXPECT_EQ(w.anchoring->locks(w.signs), Anchoring::AllSides());
    EXPECT_EQ(w.anchoring->locks(w.splitter), Anchoring::LockLeft | Anchoring::LockRight);
    EXPECT_EQ(SplitterWidgetControl::find(w.sourceText)->locks(), (ControlLocks { true, true, true, false }));
    // Attached as with the controls' own locks: signs resizes because it is locked at top and bottom.
    ASSERT_EQ(w.splitter->attachments().size(), 6);
    EXPECT_TRUE(w.splitter->attachments().at(3).shouldResize);
    EXPECT_EQ(w.splitter->maxLimit(), 292);

    // Once removed, the control answers with its own locks again. Those are still at their
    // defaults because setLocks had been passed on to the anchoring.
    w.anchoring->remove(w.signs);
    EXPECT_EQ(Anchoring::of(w.signs), nullptr);
    // Its own locks were never set.
    EXPECT_EQ(SplitterWidgetControl::find(w.signs)->locks(), ControlLocks());
}

TEST(SmartSplitterAnchored, DraggedBarThenResizedWindowMovesEveryControlByItsLocks)
{
    UtteranceWidgets w(Locking::WindowAnchoring);
    w.window.show();
    const QStringList before = w.snapshot();

    dragBar(w.splitter, QPoint(401, 6), 20);
    resizeShown(w.window, 1000, 400);
    EXPECT_EQ(w.sourceText->geometry(), QRect(0, 0, 1000, 60));
    EXPECT_EQ(w.splitter->geometry(), QRect(0, 60, 1000, 13));
    // The window grew by 198 and 108, so the table, already shortened to 220 by the drag, becomes
    // 743 + 198 = 941 wide and 220 + 108 = 328 high. The canvas grows by the same amounts.
    EXPECT_EQ(w.signs->geometry(), QRect(59, 72, 941, 328));
    EXPECT_EQ(w.dragCanvas->geometry(), QRect(176, 41, 517, 231));
    EXPECT_EQ(w.addButton1->geometry(), QRect(10, 80, 38, 38));
    expectOneStore(w);

    // The bar still works on the new size, and the way back is exact.
    dragBar(w.splitter, QPoint(401, 6), 30);
    EXPECT_EQ(w.signs->geometry(), QRect(59, 102, 941, 298));
    dragBar(w.splitter, QPoint(401, 6), -30);
    resizeShown(w.window, 802, 292);
    dragBar(w.splitter, QPoint(401, 6), -20);
    EXPECT_EQ(w.snapshot(), before);
    expectOneStore(w);
}

// Resizes the window while controls have negative sizes. The change must be added to the logical
// size and not to the 0 that Qt holds, or the layout could not come back.
TEST(SmartSplitterAnchored, SqueezedControlsKeepTheirRectanglesThroughAResize)
{
    UtteranceWidgets w(Locking::WindowAnchoring);
    w.window.show();
    const QStringList before = w.snapshot();

    // Collapsed at the top: the sentence field is 13 pixels below nothing.
    dragBar(w.splitter, QPoint(401, 6), -60);
    ASSERT_EQ(w.splitter->position(), -13);
    resizeShown(w.window, 1000, 400);
    EXPECT_EQ(SplitterWidgetControl::find(w.sourceText)->localRect(), (LogicalRect { 0, 0, 1000, -13 }));
    EXPECT_EQ(w.sourceText->geometry(), QRect(0, 0, 1000, 0));
    EXPECT_TRUE(w.sourceText->isHidden());
    EXPECT_EQ(w.splitter->geometry(), QRect(0, 0, 1000, 13)); // drawn at the top edge
    // The bar moved up by 53, so the top is 52 - 53 = -1 and the height 240 + 53 = 293, plus 108
    // from the window.
    EXPECT_EQ(w.signs->geometry(), QRect(59, -1, 941, 401));
    expectOneStore(w);

    dragBar(w.splitter, QPoint(401, 6), 53);
    EXPECT_EQ(w.splitter->position(), 40);
    EXPECT_EQ(w.sourceText->geometry(), QRect(0, 0, 1000, 40));
    EXPECT_FALSE(w.sourceText->isHidden());
    resizeShown(w.window, 802, 292);
    EXPECT_EQ(w.snapshot(), before);

    // Collapsed at the bottom, then the window made smaller than the layout
    // and larger again: the bar stays reachable and everything comes back.
    dragBar(w.splitter, QPoint(401, 6), 300);
    ASSERT_EQ(w.splitter->position(), 292);
    resizeShown(w.window, 700, 200);
    EXPECT_EQ(w.splitter->geometry(), QRect(0, 187, 700, 13)); // drawn at the bottom edge
    // The table was 743 by -12 after the drag; the window loses 102 in width and 92 in height,
    // which gives 641 and -104. The canvas goes from 143 - 252 = -109 to -201 in the same way.
    EXPECT_EQ(SplitterWidgetControl::find(w.signs)->localRect(), (LogicalRect { 59, 304, 641, -104 }));
    EXPECT_EQ(SplitterWidgetControl::find(w.dragCanvas)->localRect(), (LogicalRect { 176, 41, 217, -201 }));
    EXPECT_EQ(w.signs->geometry(), QRect(59, 304, 641, 0));
    EXPECT_TRUE(w.signs->isHidden());
    expectOneStore(w);

    resizeShown(w.window, 802, 400);
    EXPECT_EQ(w.splitter->geometry(), QRect(0, 292, 802, 13));
    dragBar(w.splitter, QPoint(401, 6), -252);
    EXPECT_EQ(w.splitter->position(), 40);
    // The height passes from -104 to 96 as the window grows by 200, then gains 252 from the drag.
    EXPECT_EQ(w.signs->geometry(), QRect(59, 52, 743, 348));
    EXPECT_FALSE(w.signs->isHidden());
    EXPECT_FALSE(w.dragCanvas->isHidden());
    resizeShown(w.window, 802, 292);
    EXPECT_EQ(w.snapshot(), before);
    expectOneStore(w);
}

TEST(SmartSplitterWidget, ChangesMadeToAWidgetDirectlyAreTakenOverSideBySide)
{
    UtteranceWidgets w;
    dragBar(w.splitter, QPoint(401, 6), -60);
    // An outside resize of the hidden sentence field changes its width only.
    w.sourceText->setGeometry(0, 0, 1000, 0);
    EXPECT_EQ(SplitterWidgetControl::find(w.sourceText)->localRect(), (LogicalRect { 0, 0, 1000, -13 }));
    dragBar(w.splitter, QPoint(401, 6), 53);
    EXPECT_EQ(w.sourceText->geometry(), QRect(0, 0, 1000, 40));

    // Through the control, a size below 1 is kept and Qt gets 0.
    SplitterWidgetControl::find(w.addButton1)->setLocalRect({ 5, 6, -3, 20 });
    EXPECT_EQ(w.addButton1->geometry(), QRect(5, 6, 0, 20));
    EXPECT_EQ(SplitterWidgetControl::find(w.addButton1)->localRect(), (LogicalRect { 5, 6, -3, 20 }));
}

TEST(SmartSplitterWidget, ConcealedBarTakesNoPressAndShowsTheStandardCursor)
{
    UtteranceWidgets w;
    const QImage expected = QPixmap(QStringLiteral(":/orvik/cursors/cursorVerticalAdjust.svg")).toImage();
    // Two null images compare equal, so without this check a missing resource could let the cursor
    // comparisons pass.
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(w.splitter->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(w.splitter->cursor().pixmap().toImage(), expected);

    w.splitter->setConceal(true);
    // With the attribute off the bar has no cursor of its own and shows the one it inherits.
    EXPECT_FALSE(w.splitter->testAttribute(Qt::WA_SetCursor));
    QMouseEvent press(
        QEvent::MouseButtonPress, QPointF(401, 6), QPointF(401, 46), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.splitter, &press);
    // A mouse event starts out accepted, so this shows that it was actively ignored.
    EXPECT_FALSE(press.isAccepted());
    EXPECT_FALSE(w.splitter->dragging());

    w.splitter->setConceal(false);
    EXPECT_EQ(w.splitter->cursor().shape(), Qt::BitmapCursor);
    SmartSplitter vertical;
    // Taller than wide, so the bar is vertical and expects the cursor for sideways movement.
    vertical.resize(13, 300);
    vertical.open();
    EXPECT_EQ(vertical.cursor().pixmap().toImage(),
        QPixmap(QStringLiteral(":/orvik/cursors/cursorHorizontalAdjust.svg")).toImage());
}

TEST(SmartSplitterWidget, OpensWhenShownAndClosesWithItsWindow)
{
    // The counters are declared before the window and so outlive it and the bar, whose handlers
    // write to them.
    int opened = 0;
    int closed = 0;
    QWidget window;
    window.resize(300, 200);
    auto *list = new QTableView(&window);
    list->setGeometry(0, 110, 300, 90);
    SplitterWidgetControl::of(list);
    auto *bar = new SmartSplitter(&window);
    // The bar ends at 100 + 10 = 110, exactly where the table begins. This contact is what gets
    // the table attached without a handler.
    bar->setGeometry(0, 100, 300, 10);
    QObject::connect(bar, &SmartSplitter::Open, [&] { ++opened; });
    QObject::connect(bar, &SmartSplitter::Close, [&] { ++closed; });
    window.show();
    EXPECT_TRUE(bar->isOpen());
    EXPECT_EQ(opened, 1);
    // Nothing was attached in the Open handler: the table touching the bar is.
    ASSERT_EQ(bar->attachments().size(), 1);

    window.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(bar->attachments().isEmpty());
}

// Ignoring the event makes QWidget::close() fail and leaves the window on screen.
class StubbornWindow : public QWidget
{
protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

TEST(SmartSplitterWidget, RefusedCloseKeepsTheBarOpen)
{
    StubbornWindow window;
    window.resize(300, 200);
    auto *bar = new SmartSplitter(&window);
    bar->setGeometry(0, 100, 300, 10);
    auto *list = new QTableView(&window);
    list->setGeometry(0, 110, 300, 90);
    int closed = 0;
    QObject::connect(bar, &SmartSplitter::Open, bar, [bar, list] { bar->attach(list); });
    QObject::connect(bar, &SmartSplitter::Close, [&] { ++closed; });
    window.show();
    window.close();
    // Runs pending events first, so that a closing which had only been queued would still be
    // counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(bar->attachments().size(), 1);
    // Another close() would be refused as well, so the window is hidden directly.
    window.hide();
}

// Drawing, pixel by pixel

// A bar of the given size on a window of its own, shown and active.
struct ShownBar
{
    ShownBar(const QRect &geometry, const QSize &windowSize)
    {
        window.resize(windowSize);
        bar = new SmartSplitter(&window);
        bar->setGeometry(geometry);
        window.show();
        window.activateWindow();
        // The lit look depends on the window being active. The result is stored for the tests to
        // assert, since gtest's ASSERT macros cannot be used in a constructor.
        active = QTest::qWaitForWindowActive(&window);
    }

    // grab() renders the bar anew on each call, so it also triggers its painting.
    QImage image() const { return bar->grab().toImage(); }

    QWidget window;
    SmartSplitter *bar;
    bool active = false;
};

// Checks every pixel: the expected colour where the function gives one,
// the background elsewhere.
void expectPixels(const QImage &image, const std::function<std::optional<QRgb>(int x, int y)> &expected)
{
    const QRgb background = image.pixel(0, 0);
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb want = expected(x, y).value_or(background);
            if (image.pixel(x, y) != want && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << image.pixel(x, y) << " not "
                              << want;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Two large grooves of a horizontal bar centred at cx: rows top (medium)
// and top + 1 (light, medium ends).
std::optional<QRgb> groove(int x, int y, int cx, int top, QRgb medium, QRgb light)
{
    if (x < cx - 9 || x > cx + 9)
        return std::nullopt;
    if (y == top)
        return medium;
    if (y == top + 1)
        return x == cx - 9 || x == cx + 9 ? medium : light;
    return std::nullopt;
}

TEST(SmartSplitterDrawing, UtteranceBarShowsTwoLargeGroovesInTheLitAndTheInactiveLook)
{
    ShownBar shown({ 0, 40, 802, 13 }, { 802, 292 });
    ASSERT_TRUE(shown.active);
    const QImage lit = shown.image();
    ASSERT_EQ(lit.size(), QSize(802, 13));
    // Makes sure the corner is not in the mark colour, since expectPixels takes it as the
    // background.
    EXPECT_NE(lit.pixel(0, 0), grey(0.62));
    expectPixels(lit, [](int x, int y) {
        const auto first = groove(x, y, 401, 4, grey(0.62), grey(0.75));
        return first ? first : groove(x, y, 401, 7, grey(0.62), grey(0.75));
    });

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    expectPixels(shown.image(), [](int x, int y) {
        const auto first = groove(x, y, 401, 4, grey(0.82), grey(0.87));
        return first ? first : groove(x, y, 401, 7, grey(0.82), grey(0.87));
    });

    // A disabled bar in an active window looks the same.
    shown.window.activateWindow();
    // The window has to be active again first, so that being disabled is the only possible cause
    // of the paler look.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.window));
    shown.bar->setEnabled(false);
    expectPixels(shown.image(), [](int x, int y) {
        const auto first = groove(x, y, 401, 4, grey(0.82), grey(0.87));
        return first ? first : groove(x, y, 401, 7, grey(0.82), grey(0.87));
    });
}

TEST(SmartSplitterDrawing, ThickVerticalBarShowsTwoUprightGrooves)
{
    ShownBar shown({ 100, 0, 15, 200 }, { 300, 200 });
    ASSERT_TRUE(shown.active);
    // cx 7, cy 100; marks at cx - 1 and cx + 2, each a medium column left of a light one.
    expectPixels(shown.image(), [](int x, int y) -> std::optional<QRgb> {
        if (y < 91 || y > 109)
            return std::nullopt;
        if (x == 5 || x == 8)
            return grey(0.62);
        // The light column of each groove has medium ends, like the light row of a horizontal
        // groove turned upright.
        if (x == 6 || x == 9)
            return y == 91 || y == 109 ? grey(0.62) : grey(0.75);
        return std::nullopt;
    });
}

// At a thickness of 11 the bar draws these small marks, while the bars of 13 and 15 in the tests
// above get the large grooves. The marks are 11 pixels wide around the centre at 150, 5.
TEST(SmartSplitterDrawing, ThinBarShowsThreeSmallBarsInTheDarkGrey)
{
    ShownBar shown({ 0, 40, 300, 11 }, { 300, 200 });
    ASSERT_TRUE(shown.active);
    expectPixels(shown.image(), [](int x, int y) -> std::optional<QRgb> {
        if (x >= 145 && x <= 155 && (y == 3 || y == 5 || y == 7))
            return grey(0.55);
        return std::nullopt;
    });
}

TEST(SmartSplitterDrawing, DimplesSmallAndLarge)
{
    ShownBar shown({ 0, 40, 300, 8 }, { 300, 200 });
    ASSERT_TRUE(shown.active);
    shown.bar->setHandleType(3);
    const double pattern[3][3] = { { 0.8, 0.44, 0.8 }, { 0.44, 0.3, 0.6 }, { 0.8, 0.6, 0.8 } };
    const auto smallDimples = [&pattern](double lighter) {
        // The inner lambda copies lighter, a parameter that ends with this call, but refers to
        // pattern, which lives until the end of the test.
        return [&pattern, lighter](int x, int y) -> std::optional<QRgb> {
            for (int cx : { 144, 150, 156 }) {
                // The range check keeps both indices within 0 to 2: y from 3 to 5 picks the row,
                // and x - cx from -1 to 1 the column.
                if (std::abs(x - cx) <= 1 && std::abs(y - 4) <= 1)
                    return grey(pattern[y - 3][x - cx + 1] + lighter);
            }
            return std::nullopt;
        };
    };
    expectPixels(shown.image(), smallDimples(0.0));

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    expectPixels(shown.image(), smallDimples(0.2));

    shown.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.window));
    shown.bar->setHandleType(4);
    // Brightness in percent, with -1 where the background shows through at the corners. The 5 by 5
    // block is centred on 150, 4, so it starts at 148, 2.
    const int table[5][5] = { { -1, 49, 9, 48, -1 }, { 48, 2, 22, 29, 56 }, { 11, 37, 64, 75, 65 },
        { 57, 64, 100, 100, 83 }, { -1, 75, 96, 84, -1 } };
    expectPixels(shown.image(), [&table](int x, int y) -> std::optional<QRgb> {
        const int column = x - 148;
        const int row = y - 2;
        // The bounds are tested before the table is read, so pixels outside the block never index
        // it.
        if (column < 0 || column > 4 || row < 0 || row > 4 || table[row][column] < 0)
            return std::nullopt;
        // An entry of 64 becomes 0.704, while 96 and 100 go beyond 1 and are cut to white by grey.
        return grey(table[row][column] / 100.0 * 1.1);
    });
}

TEST(SmartSplitterDrawing, NonLiveDragShowsAnOutlineUntilTheMouseUp)
{
    ShownBar shown({ 0, 40, 300, 11 }, { 300, 200 });
    ASSERT_TRUE(shown.active);
    shown.bar->open();
    shown.bar->DisableLiveDrag = true;
    const auto bars = [](int x, int y) -> std::optional<QRgb> {
        if (x >= 145 && x <= 155 && (y == 3 || y == 5 || y == 7))
            return grey(0.55);
        return std::nullopt;
    };
    sendMouse(shown.bar, QEvent::MouseButtonPress, QPoint(150, 5), Qt::LeftButton);
    // The outline covers the corner that expectPixels reads as background, so a border of one
    // pixel is cut off first. Adding 1 to x and y turns the cropped coordinates back into those of
    // the bar.
    expectPixels(shown.bar->grab().toImage().copy(1, 1, 298, 9), [&bars](int x, int y) { return bars(x + 1, y + 1); });
    const QImage outlined = shown.image();
    for (int x = 0; x < 300; ++x) {
        EXPECT_EQ(outlined.pixel(x, 0), grey(0.55));
        EXPECT_EQ(outlined.pixel(x, 10), grey(0.55));
    }
    EXPECT_EQ(outlined.pixel(0, 5), grey(0.55));
    EXPECT_EQ(outlined.pixel(299, 5), grey(0.55));
    sendMouse(shown.bar, QEvent::MouseButtonRelease, QPoint(150, 5), Qt::NoButton);
    // The outline has to be gone right after the release, even though the mouse did not move.
    EXPECT_NE(shown.image().pixel(0, 5), grey(0.55));
}

TEST(SmartSplitterDrawing, ConcealedBarShowsOnlyItsBackgroundAndRaisesNoPaint)
{
    ShownBar shown({ 0, 40, 802, 13 }, { 802, 292 });
    int paints = 0;
    // Connected after the window is up, so the paints done while showing it are not counted.
    QObject::connect(shown.bar, &SmartSplitter::Paint, [&paints](QPainter *g) { paints += g != nullptr; });
    shown.image();
    EXPECT_EQ(paints, 1);
    shown.bar->setConceal(true);
    // With no colour expected anywhere, this checks that the whole image has one uniform colour.
    expectPixels(shown.image(), [](int, int) { return std::nullopt; });
    EXPECT_EQ(paints, 1);
}

// The count is a public field that takes any int. Zero and negative counts draw no mark but still
// raise Paint, and a huge count must not loop for each mark.
TEST(SmartSplitterDrawing, AnyCountOfMarksEndsAndNoneStillPaints)
{
    ShownBar shown({ 0, 40, 300, 11 }, { 300, 200 });
    int paints = 0;
    QObject::connect(shown.bar, &SmartSplitter::Paint, [&paints](QPainter *) { ++paints; });
    shown.bar->handleCount = 0;
    expectPixels(shown.image(), [](int, int) { return std::nullopt; });
    shown.bar->handleCount = -4;
    expectPixels(shown.image(), [](int, int) { return std::nullopt; });
    EXPECT_EQ(paints, 2);
    // Every other row of the bar gets a small bar; the marks beyond it are skipped.
    shown.bar->handleCount = std::numeric_limits<int>::max();
    // The rows keep the spacing of two seen with three marks, so the bar of 11 rows shows them at
    // 1, 3, 5, 7 and 9.
    expectPixels(shown.image(), [](int x, int y) -> std::optional<QRgb> {
        if (x >= 145 && x <= 155 && y % 2 == 1)
            return grey(0.55);
        return std::nullopt;
    });
}

} // namespace
