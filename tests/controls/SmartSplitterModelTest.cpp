/*
 * Checks the splitter bar's model against a fake window and fake controls by calling its mouse
 * handlers and setters, then reading back positions, rectangles, visibility and the recorded
 * events. Most tests start from UtteranceWindowLayout, whose bar opens at 40 between the limits
 * -13 and 292 with zones of 50 and 100; the expected numbers follow from these. Tests with a
 * window of their own set the bar control and the window before handleOpen, because opening takes
 * the limits, colours and orientation from them. A drag needs press, move and release in that
 * order.
 */
#include "FakeControls.h"

#include "platform/windows/RecordingPrompter.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

// With hue and saturation at 0 the value alone sets the grey. It is built as HSV because comparing
// QColors also compares their colour model, so an RGB grey would not be equal.
QColor grey(double v)
{
    return QColor::fromHsvF(0.0, 0.0, v);
}

// One attached control as the worked example lists it.
struct Expected
{
    const char *name;
    // True for a control on the min side of the bar, which here is above it.
    bool behind;
    bool move;
    bool resize;
    // The smallest extent along the bar's movement at which the control is still shown; size is
    // its extent at opening.
    int minSize;
    int size;
};

TEST(SmartSplitterOpening, UtteranceWindowAttachesSixControlsAndTakesItsLimitsFromThem)
{
    UtteranceWindowLayout layout;
    TestSplitter &bar = layout.bar;

    const Expected expected[] = {
        { "addButton1", false, true, false, 2, 38 },
        { "deleteButton", false, true, false, 2, 38 },
        { "KelvoSiGML", false, true, false, 2, 38 },
        { "signs", false, true, true, 20, 240 },
        { "DragCanvas", false, false, true, 2, 143 },
        { "sourceText", true, false, true, 2, 40 },
    };
    ASSERT_EQ(bar.attachments().size(), 6);
    for (int i = 0; i < 6; ++i) {
        const SmartSplitterModel::Attachment &a = bar.attachments().at(i);
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(a.control->name(), QLatin1String(expected[i].name));
        EXPECT_EQ(a.behind, expected[i].behind);
        EXPECT_EQ(a.shouldMove, expected[i].move);
        EXPECT_EQ(a.shouldResize, expected[i].resize);
        EXPECT_FALSE(a.shouldCenter);
        EXPECT_EQ(a.minSizeVisible, expected[i].minSize);
        EXPECT_EQ(a.size, expected[i].size);
    }
    EXPECT_EQ(bar.maxLimitControl(), layout.signs);
    EXPECT_EQ(bar.minLimitControl(), layout.sourceText);
    // The min limit is the sentence field's top less the bar's thickness, 0 - 13, so a collapsed
    // bar lies just outside the window. The max limit is the sign table's far edge, 52 + 240.
    EXPECT_EQ(bar.MinLimit, -13);
    EXPECT_EQ(bar.MaxLimit, 292);
    // The bar's distance from the min limit over the whole span: (40 + 13) / (292 + 13).
    EXPECT_DOUBLE_EQ(bar.proportion(), 53.0 / 305.0);
    EXPECT_DOUBLE_EQ(bar.proportionAtOpen, 53.0 / 305.0);
    // The layout's zones were given, so the controls' suggestions are not applied.
    EXPECT_EQ(bar.MinLimitOffset, 50);
    EXPECT_EQ(bar.MaxLimitOffset, 100);
    EXPECT_FALSE(bar.vertical());
    EXPECT_EQ(bar.events, QStringList { QStringLiteral("Open") });
}

