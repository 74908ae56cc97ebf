/*
 * Exercises a splitter bar that keeps a list of attached controls and moves, resizes, centres or
 * hides them as it moves, all on fake controls in a fake window. Usually BarFixture opens a bar in
 * an empty window, then a test adds controls, attaches them and calls a setter, a layout pass or
 * the mouse handlers. Results are read back from the attachment list, from the rectangles and
 * visibility of the fakes, and from the messages a RecordingPrompter collected. Tests about
 * opening itself fill the window first, because opening attaches what already lies next to the
 * bar.
 */
#include "FakeControls.h"

#include "platform/windows/RecordingPrompter.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

// A 400 x 300 window with a bar that opens before any other control exists,
// so that it attaches nothing by itself.
struct BarFixture
{
    // An offset of 0 leaves that snap zone free to grow as controls are attached, while a given
    // value stays fixed. The bar control, the window and both offsets are set before handleOpen(),
    // so the splitter already has them when it opens.
    explicit BarFixture(const LogicalRect &barRect = { 0, 100, 400, 10 }, int minOffset = 0, int maxOffset = 0)
    {
        bar = window.add(QStringLiteral("splitter"), ControlKind::SmartSplitter, barRect);
        bar->model = &splitter;
        splitter.setBarControl(bar);
        splitter.setSplitterWindow(&window);
        splitter.MinLimitOffset = minOffset;
        splitter.MaxLimitOffset = maxOffset;
        splitter.handleOpen();
    }

    FakeControl *add(const char *name, ControlKind kind, const LogicalRect &rect, FakeControl *parent = nullptr)
    {
        return window.add(QLatin1String(name), kind, rect, parent);
    }

    // Names in attachment order, which lets a test compare contents and order in one expectation.
    // An entry without a control shows up as "none" instead of being dereferenced.
    QStringList attachedNames() const
    {
        QStringList names;
        for (const SmartSplitterModel::Attachment &a : splitter.attachments())
            names.append(a.control ? a.control->name() : QStringLiteral("none"));
        return names;
    }

    // Looks the control up by pointer, since several tests give the same name to more than one
    // control. A control that is not in the list throws, which fails the running test instead of
    // handing back a made-up entry.
    const SmartSplitterModel::Attachment &attachment(const FakeControl *control) const
    {
        for (const SmartSplitterModel::Attachment &a : splitter.attachments()) {
            if (a.control == control)
                return a;
        }
        throw std::runtime_error("not attached");
    }

    // Members are destroyed in reverse order, so the splitter goes before the window and the
    // controls it points to. Keep the window declared first.
    FakeWindow window { 400, 300 };
    FakeControl *bar;
    TestSplitter splitter;
};

TEST(SplitterAttach, SecondAttachIsRefusedWithAMessageOnlyWhileWarningsAreOn)
{
    RecordingPrompter prompter;
    BarFixture f;
    FakeControl *list = f.add("list", ControlKind::Listbox, { 0, 110, 400, 100 });
    // The first two calls run with warnings off, so the duplicate is dropped without a message.
    // With warnings on, each further attempt reports again, giving two identical texts, and the
    // list still holds one entry.
    f.splitter.attach(list);
    f.splitter.attach(list);
    EXPECT_TRUE(prompter.messages().isEmpty());
    f.splitter.showWarningsDialogs = true;
    f.splitter.attach(list);
    f.splitter.attach(list);
    const QString text = QStringLiteral(
        "The control 'list' is already attached to smartSplitter 'splitter'.   This attach request will be ignored.");
    EXPECT_EQ(prompter.messages(), (QStringList { text, text }));
    EXPECT_EQ(f.attachedNames(), QStringList { QStringLiteral("list") });
}