TEST(SmartSplitterOpening, SetsGreysHandleCursorAndDimpleTables)
{
    UtteranceWindowLayout layout;
    TestSplitter &bar = layout.bar;
    EXPECT_EQ(bar.colorLight, grey(0.75));
    EXPECT_EQ(bar.colorLightDisabled, grey(0.87));
    EXPECT_EQ(bar.colorMedium, grey(0.62));
    EXPECT_EQ(bar.colorMediumDisabled, grey(0.82));
    EXPECT_EQ(bar.colorDark, grey(0.55));
    EXPECT_EQ(bar.colorDarkDisabled, grey(0.70));
    EXPECT_FALSE(bar.handleDimple);
    EXPECT_TRUE(bar.handleLarge);
    EXPECT_EQ(bar.handleCount, 2);
    EXPECT_EQ(layout.splitter->cursor, SplitterControl::Cursor::VerticalAdjust);
    EXPECT_FALSE(bar.showWarningsDialogs);
    EXPECT_FALSE(bar.doNotAttachEmbeddedControls);

    // Element [column][row], in hundredths times the dimple factor 1.1.
    EXPECT_DOUBLE_EQ(bar.dimplePixelValue[1][1], -0.011);
    EXPECT_DOUBLE_EQ(bar.dimplePixelValue[3][1], 0.099);
    EXPECT_DOUBLE_EQ(bar.dimplePixelValue[3][4], 1.1);
    // 48 hundredths times 1.1; in the same way 62 hundredths give the 0.682 below.
    EXPECT_DOUBLE_EQ(bar.dimplePixelValue[1][2], 0.528);
    EXPECT_DOUBLE_EQ(bar.dimplePixelValueDisabled[2][1], 0.682);
    EXPECT_DOUBLE_EQ(bar.dimplePixelValueDisabled[5][5], -0.011);
    EXPECT_DOUBLE_EQ(bar.dimplePixelValue[0][0], 0.0);
}

TEST(SmartSplitterOpening, MetalWindowGivesDarkGreysAndFactorOne)
{
    FakeWindow window(300, 200);
    // The frame has to be set before handleOpen, since the greys and the dimple factor are chosen
    // during opening.
    window.frameType = SplitterWindow::MetalFrame;
    FakeControl *bar = window.add(QStringLiteral("bar"), ControlKind::SmartSplitter, { 0, 100, 300, 8 });
    TestSplitter splitter;
    splitter.setBarControl(bar);
    splitter.setSplitterWindow(&window);
    splitter.handleOpen();
    EXPECT_TRUE(splitter.backgroundDark);
    EXPECT_EQ(splitter.colorLight, grey(0.58));
    EXPECT_EQ(splitter.colorDarkDisabled, grey(0.50));
    EXPECT_DOUBLE_EQ(splitter.dimplePixelValue[3][4], 1.0);
    EXPECT_DOUBLE_EQ(splitter.dimplePixelValue[1][1], -0.01);
    // Thickness 8, length 300 on a metal window: one large dimple.
    EXPECT_TRUE(splitter.handleDimple);
    EXPECT_TRUE(splitter.handleLarge);
    EXPECT_EQ(splitter.handleCount, 1);
    // Nothing attached and no control touches the bar: the window bounds it.
    EXPECT_EQ(splitter.MinLimit, 0);
    // The window's height of 200 less the bar's thickness of 8, so the bar stays wholly inside.
    // With a max-side control, the limit is that control's far edge instead.
    EXPECT_EQ(splitter.MaxLimit, 192);
}

// The move rule with the utterance window's limits (-13, 292) and zones (50, 100).
struct DragCase
{
    // The place the mouse asks for; position below is where the bar ends up.
    int target;
    int position;
    bool atMin;
    bool atMax;
};

class SmartSplitterDrag : public testing::TestWithParam<DragCase>
{ };

TEST_P(SmartSplitterDrag, EndsOnALimitOrAWholeZoneAwayFromIt)
{
    UtteranceWindowLayout layout;
    // The bar opens at 40, so this distance asks for exactly the target.
    layout.drag(GetParam().target - 40);
    EXPECT_EQ(layout.bar.position(), GetParam().position);
    EXPECT_EQ(layout.bar.atMinLimit, GetParam().atMin);
    EXPECT_EQ(layout.bar.atMaxLimit, GetParam().atMax);
}

// The half of each zone decides. Near the min limit the zone ends at -13 + 50 = 37 and its middle
// is 12: 11 collapses to -13, while 12 to 36 are pushed out to 37. Near the max limit it ends at
// 292 - 100 = 192 with its middle at 242: 242 goes back to 192 and 243 on to 292. Between 37 and
// 192 the target is kept.
INSTANTIATE_TEST_SUITE_P(UtteranceWindow, SmartSplitterDrag,
    testing::Values(DragCase { -50, -13, true, false }, DragCase { 11, -13, true, false },
        DragCase { 12, 37, false, false }, DragCase { 20, 37, false, false }, DragCase { 36, 37, false, false },
        DragCase { 37, 37, false, false }, DragCase { 100, 100, false, false }, DragCase { 192, 192, false, false },
        DragCase { 193, 192, false, false }, DragCase { 242, 192, false, false }, DragCase { 243, 292, false, true },
        DragCase { 400, 292, false, true }));

TEST(SmartSplitterLayout, DragDownTwentyMovesAndResizesTheUtteranceWindowsControls)
{
    UtteranceWindowLayout layout;
    const QStringList before = layout.snapshot();
    layout.drag(20);
    // The sentence field grows from 40 to 60. The table moves from 52 to 72 and shrinks from 240
    // to 220, which keeps its far edge at 292; the canvas keeps its top and loses 20 in height,
    // and the buttons just move.
    EXPECT_EQ(layout.snapshot(),
        (QStringList { QStringLiteral("sourceText 0,0 802x60 shown"), QStringLiteral("splitter 0,60 802x13 shown"),
            QStringLiteral("signs 59,72 743x220 shown"), QStringLiteral("DragCanvas 235,93 319x123 shown"),
            QStringLiteral("addButton1 10,80 38x38 shown"), QStringLiteral("deleteButton 10,128 38x38 shown"),
            QStringLiteral("KelvoSiGML 9,176 38x38 shown") }));
    EXPECT_EQ(layout.bar.events,
        (QStringList { QStringLiteral("Open"), QStringLiteral("MouseDown 400 6"), QStringLiteral("Moved 20"),
            QStringLiteral("MouseUp 400 6") }));
    EXPECT_EQ(layout.window.refreshes, 1);
    EXPECT_DOUBLE_EQ(layout.bar.proportion(), 73.0 / 305.0);

    layout.drag(-20);
    EXPECT_EQ(layout.snapshot(), before);
}

TEST(SmartSplitterLayout, CollapsedBarHidesTheSentenceAndRestoresEveryRectangle)
{
    UtteranceWindowLayout layout;
    const QStringList before = layout.snapshot();

    layout.drag(-60);
    ASSERT_EQ(layout.bar.position(), -13);
    // The bar travels -53, from 40 to -13, and the controls follow by that distance and not by the
    // 60 asked for. The sentence field's height becomes 40 - 53 = -13: the negative size is kept
    // and the control hidden, so the way back restores the exact rectangles.
    EXPECT_EQ(layout.snapshot(),
        (QStringList { QStringLiteral("sourceText 0,0 802x-13 hidden"), QStringLiteral("splitter 0,-13 802x13 shown"),
            QStringLiteral("signs 59,-1 743x293 shown"), QStringLiteral("DragCanvas 235,93 319x196 shown"),
            QStringLiteral("addButton1 10,7 38x38 shown"), QStringLiteral("deleteButton 10,55 38x38 shown"),
            QStringLiteral("KelvoSiGML 9,103 38x38 shown") }));
    // A drag from the collapsed bar works from its logical place.
    layout.drag(53);
    EXPECT_EQ(layout.bar.position(), 40);
    EXPECT_EQ(layout.snapshot(), before);

    layout.drag(300);
    ASSERT_EQ(layout.bar.position(), 292);
    // Here the distance is 252, so the table is left with 240 - 252 = -12 and the canvas with 143
    // - 252 = -109. Both are hidden, with their sizes kept for the return.
    EXPECT_EQ(layout.snapshot(),
        (QStringList { QStringLiteral("sourceText 0,0 802x292 shown"), QStringLiteral("splitter 0,292 802x13 shown"),
            QStringLiteral("signs 59,304 743x-12 hidden"), QStringLiteral("DragCanvas 235,93 319x-109 hidden"),
            QStringLiteral("addButton1 10,312 38x38 shown"), QStringLiteral("deleteButton 10,360 38x38 shown"),
            QStringLiteral("KelvoSiGML 9,408 38x38 shown") }));
    layout.drag(-252);
    EXPECT_EQ(layout.snapshot(), before);
}

TEST(SmartSplitterLayout, SignTableIsHiddenBelowTwentyPixels)
{
    UtteranceWindowLayout layout;
    // With the zone of 100 a target of 260 would lie past the zone's middle at 242 and jump to
    // 292, so the 20 pixels could not be reached.
    layout.bar.MaxLimitOffset = 0;
    layout.drag(220); // bar at 260: the table is 20 high
    EXPECT_TRUE(layout.signs->visible);
    EXPECT_EQ(layout.signs->m_rect.height, 20);
    layout.drag(1);
    EXPECT_FALSE(layout.signs->visible);
    EXPECT_EQ(layout.signs->m_rect.height, 19);
    layout.drag(-1);
    EXPECT_TRUE(layout.signs->visible);
}