TEST(SplitterAttach, NoneTheBarItselfAndLinesAreRefusedSilently)
{
    RecordingPrompter prompter;
    BarFixture f;
    // Warnings are switched on first; otherwise the empty message list would prove nothing about
    // these three refusals.
    f.splitter.showWarningsDialogs = true;
    f.splitter.attach(nullptr);
    f.splitter.attach(f.bar);
    f.splitter.attach(f.add("line", ControlKind::Line, { 0, 120, 400, 1 }));
    EXPECT_TRUE(f.splitter.attachments().isEmpty());
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST(SplitterAttach, ControlStartingWithTheBarIsOnTheMaxSide)
{
    BarFixture f;
    // The button's top equals the bar's top, 100, which is the boundary case: only a control that
    // starts before the bar counts as behind it. Kind Other is moved but not resized by default.
    FakeControl *button = f.add("button", ControlKind::Other, { 10, 100, 20, 20 });
    f.splitter.attach(button);
    EXPECT_FALSE(f.attachment(button).behind);
    EXPECT_TRUE(f.attachment(button).shouldMove);
    EXPECT_FALSE(f.attachment(button).shouldResize);
}

TEST(SplitterAttach, ContainerBringsItsControlsRightAfterIt)
{
    BarFixture f;
    FakeControl *group = f.add("group", ControlKind::GroupBox, { 0, 120, 200, 100 });
    FakeControl *other = f.add("other", ControlKind::Other, { 250, 120, 20, 20 });
    FakeControl *inner = f.add("inner", ControlKind::Listbox, { 10, 130, 50, 20 }, group);
    FakeControl *locked = f.add("locked", ControlKind::Listbox, { 70, 130, 50, 20 }, group);
    // The second and fourth flags are the top and bottom locks, the two ends of the axis along
    // which a horizontal bar moves.
    locked->lockFlags = { false, true, false, true };
    f.splitter.attach(group);
    // Attached last, yet created before the two embedded controls. Its place at the end of the
    // list shows that attaching the group took in its controls at once, not in a later pass.
    f.splitter.attach(other);
    EXPECT_EQ(f.attachedNames(),
        (QStringList {
            QStringLiteral("group"), QStringLiteral("inner"), QStringLiteral("locked"), QStringLiteral("other") }));
    // Embedded on the max side: never moved by the bar, resized only when
    // locked at the bottom.
    EXPECT_FALSE(f.attachment(inner).shouldMove);
    // A free-standing Listbox would be resized by default, so this false comes from being embedded
    // and not from the kind.
    EXPECT_FALSE(f.attachment(inner).shouldResize);
    EXPECT_FALSE(f.attachment(locked).shouldMove);
    EXPECT_TRUE(f.attachment(locked).shouldResize);
    EXPECT_TRUE(f.attachment(group).shouldMove);
    EXPECT_TRUE(f.attachment(group).shouldResize);
}

TEST(SplitterAttach, EmbeddedOnTheMinSideResizesWhenNearItsContainersFarEdge)
{
    BarFixture f;
    FakeControl *group = f.add("group", ControlKind::GroupBox, { 0, 0, 200, 90 });
    // Ends at 40 + 49 = 89, one pixel short of the group's bottom edge at 90, so it has to stretch
    // when that edge moves.
    FakeControl *nearEnd = f.add("nearEnd", ControlKind::EditField, { 10, 40, 50, 49 }, group);
    // A multi-line field is resizable by kind under a horizontal bar, and all three fields are
    // made multi-line. What separates them is then only their distance to the group's edge and
    // their locks.
    nearEnd->multi = true;
    FakeControl *loose = f.add("loose", ControlKind::EditField, { 10, 10, 50, 20 }, group);
    loose->multi = true;
    // Ends at 30, as far from the group's bottom edge as the loose field, so only its top lock can
    // account for it being resized.
    FakeControl *lockedTop = f.add("lockedTop", ControlKind::EditField, { 70, 10, 50, 20 }, group);
    lockedTop->multi = true;
    lockedTop->lockFlags = { false, true, false, false };
    f.splitter.attach(group);
    EXPECT_TRUE(f.attachment(nearEnd).behind);
    EXPECT_TRUE(f.attachment(nearEnd).shouldResize);
    EXPECT_FALSE(f.attachment(loose).shouldResize);
    EXPECT_TRUE(f.attachment(lockedTop).shouldResize);
    EXPECT_EQ(f.splitter.minLimitControl(), group); // the smallest top; a tie keeps the first
}

TEST(SplitterAttach, ControlOfAnUnattachedContainerIsNotEmbedded)
{
    BarFixture f;
    FakeControl *group = f.add("group", ControlKind::GroupBox, { 0, 120, 200, 100 });
    FakeControl *inner = f.add("inner", ControlKind::Other, { 10, 130, 50, 20 }, group);
    // The group is left unattached on purpose. Nothing else would carry the inner control along,
    // so the bar has to move it as if it stood directly in the window.
    f.splitter.attach(inner);
    EXPECT_TRUE(f.attachment(inner).shouldMove);
}

TEST(SplitterAttach, PanelAloneWhenEmbeddedControlsAreNotAttachedButUnattachTakesThemAll)
{
    BarFixture f;
    FakeControl *tab = f.add("tab", ControlKind::TabPanel, { 0, 120, 400, 150 });
    FakeControl *first = f.add("first", ControlKind::Other, { 10, 150, 50, 20 }, tab);
    FakeControl *second = f.add("second", ControlKind::Other, { 10, 150, 50, 20 }, tab);
    // Puts the second control on a different page from the first, although both occupy the same
    // rectangle.
    second->tabPanel = 1;

    f.splitter.doNotAttachEmbeddedControls = true;
    f.splitter.attach(tab);
    EXPECT_EQ(f.attachedNames(), QStringList { QStringLiteral("tab") });
    // Attached by hand while automatic attaching of embedded controls is off. Detaching the panel
    // must still remove it, so removal goes by what the panel contains and not by how the control
    // came to be attached.
    f.splitter.attach(first);
    f.splitter.unAttach(tab, false);
    EXPECT_TRUE(f.splitter.attachments().isEmpty());

    // Attaching the panel takes the controls of all its pages.
    f.splitter.doNotAttachEmbeddedControls = false;
    f.splitter.attach(tab);
    EXPECT_EQ(
        f.attachedNames(), (QStringList { QStringLiteral("tab"), QStringLiteral("first"), QStringLiteral("second") }));
}

TEST(SplitterAttach, NearbyControlsTouchTheBarWithinFourPixels)
{
    BarFixture f; // bar from 100 to 110, 400 long
    // The gap is counted between facing edges. This control ends at 76 + 20 = 96, four pixels
    // above the bar, and is taken; the next one ends at 95 and is not. Below the bar, which ends
    // at 110, tops of 114 and 115 draw the same line.
    f.add("above4", ControlKind::Other, { 10, 76, 20, 20 });
    f.add("above5", ControlKind::Other, { 40, 75, 20, 20 });
    f.add("below4", ControlKind::Other, { 70, 114, 20, 20 });
    f.add("below5", ControlKind::Other, { 100, 115, 20, 20 });
    // Touches the bar's lower edge in height but starts at 405, past the bar's right end at 400,
    // so closeness across the bar is not enough. The wide control overhangs both ends and still
    // counts.
    f.add("aside", ControlKind::Other, { 405, 110, 20, 20 });
    f.add("wide", ControlKind::Other, { -10, 110, 420, 20 });
    f.splitter.attachNearbyControls();
    EXPECT_EQ(f.attachedNames(),
        (QStringList { QStringLiteral("above4"), QStringLiteral("below4"), QStringLiteral("wide") }));
}

TEST(SplitterAttach, NearbyControlsOfAnotherTabPageAreLeftAlone)
{
    FakeWindow window(400, 300);
    FakeControl *tab = window.add(QStringLiteral("tab"), ControlKind::TabPanel, { 0, 0, 400, 300 });
    FakeControl *bar = window.add(QStringLiteral("splitter"), ControlKind::SmartSplitter, { 0, 100, 400, 10 }, tab);
    FakeControl *samePage = window.add(QStringLiteral("same"), ControlKind::Other, { 0, 110, 50, 20 }, tab);
    FakeControl *otherPage = window.add(QStringLiteral("other"), ControlKind::Other, { 60, 110, 50, 20 }, tab);
    otherPage->tabPanel = 1;
    TestSplitter splitter;
    splitter.setBarControl(bar);
    splitter.setSplitterWindow(&window);
    // No attach call follows, so opening alone has to find the neighbour. The bar and both
    // neighbours share a parent, and only the page number tells the two neighbours apart. The tab
    // panel around the bar must not be attached either, hence the expected size of 1.
    splitter.handleOpen();
    ASSERT_EQ(splitter.attachments().size(), 1);
    EXPECT_EQ(splitter.attachments().first().control, samePage);
}

TEST(SplitterAttach, SnapZonesGrowWithTheControlsUnlessGiven)
{
    BarFixture f;
    FakeControl *text = f.add("text", ControlKind::EditField, { 0, 0, 400, 100 });
    text->multi = true;
    text->horizontalScrollBar = true;
    // The field lies above the bar, so its suggested 46 goes to the zone at the minimum end. The
    // tab panel below then raises the zone at the other end to 140.
    f.splitter.attach(text);
    EXPECT_EQ(f.splitter.MinLimitOffset, 46);
    f.splitter.attach(f.add("tab", ControlKind::TabPanel, { 0, 110, 400, 190 }));
    EXPECT_EQ(f.splitter.MaxLimitOffset, 140);
    // Both of these suggest only 30, less than the zones already reached. A zone takes the largest
    // suggestion so far and never shrinks when a smaller control is attached.
    f.splitter.attach(f.add("button", ControlKind::Other, { 0, 110, 20, 20 }));
    f.splitter.attach(f.add("small", ControlKind::Other, { 0, 0, 20, 20 }));
    EXPECT_EQ(f.splitter.MinLimitOffset, 46);
    EXPECT_EQ(f.splitter.MaxLimitOffset, 140);

    BarFixture given({ 0, 100, 400, 10 }, 10, 20);
    // The tab panel would suggest 140, but the zone was given as 20 before opening and keeps that
    // value.
    given.splitter.attach(given.add("tab", ControlKind::TabPanel, { 0, 110, 400, 190 }));
    EXPECT_EQ(given.splitter.MaxLimitOffset, 20);
}

TEST(SplitterAttach, UnattachMovesTheLaterControlsDown)
{
    BarFixture f;
    FakeControl *c[4];
    for (int i = 0; i < 4; ++i) {
        // All four share one name, so the checks below compare pointers.
        c[i] = f.add("c", ControlKind::Other, { 50 * i, 120, 20, 20 });
        f.splitter.attach(c[i]);
    }
    // These settings are put on the last control so that, after the third is removed, the entry at
    // index 2 can be seen to have moved down whole, with its settings and not just its control
    // pointer.
    f.splitter.setAttachedControlMinSizeVisible(c[3], 77);
    f.splitter.setAttachedControlShouldCenter(c[3], true);
    f.splitter.unAttach(c[2], false);
    ASSERT_EQ(f.splitter.attachments().size(), 3);
    EXPECT_EQ(f.splitter.attachments().at(2).control, c[3]);
    EXPECT_EQ(f.splitter.attachments().at(2).minSizeVisible, 77);
    EXPECT_TRUE(f.splitter.attachments().at(2).shouldCenter);

    // Clearing the list must also drop both limit controls, which would otherwise keep pointing at
    // controls that are no longer attached.
    f.splitter.unAttachAllControls();
    EXPECT_TRUE(f.splitter.attachments().isEmpty());
    EXPECT_EQ(f.splitter.minLimitControl(), nullptr);
    EXPECT_EQ(f.splitter.maxLimitControl(), nullptr);
}

TEST(SplitterAttach, NestedSplitterOfTheSameOrientationKeepsItsSize)
{
    BarFixture f;
    FakeControl *same = f.add("same", ControlKind::SmartSplitter, { 0, 200, 400, 10 });
    // Locks at both ends of the movement axis normally force resizing. A nested bar that runs the
    // same way is the exception, since resizing it would change its thickness.
    same->lockFlags = { false, true, false, true };
    // Ten wide and 190 tall, so it runs across the outer bar. Resizing it changes its length,
    // which is wanted.
    FakeControl *across = f.add("across", ControlKind::SmartSplitter, { 200, 110, 10, 190 });
    f.splitter.attach(same);
    f.splitter.attach(across);
    EXPECT_FALSE(f.attachment(same).shouldResize);
    EXPECT_TRUE(f.attachment(across).shouldResize);
}

TEST(SplitterAttach, DefaultsByKindFollowTheTablesInOrder)
{
    // One splitter per orientation, because the same control can get different defaults from each.
    // The controls are only asked about and never attached, so no row affects the next.
    BarFixture horizontal;
    BarFixture vertical({ 100, 0, 10, 300 });
    // The suffixes H and V stand for the bar's orientation, not for the axis of movement: a
    // horizontal bar moves up and down and so changes heights. That is why a single-line edit
    // field or a popup menu is resizable only under the vertical bar.
    struct Row
    {
        ControlKind kind;
        bool multi;
        bool hScroll;
        bool vScroll;
        int minH, minV; // smallest visible size
        bool resizeH, resizeV;
        int offsetH, offsetV;
    };
    // Scroll bars widen the snap zone. A Listbox under the horizontal bar goes from 30 to 66 with
    // a horizontal scroll bar, while under the vertical bar it stays at 86. A multi-line edit
    // field with both scroll bars has 46 and 80 instead of the 30 and 60 of a plain one.
    const Row rows[] = {
        { ControlKind::Listbox, false, false, false, 20, 20, true, true, 30, 86 },
        { ControlKind::Listbox, false, true, false, 20, 20, true, true, 66, 86 },
        { ControlKind::CheckBox, false, false, false, 2, 18, false, false, 30, 60 },
        { ControlKind::RadioButton, false, false, false, 2, 18, false, false, 30, 60 },
        { ControlKind::EditField, false, false, false, 2, 20, false, true, 30, 60 },
        { ControlKind::EditField, true, true, true, 2, 20, true, true, 46, 80 },
        { ControlKind::PopupMenu, false, false, false, 2, 18, false, true, 30, 40 },
        { ControlKind::StaticText, true, false, false, 2, 2, true, false, 30, 40 },
        { ControlKind::GroupBox, false, false, false, 28, 28, true, true, 100, 100 },
        { ControlKind::PagePanel, false, false, false, 28, 28, true, true, 100, 100 },
        { ControlKind::TabPanel, false, false, false, 28, 28, true, true, 140, 140 },
        { ControlKind::Separator, false, false, false, 2, 2, true, true, 30, 30 },
        { ControlKind::Placard, false, false, false, 2, 2, true, true, 30, 30 },
        { ControlKind::ImageWell, false, false, false, 2, 2, true, true, 30, 30 },
        { ControlKind::Canvas, false, false, false, 2, 2, true, true, 30, 30 },
        { ControlKind::Other, false, false, false, 2, 2, false, false, 30, 30 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(int(row.kind));
        FakeControl *h = horizontal.add("c", row.kind, { 0, 200, 50, 50 });
        FakeControl *v = vertical.add("c", row.kind, { 200, 0, 50, 50 });
        for (FakeControl *c : { h, v }) {
            c->multi = row.multi;
            c->horizontalScrollBar = row.hScroll;
            c->verticalScrollBar = row.vScroll;
        }
        EXPECT_EQ(horizontal.splitter.suggestMinSizeControlShouldBeVisible(h), row.minH);
        EXPECT_EQ(vertical.splitter.suggestMinSizeControlShouldBeVisible(v), row.minV);
        EXPECT_EQ(horizontal.splitter.suggestWhetherControlShouldResize(h), row.resizeH);
        EXPECT_EQ(vertical.splitter.suggestWhetherControlShouldResize(v), row.resizeV);
        EXPECT_EQ(horizontal.splitter.suggestOffsetSizeForControl(h), row.offsetH);
        EXPECT_EQ(vertical.splitter.suggestOffsetSizeForControl(v), row.offsetV);
    }
    // Locked at both ends of the movement axis: resized, whatever the kind.
    FakeControl *locked = horizontal.add("locked", ControlKind::Other, { 0, 200, 50, 50 });
    // Kind Other is not resizable in either orientation according to the table, so a true result
    // here can only come from the locks.
    locked->lockFlags = { false, true, false, true };
    EXPECT_TRUE(horizontal.splitter.suggestWhetherControlShouldResize(locked));
}

// Layout rules

TEST(SplitterLayoutRules, BarCoversMoreThanTheToleranceOfAFixedControl)
{
    // The bar spans 40 to 53. A control starting at 51 is covered by 2 pixels and stays shown, one
    // starting at 50 is covered by 3 and is hidden. Above, controls ending at 42 and 43 are
    // covered by 2 and 3 pixels with the same outcome.
    BarFixture f({ 0, 40, 400, 13 });
    FakeControl *shownBelow = f.add("shownBelow", ControlKind::Other, { 0, 51, 20, 20 });
    FakeControl *hiddenBelow = f.add("hiddenBelow", ControlKind::Other, { 30, 50, 20, 20 });
    FakeControl *shownAbove = f.add("shownAbove", ControlKind::Other, { 60, 22, 20, 20 });
    FakeControl *hiddenAbove = f.add("hiddenAbove", ControlKind::Other, { 90, 23, 20, 20 });
    for (FakeControl *c : { shownBelow, hiddenBelow, shownAbove, hiddenAbove }) {
        f.splitter.attach(c);
        // Controls that do not move stay where they are, so the layout pass with distance 0
        // decides nothing but their visibility.
        f.splitter.setAttachedControlShouldMove(c, false);
    }
    f.splitter.adjustAttachedControls(0, false);
    EXPECT_TRUE(shownBelow->visible);
    EXPECT_FALSE(hiddenBelow->visible);
    EXPECT_TRUE(shownAbove->visible);
    EXPECT_FALSE(hiddenAbove->visible);

    // This bar spans 100 to 110 and tolerates only 1 pixel: a control starting at 109 or ending at
    // 101 stays shown, while one starting at 108 or ending at 102 is hidden.
    BarFixture v({ 100, 0, 10, 300 });
    FakeControl *right109 = v.add("r109", ControlKind::Other, { 109, 10, 20, 20 });
    FakeControl *right108 = v.add("r108", ControlKind::Other, { 108, 40, 20, 20 });
    FakeControl *left101 = v.add("l101", ControlKind::Other, { 81, 70, 20, 20 });
    FakeControl *left102 = v.add("l102", ControlKind::Other, { 82, 100, 20, 20 });
    for (FakeControl *c : { right109, right108, left101, left102 }) {
        v.splitter.attach(c);
        v.splitter.setAttachedControlShouldMove(c, false);
    }
    v.splitter.adjustAttachedControls(0, false);
    EXPECT_TRUE(right109->visible);
    EXPECT_FALSE(right108->visible);
    EXPECT_TRUE(left101->visible);
    EXPECT_FALSE(left102->visible);
}

TEST(SplitterLayoutRules, CentredControlsFollowTheBarAndTheLimits)
{
    BarFixture f; // bar at 100, 10 thick
    FakeControl *above = f.add("above", ControlKind::Other, { 0, 0, 20, 30 });
    FakeControl *below = f.add("below", ControlKind::Other, { 0, 250, 20, 30 });
    f.splitter.attach(above);
    f.splitter.attach(below);
    // Both limits are set before centring is switched on, because centred positions are worked out
    // from them.
    f.splitter.setMinLimit(20);
    f.splitter.setMaxLimit(300);
    // Switching centring on places the control at once, without a layout pass. The space below the
    // bar runs from 110 to 300, and a control 30 high centred in it starts at (110 + 300 - 30) / 2
    // = 190.
    f.splitter.setAttachedControlShouldCenter(below, true);
    EXPECT_EQ(below->m_rect.top, 190);
    EXPECT_EQ(below->m_rect.height, 30);
    f.splitter.setAttachedControlShouldCenter(above, true);
    EXPECT_EQ(above->m_rect.top, 50);
    // The distance of 37 must not shift centred controls. Their place follows from the bar and the
    // limits, and neither has changed.
    f.splitter.adjustAttachedControls(37, false);
    EXPECT_EQ(above->m_rect.top, 50);
    EXPECT_EQ(below->m_rect.top, 190);
}

TEST(SplitterLayoutRules, EmbeddedControlOutsideItsContainerIsHidden)
{
    BarFixture f;
    FakeControl *list = f.add("list", ControlKind::Listbox, { 50, 150, 100, 100 });
    // Fills its container exactly, so shared edges still count as inside. The next two each stick
    // out by one pixel: one starts at 49 against 50, the other ends at 251 against 250.
    FakeControl *inside = f.add("inside", ControlKind::Canvas, { 50, 150, 100, 100 }, list);
    FakeControl *left = f.add("left", ControlKind::Canvas, { 49, 150, 50, 50 }, list);
    FakeControl *bottom = f.add("bottom", ControlKind::Canvas, { 60, 200, 50, 51 }, list);
    // Sticks out on both sides of its container yet stays shown, because nested splitters are
    // exempt from this rule.
    FakeControl *splitter = f.add("nested", ControlKind::SmartSplitter, { 40, 160, 200, 5 }, list);
    f.splitter.attach(list);
    f.splitter.adjustAttachedControls(0, false);
    EXPECT_TRUE(inside->visible);
    EXPECT_FALSE(left->visible);
    EXPECT_FALSE(bottom->visible);
    EXPECT_TRUE(splitter->visible);
}

// A control whose container reaches past the last Integer on the movement
// axis stays shown while the bar moves it towards that end or past it, for
// either orientation.
class SplitterFarContainer : public testing::TestWithParam<bool>
{ };

TEST_P(SplitterFarContainer, ControlMovedTowardsTheLastIntegerStaysShown)
{
    constexpr int Max = std::numeric_limits<int>::max();
    const bool vertical = GetParam();
    // Builds a rectangle from its start and extent along the movement axis and fills the window
    // across it, so one set of numbers serves both orientations.
    const auto along = [vertical](int start, int extent) {
        return vertical ? LogicalRect { start, 0, extent, 300 } : LogicalRect { 0, start, 400, extent };
    };
    // The container's far edge lies 50 past the last Integer; the control's
    // lies 80 before it until the drag.
    const struct
    {
        int drag;
        const char *controlFarEdge;
    } cases[] = {
        // Only the container's edge passes the end: summed in Integers, it
        // would wrap below the control's.
        { 50, "30 before the last Integer" },
        { 100, "20 past the last Integer" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.controlFarEdge);
        BarFixture f(along(100, 10));
        ASSERT_EQ(f.splitter.vertical(), vertical);
        // Never attached. It matters only as the container against which the control's edges are
        // checked, and since it is not in the list, the bar moves the control like a free-standing
        // one.
        FakeControl *panel = f.add("panel", ControlKind::Other, along(50, Max));
        FakeControl *control = f.add("control", ControlKind::Other, along(120, Max - 200), panel);
        f.splitter.attach(control);
        ASSERT_TRUE(f.attachment(control).shouldMove);
        f.splitter.handleMouseDown(5, 5);
        // Only the coordinate along the movement axis changes, so the dragged distance equals
        // c.drag. The release back at 5, 5 must not undo the move.
        f.splitter.handleMouseDrag(vertical ? 5 + c.drag : 5, vertical ? 5 : 5 + c.drag);
        f.splitter.handleMouseUp(5, 5);
        EXPECT_EQ(f.splitter.position(), 100 + c.drag);
        EXPECT_EQ(control->rect(), along(120 + c.drag, Max - 200));
        EXPECT_TRUE(control->visible);
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, SplitterFarContainer, testing::Bool());

TEST(SplitterLayoutRules, NestedSplitterOfTheSameOrientationBehavesOncePerMove)
{
    BarFixture f;
    FakeControl *sameBar = f.add("same", ControlKind::SmartSplitter, { 0, 200, 400, 10 });
    TestSplitter same;
    same.setBarControl(sameBar);
    same.setSplitterWindow(&f.window);
    sameBar->model = &same;

    // An empty window for the crossing splitter, so that opening it finds no neighbours to attach.
    FakeWindow elsewhere(400, 300);
    FakeControl *acrossBar = f.add("across", ControlKind::SmartSplitter, { 200, 110, 10, 60 });
    TestSplitter across;
    across.setBarControl(acrossBar);
    across.setSplitterWindow(&elsewhere);
    across.handleOpen();
    ASSERT_TRUE(across.vertical());
    acrossBar->model = &across;
    // Drops whatever opening recorded, so that any event found later comes from the outer
    // splitter's layout pass.
    across.events.clear();

    f.splitter.attach(sameBar);
    f.splitter.attach(acrossBar);
    f.splitter.adjustAttachedControls(0, false);
    EXPECT_EQ(same.events, QStringList { QStringLiteral("Moved 0") });
    EXPECT_TRUE(across.events.isEmpty());
    // With the second argument true, the nested splitter is not notified again; its event count
    // stays at the 1 from the previous pass.
    f.splitter.adjustAttachedControls(0, true);
    EXPECT_EQ(same.events.size(), 1);
}

TEST(SplitterLayoutRules, NothingAttachedLaysOutNothing)
{
    BarFixture f;
    FakeControl *loose = f.add("loose", ControlKind::Other, { 0, 150, 20, 20 });
    f.splitter.adjustAttachedControls(10, false);
    // Counts writes instead of comparing positions, so even writing back an unchanged rectangle
    // would be noticed.
    EXPECT_EQ(loose->rectWrites, 0);
}

// Per-control settings, limit controls, warnings

TEST(SplitterSettings, CentringAndResizingExcludeEachOther)
{
    BarFixture f;
    FakeControl *list = f.add("list", ControlKind::Listbox, { 0, 150, 400, 100 });
    f.splitter.attach(list);
    ASSERT_TRUE(f.attachment(list).shouldResize);
    f.splitter.setAttachedControlShouldCenter(list, true);
    EXPECT_FALSE(f.attachment(list).shouldResize);
    // Switching centring off does not bring back the resizing it had cleared. Only turning one
    // setting on clears the other; turning either off leaves the other alone.
    f.splitter.setAttachedControlShouldCenter(list, false);
    EXPECT_FALSE(f.attachment(list).shouldResize);
    f.splitter.setAttachedControlShouldCenter(list, true);
    f.splitter.setAttachedControlShouldResize(list, false);
    EXPECT_TRUE(f.attachment(list).shouldCenter);
    f.splitter.setAttachedControlShouldResize(list, true);
    EXPECT_FALSE(f.attachment(list).shouldCenter);
}

TEST(SplitterSettings, EveryWarningText)
{
    RecordingPrompter prompter;
    BarFixture f;
    FakeControl *signs = f.add("signs", ControlKind::Listbox, { 0, 150, 400, 100 });

    // Silent while warnings are off.
    f.splitter.setAttachedControlShouldMove(signs, true);
    f.splitter.setPosition(50);
    f.splitter.unAttach(signs, false);
    EXPECT_TRUE(prompter.messages().isEmpty());

    f.splitter.showWarningsDialogs = true;
    f.splitter.setPosition(50);
    f.splitter.setProportion(0.5);
    f.splitter.setAttachedControlShouldMove(signs, true);
    f.splitter.setAttachedControlShouldResize(nullptr, true);
    f.splitter.setAttachedControlShouldCenter(signs, true);
    f.splitter.setAttachedControlMinSizeVisible(signs, 3);
    // The two calls differ only in the flag, and the list below holds a single unAttach text, so
    // the flag decides whether a missing control is reported. Eight calls thus give seven
    // messages.
    f.splitter.unAttach(signs, false);
    f.splitter.unAttach(signs, true);
    // Refused calls must leave the bar where it was, not merely show a warning.
    EXPECT_EQ(f.splitter.position(), 100);
    EXPECT_EQ(prompter.messages(),
        (QStringList {
            QStringLiteral("SmartSplitter 'splitter' method 'setPosition' WARNING:\n\nAll controls should be attached "
                           "BEFORE calling this method.   Call will be ignored."),
            QStringLiteral("SmartSplitter 'splitter' method 'setProportion' WARNING:\n\nAll controls should be "
                           "attached BEFORE calling this method.   Call will be ignored."),
            QStringLiteral("The control 'signs' passed to the SmartSplitter 'splitter' method "
                           "'setAttachedControlShouldMove' has not been attached.\n\nControl must be attached BEFORE "
                           "calling this method."),
            QStringLiteral("The control passed to the SmartSplitter 'splitter' method 'setAttachedControlShouldResize' "
                           "is NIL.\n\nDon't go calling this method with nonexistent controls!"),
            QStringLiteral("The control 'signs' passed to the SmartSplitter 'splitter' method "
                           "'setAttachedControlShouldCenter' has not been attached.\n\nControl must be attached "
                           "BEFORE calling this method."),
            QStringLiteral("The control 'signs' passed to the SmartSplitter 'splitter' method "
                           "'setAttachedControlMinSizeVisible' has not been attached.\n\nControl must be attached "
                           "BEFORE calling this method."),
            QStringLiteral("The control 'signs' passed to the SmartSplitter 'splitter' method 'unAttach' has not "
                           "been attached.\n\nControl must be attached BEFORE calling this method."),
        }));

    // With a control attached, the bar moves and nothing is shown.
    prompter.clear();
    f.splitter.attach(signs);
    EXPECT_FALSE(f.splitter.warningIfNonAttached(QStringLiteral("setPosition")));
    f.splitter.setPosition(50);
    EXPECT_EQ(f.splitter.position(), 50);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST(SplitterSettings, LimitControlsKeepTheFirstOnATie)
{
    BarFixture f;
    // Both controls end at 200 although they start at different heights, so the tie is on the far
    // edge. For the minimum side below it is on the top edge, 10, with different heights.
    FakeControl *first = f.add("first", ControlKind::Other, { 0, 150, 20, 50 });
    FakeControl *second = f.add("second", ControlKind::Other, { 30, 160, 20, 40 });
    f.splitter.setMaxAttachedControl(first, true);
    f.splitter.setMaxAttachedControl(second, true);
    EXPECT_EQ(f.splitter.maxLimitControl(), first);
    // With false as second argument the control is set without any comparison, which is also how a
    // null pointer clears the limit further down. With true, a null pointer is ignored.
    f.splitter.setMaxAttachedControl(second, false);
    EXPECT_EQ(f.splitter.maxLimitControl(), second);
    f.splitter.setMaxAttachedControl(nullptr, true);
    EXPECT_EQ(f.splitter.maxLimitControl(), second);

    FakeControl *top = f.add("top", ControlKind::Other, { 0, 10, 20, 20 });
    FakeControl *sameTop = f.add("sameTop", ControlKind::Other, { 40, 10, 20, 50 });
    f.splitter.setMinAttachedControl(top, true);
    f.splitter.setMinAttachedControl(sameTop, true);
    EXPECT_EQ(f.splitter.minLimitControl(), top);
    f.splitter.setMinAttachedControl(nullptr, false);
    EXPECT_EQ(f.splitter.minLimitControl(), nullptr);
}

TEST(SplitterSettings, ZonesReachUpToAControl)
{
    BarFixture f;
    FakeControl *above = f.add("above", ControlKind::Other, { 0, 0, 20, 60 });
    FakeControl *below = f.add("below", ControlKind::Other, { 0, 150, 20, 150 });
    f.splitter.attach(above);
    f.splitter.attach(below);
    f.splitter.setMinLimitOffset(above);
    // The limit lies one bar thickness outside the window. The zone of 70 reaches from -10 to 60,
    // the bar position at which the bar touches the bottom of the control above.
    EXPECT_EQ(f.splitter.MinLimit, -10);
    EXPECT_EQ(f.splitter.MinLimitOffset, 70);
    f.splitter.setMaxLimitOffset(below);
    EXPECT_EQ(f.splitter.MaxLimit, 300);
    // Zones are measured in bar positions, that is, at the bar's top edge. The bar touches the
    // control at 150 when its top is at 140, so the zone is 300 - 140 = 160 and not 150.
    EXPECT_EQ(f.splitter.MaxLimitOffset, 160);

    // A control beyond the limit gives a negative zone; moves still end on the limit.
    FakeControl *high = f.add("high", ControlKind::Other, { 0, -40, 20, 20 });
    // The control ends at -20, which is 10 before the limit at -10, hence the zone of -10.
    f.splitter.setMinLimitOffset(high);
    EXPECT_EQ(f.splitter.MinLimitOffset, -10);
    f.splitter.moveDistance(-500, false);
    EXPECT_EQ(f.splitter.position(), -10);
}

// Handle styles

struct HandleCase
{
    LogicalRect bar;
    int frame;
    bool inTabPanel;
    bool dimple;
    bool large;
    int count;
};

class SplitterHandle : public testing::TestWithParam<HandleCase>
{ };

TEST_P(SplitterHandle, AutomaticStyleFollowsSizeAndWindow)
{
    const HandleCase &c = GetParam();
    FakeWindow window(900, 400);
    window.frameType = c.frame;
    FakeControl *tab
        = c.inTabPanel ? window.add(QStringLiteral("tab"), ControlKind::TabPanel, { 0, 0, 900, 400 }) : nullptr;
    // Without a tab panel the parent is null and the bar stands directly in the window.
    FakeControl *bar = window.add(QStringLiteral("bar"), ControlKind::SmartSplitter, c.bar, tab);
    TestSplitter splitter;
    splitter.setBarControl(bar);
    splitter.setSplitterWindow(&window);
    splitter.handleOpen();
    EXPECT_EQ(splitter.handleDimple, c.dimple);
    EXPECT_EQ(splitter.handleLarge, c.large);
    EXPECT_EQ(splitter.handleCount, c.count);
    EXPECT_EQ(bar->cursor,
        c.bar.width < c.bar.height ? SplitterControl::Cursor::HorizontalAdjust
                                   : SplitterControl::Cursor::VerticalAdjust);
}

// Thickness alone does not decide: 13 gives two large marks on a bar 802 long but three small ones
// on a bar 100 long. Dimples need a metal frame, and a bar inside a tab panel gets the plain style
// even there, as the two 300 x 8 metal rows show.
INSTANTIATE_TEST_SUITE_P(Styles, SplitterHandle,
    testing::Values(HandleCase { { 0, 40, 802, 13 }, 0, false, false, true, 2 },
        HandleCase { { 0, 40, 300, 11 }, 0, false, false, false, 3 },
        HandleCase { { 0, 40, 300, 8 }, 0, false, false, false, 2 },
        HandleCase { { 0, 40, 100, 13 }, 0, false, false, false, 3 },
        HandleCase { { 0, 40, 300, 8 }, SplitterWindow::MetalFrame, false, true, true, 1 },
        HandleCase { { 0, 40, 300, 5 }, SplitterWindow::MetalFrame, false, true, false, 3 },
        HandleCase { { 0, 40, 300, 8 }, SplitterWindow::MetalFrame, true, false, false, 2 },
        HandleCase { { 100, 0, 15, 200 }, 0, false, false, true, 2 }));

TEST(SplitterHandle, UnknownTypeDrawsNoMarksAndKeepsTheStyle)
{
    UtteranceWindowLayout layout;
    // Read after the layout has been built, so that only the refresh caused by the call is
    // counted.
    const int refreshes = layout.splitter->refreshes;
    // No style belongs to 7, so the mark count drops to 0 while the large and dimple settings keep
    // their previous values. The bar is still redrawn once, which removes the old marks.
    layout.bar.setHandleType(7);
    EXPECT_EQ(layout.bar.handleCount, 0);
    EXPECT_TRUE(layout.bar.handleLarge);
    EXPECT_FALSE(layout.bar.handleDimple);
    EXPECT_EQ(layout.splitter->refreshes, refreshes + 1);
    layout.bar.setHandleType(3);
    EXPECT_TRUE(layout.bar.handleDimple);
    EXPECT_FALSE(layout.bar.handleLarge);
    EXPECT_EQ(layout.bar.handleCount, 3);
}

} // namespace