TEST(SmartSplitterLayout, ControlsHiddenByOtherCodeAreShownAgain)
{
    UtteranceWindowLayout layout;
    layout.addButton1->visible = false;
    layout.drag(5);
    // A move sets the visibility of the attached controls from their sizes, so it overrides a flag
    // set elsewhere.
    EXPECT_TRUE(layout.addButton1->visible);
}

TEST(SmartSplitterMove, ProportionIsThatOfTheRequestedTarget)
{
    UtteranceWindowLayout layout;
    layout.drag(-20);
    EXPECT_EQ(layout.bar.position(), 37);
    // The target was 20, which the zone turns into a position of 37. The proportion keeps the
    // request: (20 + 13) / 305.
    EXPECT_DOUBLE_EQ(layout.bar.proportion(), 33.0 / 305.0);
    layout.drag(-1000);
    EXPECT_DOUBLE_EQ(layout.bar.proportion(), 0.0);
}

TEST(SmartSplitterMove, StepWithoutMovementRaisesNothing)
{
    UtteranceWindowLayout layout;
    layout.drag(-100);
    const int writes = layout.signs->rectWrites;
    layout.bar.events.clear();
    // The bar already rests on the min limit, so this step has no distance: no Moved event and no
    // rectangle written.
    layout.drag(-10);
    EXPECT_EQ(layout.bar.events, (QStringList { QStringLiteral("MouseDown 400 6"), QStringLiteral("MouseUp 400 6") }));
    EXPECT_EQ(layout.signs->rectWrites, writes);

    // A re-application with no movement still lays out and reports.
    layout.bar.events.clear();
    layout.bar.behave();
    EXPECT_EQ(layout.bar.events, QStringList { QStringLiteral("Moved 0") });
    EXPECT_EQ(layout.bar.position(), -13); // a collapse survives re-application
}

TEST(SmartSplitterMove, ABarTheWindowLeftBeyondItsLimitDragsAsFromTheLimit)
{
    UtteranceWindowLayout layout;
    layout.drag(152);
    ASSERT_EQ(layout.bar.position(), 192);
    // The window made 150 pixels lower: the table, locked to both edges, is
    // 62 pixels below nothing and the bar stays where it was, below the
    // table's far edge (the max limit, 142).
    layout.window.m_height -= 150;
    layout.signs->m_rect.height -= 150;
    layout.dragCanvas->m_rect.height -= 150;

    // Drawn at the window's edge, it moves as soon as a drag from there
    // leaves the snap zone at the limit.
    layout.drag(-60);
    EXPECT_EQ(layout.bar.maxLimit(), 142);
    // Counted from the limit, the target is 142 - 60 = 82. The zone ends at 42 with its middle at
    // 92, so the bar goes to 42. Counted from its old place at 192 the target would be 132, and
    // the bar would snap to the limit. The reported distance is 42 - 192 = -150.
    EXPECT_EQ(layout.bar.position(), 42);
    EXPECT_EQ(layout.signs->m_rect, (LogicalRect { 59, 54, 743, 88 }));
    EXPECT_TRUE(layout.signs->visible);
    EXPECT_EQ(layout.bar.events.mid(layout.bar.events.size() - 3),
        (QStringList {
            QStringLiteral("MouseDown 400 6"), QStringLiteral("Moved -150"), QStringLiteral("MouseUp 400 6") }));
}

TEST(SmartSplitterMove, AWindowResizeShowsAndHidesTheControlsAndMovesNothing)
{
    UtteranceWindowLayout layout;
    // The window's locks: the table is locked to its top and bottom.
    const auto resizeBy = [&layout](int dy) {
        // The fake window does not apply locks, so the test changes the sizes itself before
        // telling the model. It writes m_rect directly, which leaves rectWrites to count the
        // model's own writes.
        layout.window.m_height += dy;
        layout.signs->m_rect.height += dy;
        layout.dragCanvas->m_rect.height += dy;
        layout.bar.windowResized();
    };
    resizeBy(108);
    layout.drag(161);
    ASSERT_EQ(layout.bar.position(), 201);
    const int writes = layout.signs->rectWrites;
    layout.bar.events.clear();

    // The window ends where the bar begins: the table is 12 pixels below
    // nothing and hidden, as a collapse onto the max limit leaves it.
    resizeBy(-199);
    EXPECT_EQ(layout.signs->m_rect, (LogicalRect { 59, 213, 743, -12 }));
    EXPECT_FALSE(layout.signs->visible);
    EXPECT_TRUE(layout.sourceText->visible);
    EXPECT_TRUE(layout.addButton1->visible);
    // A drag down from there moves nothing; the table stays hidden.
    layout.drag(60);
    EXPECT_EQ(layout.bar.position(), 201);
    EXPECT_FALSE(layout.signs->visible);

    // With room for its 20 pixels it shows again.
    resizeBy(31);
    // The height is now -12 + 31 = 19, one short of the 20 the table needs; the next pixel shows
    // it.
    EXPECT_FALSE(layout.signs->visible);
    resizeBy(1);
    EXPECT_TRUE(layout.signs->visible);
    // The model changes visibility on a window resize but leaves rectangles and bar position to
    // the window.
    EXPECT_EQ(layout.signs->rectWrites, writes);
    EXPECT_EQ(layout.bar.position(), 201);
    EXPECT_EQ(layout.bar.events.filter(QStringLiteral("Moved")), QStringList());
}

TEST(SmartSplitterMove, PositionsNearTheEndsOfTheIntegerRangeSaturate)
{
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    UtteranceWindowLayout layout;
    layout.drag(-60);
    ASSERT_EQ(layout.bar.position(), -13);
    // From -13 the distance to the largest int does not fit in an int; it must saturate, because a
    // wrapped value would send the bar to the other limit.
    layout.bar.setPosition(Max);
    EXPECT_EQ(layout.bar.position(), 292);
    EXPECT_TRUE(layout.bar.atMaxLimit);
    layout.bar.setPosition(Min);
    EXPECT_EQ(layout.bar.position(), -13);
    EXPECT_TRUE(layout.bar.atMinLimit);

    // Dragged to the ends of the range, from a press below and above the bar.
    layout.drag(53);
    ASSERT_EQ(layout.bar.position(), 40);
    // Pressing at -6 and dragging to the largest int makes a mouse distance too large for an int;
    // the press at 6 below does the same towards the smallest.
    layout.bar.handleMouseDown(400, -6);
    layout.bar.handleMouseDrag(400, Max);
    EXPECT_EQ(layout.bar.position(), 292);
    layout.bar.handleMouseUp(400, Max);
    layout.bar.handleMouseDown(400, 6);
    layout.bar.handleMouseDrag(400, Min);
    EXPECT_EQ(layout.bar.position(), -13);
    layout.bar.handleMouseUp(400, Min);

    // Limits at the ends of the range: the bar goes as far as one Integer
    // distance takes it, and the controls stop at the last Integer.
    layout.bar.setMinLimit(Min);
    layout.bar.setMaxLimit(Max);
    // Without zones the bar is not snapped, so the positions below show the arithmetic alone.
    layout.bar.setMinLimitOffset(0);
    layout.bar.setMaxLimitOffset(0);
    layout.bar.setPosition(0);
    ASSERT_EQ(layout.bar.position(), 0);
    layout.bar.setPosition(Max);
    EXPECT_EQ(layout.bar.position(), Max);
    EXPECT_EQ(layout.sourceText->m_rect.height, Max);
    EXPECT_EQ(layout.addButton1->m_rect.top, Max);
    EXPECT_EQ(layout.signs->m_rect.top, Max);
    layout.bar.setPosition(Min);
    // The distance from the largest to the smallest int saturates at the smallest, and the largest
    // plus the smallest is -1. The second call has a distance that fits and arrives.
    EXPECT_EQ(layout.bar.position(), -1);
    layout.bar.setPosition(Min);
    EXPECT_EQ(layout.bar.position(), Min);
    EXPECT_EQ(layout.sourceText->m_rect.height, Min);
    EXPECT_FALSE(layout.sourceText->visible);
}

TEST(SmartSplitterMove, StopAtOffsetsMakeTheZonesHardStops)
{
    UtteranceWindowLayout layout;
    layout.bar.StopAtMinOffset = true;
    layout.bar.StopAtMaxOffset = true;
    layout.drag(-90);
    // With StopAtMinOffset the zone's edge, -13 + 50, is the end of the way and no collapse
    // happens, however far the drag goes.
    EXPECT_EQ(layout.bar.position(), 37);
    EXPECT_FALSE(layout.bar.atMinLimit);
    layout.drag(400);
    EXPECT_EQ(layout.bar.position(), 192);
    EXPECT_FALSE(layout.bar.atMaxLimit);
}

TEST(SmartSplitterMove, ZeroZonesMoveFreelyAndCollapseOnlyBeyondALimit)
{
    UtteranceWindowLayout layout;
    layout.bar.MinLimitOffset = 0;
    layout.bar.MaxLimitOffset = 0;
    layout.drag(-53); // exactly on the min limit
    EXPECT_EQ(layout.bar.position(), -13);
    // Standing on the limit is not a collapse when the zone is 0; the flag needs a target beyond
    // it, as the drag from 2 to -28 below shows.
    EXPECT_FALSE(layout.bar.atMinLimit);
    EXPECT_EQ(layout.sourceText->m_rect.height, -13);
    EXPECT_FALSE(layout.sourceText->visible);
    layout.drag(14); // bar at 1: the sentence field is 1 high, below its 2
    EXPECT_FALSE(layout.sourceText->visible);
    layout.drag(1);
    EXPECT_TRUE(layout.sourceText->visible);
    layout.drag(-30);
    EXPECT_EQ(layout.bar.position(), -13);
    EXPECT_TRUE(layout.bar.atMinLimit);
}

TEST(SmartSplitterMove, NonLiveDragMovesTheControlsOnceAtTheMouseUp)
{
    UtteranceWindowLayout layout;
    layout.bar.DisableLiveDrag = true;
    layout.bar.events.clear();
    layout.bar.handleMouseDown(400, 6);
    layout.bar.handleMouseDrag(400, 26);
    layout.bar.handleMouseDrag(400, 16);
    // Mouse positions are relative to the bar, which does move during the drag: 26 - 6 takes it
    // from 40 to 60, then 16 - 6 to 70. The controls wait, so the table's top is still 52.
    EXPECT_EQ(layout.bar.position(), 70);
    EXPECT_TRUE(layout.bar.mouseDownTriggered);
    EXPECT_EQ(layout.signs->m_rect.top, 52);
    layout.bar.handleMouseUp(400, 16);
    EXPECT_FALSE(layout.bar.mouseDownTriggered);
    // The release applies the whole way at once: 52 + 30, reported as a single Moved 30.
    EXPECT_EQ(layout.signs->m_rect.top, 82);
    EXPECT_EQ(layout.sourceText->m_rect.height, 70);
    EXPECT_EQ(layout.bar.events,
        (QStringList {
            QStringLiteral("MouseDown 400 6"), QStringLiteral("Moved 30"), QStringLiteral("MouseUp 400 16") }));

    // Back where it started: Moved(0).
    layout.bar.events.clear();
    layout.bar.handleMouseDown(400, 6);
    layout.bar.handleMouseDrag(400, 26);
    // The bar went from 70 to 90 and now goes back by 20, so the sum at the release is 0 and is
    // reported all the same.
    layout.bar.handleMouseDrag(400, -14);
    layout.bar.handleMouseUp(400, 6);
    EXPECT_TRUE(layout.bar.events.contains(QStringLiteral("Moved 0")));
}

TEST(SmartSplitterProportion, SetProportionAndResetPosition)
{
    UtteranceWindowLayout layout;
    layout.bar.setProportion(0.5);
    EXPECT_EQ(layout.bar.position(), 139); // -13 + 305 x 0.5, truncated
    EXPECT_EQ(layout.sourceText->m_rect.height, 139);

    layout.bar.setProportion(2.0); // beyond the max limit
    EXPECT_EQ(layout.bar.position(), 292);
    // The request is held at the limit, so the proportion is 1 and not 2.
    EXPECT_DOUBLE_EQ(layout.bar.proportion(), 1.0);

    layout.bar.resetPosition(); // not proportional, bar not locked at the bottom
    EXPECT_EQ(layout.bar.position(), 40);
    // Proportional: back to the proportion of the opening, within the one
    // pixel that the conversion of a Double may take.
    layout.bar.StayProportional = true;
    // Takes the bar from 40 to 140, so the reset has a real way back to 53 / 305 of the span.
    layout.drag(100);
    layout.bar.resetPosition();
    EXPECT_NEAR(layout.bar.position(), 40, 1);
}

// A bar locked to the window's far edge returns, on a reset, to its place
// at opening measured from that edge.
struct ResetCase
{
    bool vertical;
    // The order is left, top, right, bottom, as PrintTo writes them.
    ControlLocks locks;
    int expected;
};

// GoogleTest uses this overload to name the case in its messages; the locks appear as four digits
// of 0 or 1.
void PrintTo(const ResetCase &c, std::ostream *os)
{
    *os << (c.vertical ? "vertical" : "horizontal") << " bar, locks " << c.locks.left << c.locks.top << c.locks.right
        << c.locks.bottom;
}

class SmartSplitterReset : public testing::TestWithParam<ResetCase>
{ };

TEST_P(SmartSplitterReset, GoesBackToThePlaceAtOpeningAfterTheWindowGrew)
{
    const bool vertical = GetParam().vertical;
    // A rectangle by its start and extent on the bar's movement axis.
    const auto along = [vertical](int start, int extent) {
        return vertical ? LogicalRect { start, 0, extent, 300 } : LogicalRect { 0, start, 300, extent };
    };
    FakeWindow window(300, 300);
    FakeControl *near = window.add(QStringLiteral("near"), ControlKind::Canvas, along(0, 40));
    // The model is not told the orientation; it finds it at opening, and the assertion below
    // checks that before any movement relies on it.
    FakeControl *bar = window.add(QStringLiteral("bar"), ControlKind::SmartSplitter, along(40, 13));
    bar->lockFlags = GetParam().locks;
    FakeControl *far = window.add(QStringLiteral("far"), ControlKind::Canvas, along(53, 247));
    TestSplitter splitter;
    splitter.setBarControl(bar);
    splitter.setSplitterWindow(&window);
    // Set before handleOpen, because the Open event is the moment at which the controls are
    // attached.
    splitter.onOpen = [&] {
        splitter.attach(near);
        splitter.attach(far);
    };
    splitter.handleOpen();
    ASSERT_EQ(splitter.vertical(), vertical);

    // The window grows by 100 and the far control with it; the bar is
    // dragged elsewhere, then reset.
    (vertical ? window.m_width : window.m_height) += 100;
    // The fake window does not resize its controls, so the far one is stretched by hand to keep
    // reaching the window's edge.
    LogicalRect grown = far->rect();
    (vertical ? grown.width : grown.height) += 100;
    far->setRect(grown);
    splitter.handleMouseDown(6, 6);
    // Moves by 60 on the bar's own axis and by nothing on the other, from 40 to 100.
    splitter.handleMouseDrag(vertical ? 66 : 6, vertical ? 6 : 66);
    splitter.handleMouseUp(6, 6);
    ASSERT_EQ(splitter.position(), 100);
    splitter.resetPosition();
    EXPECT_EQ(splitter.position(), GetParam().expected);
}

// The bar opens at 40 in a window of 300, so it is 260 from the far edge. Locked to that edge but
// not to the near one, it returns to 400 - 260 = 140 in the grown window; otherwise to 40. The
// edges that matter are bottom for a horizontal bar and right for a vertical one.
INSTANTIATE_TEST_SUITE_P(Locks, SmartSplitterReset,
    testing::Values(ResetCase { false, { true, false, true, true }, 140 },
        ResetCase { false, { true, true, true, false }, 40 }, ResetCase { true, { false, true, true, true }, 140 },
        ResetCase { true, { true, true, false, true }, 40 }));

TEST(SmartSplitterProportion, RefusesOtherTypesOnlyWhileWarningsAreOn)
{
    RecordingPrompter prompter;
    UtteranceWindowLayout layout;
    layout.bar.showWarningsDialogs = true;
    layout.bar.setProportion(2);
    // The integer 2 is refused before anything moves, and a message is recorded.
    EXPECT_EQ(layout.bar.position(), 40);
    EXPECT_EQ(prompter.messages(),
        QStringList { QStringLiteral(
            "The value type passed to the SmartSplitter 'splitter' method 'setProportion' is not a single or "
            "double.\n\nProportion must be referenced as a single or double - double is preferred as that is "
            "how it is referenced internally.") });
    // The integer 1 is accepted without a message even while warnings are on, and so is a float.
    layout.bar.setProportion(1);
    EXPECT_EQ(layout.bar.position(), 292);
    layout.bar.setProportion(QVariant(0.0f));
    EXPECT_EQ(layout.bar.position(), -13);
    EXPECT_EQ(prompter.messages().size(), 1);

    layout.bar.showWarningsDialogs = false;
    layout.bar.setProportion(2);
    // With warnings off the same integer is used and held at the max limit.
    EXPECT_EQ(layout.bar.position(), 292);
}

TEST(SmartSplitterLimits, SettersAndTheWindowsGrowth)
{
    FakeWindow window(300, 200);
    FakeControl *bar = window.add(QStringLiteral("bar"), ControlKind::SmartSplitter, { 0, 100, 300, 10 });
    TestSplitter splitter;
    splitter.setBarControl(bar);
    splitter.setSplitterWindow(&window);
    splitter.handleOpen();
    EXPECT_EQ(splitter.MaxLimit, 190);

    splitter.setMaxLimitOffset(-5);
    // A negative zone is raised to 0.
    EXPECT_EQ(splitter.MaxLimitOffset, 0);
    splitter.setMinLimitOffset(7);
    EXPECT_EQ(splitter.MinLimitOffset, 7);

    // Without a max-side control the max limit follows the window's size.
    window.m_height = 260;
    splitter.handleMouseDown(5, 5);
    // The press brings the limit up to date: 260 less the bar's 10. Changing the window's height
    // alone does not call the model.
    EXPECT_EQ(splitter.MaxLimit, 250);
    splitter.handleMouseUp(5, 5);

    // Limits that coincide keep the proportion finite.
    splitter.setMinLimit(100);
    splitter.setMaxLimit(100);
    splitter.moveDistance(10, false);
    // The span between the limits is 0 here, so the proportion has to be set to 0 instead of being
    // divided out.
    EXPECT_EQ(splitter.proportion(), 0.0);
    EXPECT_EQ(splitter.position(), 100);
}

TEST(SmartSplitterConceal, ConcealedBarRefusesPressesAndShowsTheStandardCursor)
{
    UtteranceWindowLayout layout;
    layout.bar.setConceal(true);
    EXPECT_EQ(layout.splitter->cursor, SplitterControl::Cursor::Standard);
    // The refusal comes before any state changes: the flag stays clear and no MouseDown event is
    // recorded.
    EXPECT_FALSE(layout.bar.handleMouseDown(400, 6));
    EXPECT_FALSE(layout.bar.mouseDownTriggered);
    EXPECT_EQ(layout.bar.events, QStringList { QStringLiteral("Open") });
    layout.bar.setConceal(false);
    EXPECT_EQ(layout.splitter->cursor, SplitterControl::Cursor::VerticalAdjust);
    EXPECT_TRUE(layout.bar.handleMouseDown(400, 6));
}

TEST(SmartSplitterClose, DetachesEverythingAndRaisesClose)
{
    UtteranceWindowLayout layout;
    layout.bar.handleClose();
    EXPECT_TRUE(layout.bar.attachments().isEmpty());
    EXPECT_EQ(layout.bar.minLimitControl(), nullptr);
    EXPECT_EQ(layout.bar.maxLimitControl(), nullptr);
    EXPECT_EQ(layout.bar.events.last(), QStringLiteral("Close"));
}

TEST(SmartSplitterLifetime, DeletedControlCountsAsNone)
{
    UtteranceWindowLayout layout;
    layout.window.remove(layout.signs);
    // The window has deleted the control, so the layout's plain pointer must not be used again.
    layout.signs = nullptr;
    layout.drag(20);
    // The entry keeps its place in the list and its control reads as null, so code that walks the
    // attachments has to check for that.
    EXPECT_EQ(layout.bar.attachments().at(3).control, nullptr);
    EXPECT_EQ(layout.bar.maxLimitControl(), nullptr);
    EXPECT_EQ(layout.addButton1->m_rect.top, 80);
    // The canvas lost its container: no containment rule any more.
    EXPECT_TRUE(layout.dragCanvas->visible);
    // The canvas is still resized by the bar's movement: 143 - 20.
    EXPECT_EQ(layout.dragCanvas->m_rect.height, 123);
}

} // namespace
