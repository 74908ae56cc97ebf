// Cell links: Option-drags on the sign table from a cell to a cell of the
// same kind in another row.

#include "SignEditingFixture.h"

#include "utterance/LinkKind.h"
#include "utterance/windows/CellLinks.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

namespace {

// Puts the number into the mouth, SRC, GOL and shoulders, so a copied cell shows which row it came
// from: sign 2 has m2, s2, g2 and U2. LOC and the hand are the same in every sign.
QString signOf(int i)
{
    return QStringLiteral("<sign gloss=\"S%1\" signid=\"\"><mouth>m%1</mouth><src>s%1</src><gol>g%1</gol>"
                          "<loc>hamchest</loc><hand>hamfist</hand><limbs><body>RL</body><shoulders>U%1</shoulders>"
                          "<head>NO</head></limbs><facialexpression/><hamnosys>hamflathand</hamnosys></sign>")
        .arg(i);
}

// Numbers the signs from 0, so a sign's number is also its table row.
QString utteranceOf(int count)
{
    QString signs;
    for (int i = 0; i < count; ++i)
        signs += signOf(i);
    return QStringLiteral("<utterance spoken=\"s\">") + signs + QStringLiteral("</utterance>");
}

class CellLinksTest : public SignEditingFixture
{
protected:
    // Uses EXPECT_TRUE because a gtest ASSERT can't be used in a function that returns a value.
    UtteranceWindow *openWith(int count)
    {
        UtteranceWindow *window = openOn(utteranceOf(count));
        EXPECT_TRUE(activate(window));
        return window;
    }

    // The point is in viewport coordinates at the current scroll position, so it must be worked
    // out after any scrolling or resizing of columns.
    static QPoint centre(UtteranceWindow *window, int row, int column)
    {
        return window->signs->visualRect(window->signsModel()->index(row, column)).center();
    }

    // An Option-drag through the table's events, from one point to another.
    static void link(UtteranceWindow *window, QPoint from, QPoint to)
    {
        // Stays in force until the release. QTest::mouseMove takes no modifiers, unlike the press
        // and the release.
        KeysScope option(Qt::AltModifier);
        QWidget *viewport = window->signs->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::AltModifier, from);
        // Stops halfway first, so the drag has a move between its two ends: from (10, 10) to (50,
        // 90) it passes (30, 50).
        QTest::mouseMove(viewport, (from + to) / 2);
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::AltModifier, to);
    }
    // The first cell is the one a link changes; the second, where the button is released, supplies
    // the text.
    static void link(UtteranceWindow *window, int fromRow, int fromColumn, int toRow, int toColumn)
    {
        link(window, centre(window, fromRow, fromColumn), centre(window, toRow, toColumn));
    }
};

} // namespace

TEST(LinkKind, ColumnsAndCompatibility)
{
    // Holds one kind per column, in column order. The three neighbours of kind 0 can be linked
    // with one another, while kinds 1, 2 and 3 have one column each. If Count grows, the array's
    // missing entries are 0, so a new column needs its own entry here.
    const int kinds[TierColumn::Count] = { -1, 3, 0, 0, 0, 1, 2, -1, -1, -1, -1, -1, -1 };
    for (int column = 0; column < TierColumn::Count; ++column)
        EXPECT_EQ(LinkKind::ColumnType(column), kinds[column]) << column;
    EXPECT_EQ(LinkKind::ColumnType(-1), LinkKind::None);
    EXPECT_TRUE(LinkKind::CompatibleWithColumnType(TierColumn::GOL, LinkKind::Location));
    EXPECT_TRUE(LinkKind::CompatibleWithColumnType(TierColumn::Mouth, LinkKind::Mouth));
    EXPECT_FALSE(LinkKind::CompatibleWithColumnType(TierColumn::LOC, LinkKind::Mouth));
    // None is no wildcard: asking for it gives false even for column -1, whose own type is None.
    EXPECT_FALSE(LinkKind::CompatibleWithColumnType(TierColumn::Face, LinkKind::None));
    EXPECT_FALSE(LinkKind::CompatibleWithColumnType(-1, LinkKind::None));
}

TEST_F(CellLinksTest, TheOverlayLiesOverTheRowsAndLeavesPlainClicksToTheTable)
{
    UtteranceWindow *window = openWith(3);
    ASSERT_TRUE(window->cellLinks);
    ASSERT_TRUE(window->DragCanvas);
    EXPECT_EQ(window->DragCanvas->geometry().topLeft(), window->signs->viewport()->geometry().topLeft());
    QTest::mouseClick(window->signs->viewport(), Qt::LeftButton, {}, centre(window, 1, TierColumn::LOC));
    EXPECT_EQ(window->firstSelectedRow(), 1);
    // With the Option key the table gets neither the press nor the release.
    link(window, 2, TierColumn::LOC, 0, TierColumn::LOC);
    // Row 1 is neither end of the drag, so a press reaching the table at row 2 or a release at row
    // 0 would show as another selection.
    EXPECT_EQ(window->firstSelectedRow(), 1);
    EXPECT_EQ(window->selectedRowCount(), 1);
}

TEST_F(CellLinksTest, LinksCopyLocationsAndLimbsAndHoldTheMouth)
{
    UtteranceWindow *window = openWith(3);
    // Differs from the g2 the sign was built with, so the link must take the cell's present text.
    window->signsModel()->setCellText(2, TierColumn::GOL, QStringLiteral("far"));
    link(window, 0, TierColumn::LOC, 2, TierColumn::GOL);
    EXPECT_EQ(cell(window, 0, TierColumn::LOC), QStringLiteral("far"));
    // Only the shoulders differ between rows: the cell held "RL U1 NO" before, so U2 proves the
    // copy from row 2.
    link(window, 1, TierColumn::Limbs, 2, TierColumn::Limbs);
    EXPECT_EQ(cell(window, 1, TierColumn::Limbs), QStringLiteral("RL U2 NO"));
    // A mouth link copies nothing: row 0 gets the hold mark instead of the m1 of row 1.
    link(window, 0, TierColumn::Mouth, 1, TierColumn::Mouth);
    EXPECT_EQ(cell(window, 0, TierColumn::Mouth), QStringLiteral("/HOLD/"));
    // Only the table changed.
    EXPECT_EQ(SignElement::tierValue(*sign(window, 1), SignTier::Loc), QStringLiteral("hamchest"));
    // Signs are counted from 1 here and rows from 0, so sign 1 is row 0. Its XML keeps m0 although
    // its cell now shows /HOLD/.
    EXPECT_EQ(SignElement::tierValue(*sign(window, 1), SignTier::Mouth), QStringLiteral("m0"));
    EXPECT_EQ(cell(window, 2, TierColumn::GOL), QStringLiteral("far"));
    EXPECT_FALSE(father->GetNeedsSave());
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST_F(CellLinksTest, Refusals)
{
    UtteranceWindow *window = openWith(3);
    window->signsModel()->setCellText(1, TierColumn::SRC, QStringLiteral("--"));
    // Taken after the "--" is set, so that text belongs to the expected state.
    const QStringList before[] = { column(window, TierColumn::Mouth), column(window, TierColumn::SRC),
        column(window, TierColumn::GOL), column(window, TierColumn::LOC), column(window, TierColumn::Hand) };
    // Compares whole columns, so a text written to the wrong row is noticed as well as one in the
    // cell aimed at.
    const auto unchanged = [&] {
        const QStringList now[] = { column(window, TierColumn::Mouth), column(window, TierColumn::SRC),
            column(window, TierColumn::GOL), column(window, TierColumn::LOC), column(window, TierColumn::Hand) };
        return std::equal(std::begin(now), std::end(now), std::begin(before));
    };
    // The base for points below the table: three rows of 22 end at y = 66, and three row heights
    // below the centre of row 2 lies well past that.
    const QRect lastRow = window->signs->visualRect(window->signsModel()->index(2, TierColumn::SRC));
    const struct
    {
        const char *what;
        QPoint from;
        QPoint to;
        // A press where no link can start beeps once, and so do a link within one sign and one
        // between two Hand cells. Releasing on another kind of cell or outside the cells is
        // silent.
        int beeps;
    } cases[] = {
        { "press on Gloss", centre(window, 0, TierColumn::Gloss), centre(window, 1, TierColumn::Gloss), 1 },
        { "press on Face", centre(window, 0, TierColumn::Face), centre(window, 1, TierColumn::Face), 1 },
        { "press on URL", centre(window, 0, TierColumn::URL), centre(window, 1, TierColumn::URL), 1 },
        { "press below the last row", lastRow.center() + QPoint(0, 3 * lastRow.height()),
            centre(window, 0, TierColumn::SRC), 1 },
        { "press on --", centre(window, 1, TierColumn::SRC), centre(window, 0, TierColumn::SRC), 1 },
        { "same sign", centre(window, 0, TierColumn::SRC), centre(window, 0, TierColumn::GOL), 1 },
        { "hand to hand", centre(window, 0, TierColumn::Hand), centre(window, 2, TierColumn::Hand), 1 },
        { "mouth to LOC", centre(window, 0, TierColumn::Mouth), centre(window, 2, TierColumn::LOC), 0 },
        { "release below", centre(window, 0, TierColumn::SRC), lastRow.center() + QPoint(0, 3 * lastRow.height()), 0 },
        { "release right of the cells", centre(window, 0, TierColumn::SRC),
            QPoint(window->signs->viewport()->width() + 30, centre(window, 2, 0).y()), 0 },
        { "release 22 above the first row", centre(window, 2, TierColumn::SRC), QPoint(centre(window, 0, 2).x(), -23),
            0 },
    };
    // The cases share one window, which works because none of them may change it; the prompter is
    // cleared so that beeps are counted per case.
    for (const auto &c : cases) {
        prompter.clear();
        link(window, c.from, c.to);
        EXPECT_EQ(prompter.beeps(), c.beeps) << c.what;
        EXPECT_TRUE(unchanged()) << c.what;
        EXPECT_TRUE(window->cellLinks->line().isNull()) << c.what;
    }
    EXPECT_FALSE(father->GetNeedsSave());
}

TEST_F(CellLinksTest, FindingRowsAndColumns)
{
    UtteranceWindow *window = openWith(3);
    CellLinks *canvas = window->cellLinks;
    // The x just past LOC's width. If LOC starts at 300 and is 80 wide, its pixels are 300 to 379
    // and this is 380, which FindColumn still gives to LOC; Hand begins at 381.
    const int locRight
        = window->signs->columnViewportPosition(TierColumn::LOC) + window->signs->columnWidth(TierColumn::LOC);
    // The border between LOC and Hand belongs to LOC; x = 0 to Gloss.
    EXPECT_EQ(canvas->FindColumn(locRight), int(TierColumn::LOC));
    EXPECT_EQ(canvas->FindColumn(locRight + 1), int(TierColumn::Hand));
    EXPECT_EQ(canvas->FindColumn(0), 0);
    EXPECT_EQ(canvas->FindColumn(-1), -1);
    EXPECT_EQ(canvas->FindColumn(100000), -1);
    // Resized columns count with their new widths.
    window->signs->setColumnWidth(TierColumn::Gloss, 200);
    // The last pixel of Gloss at its new width of 200, counted from 0.
    EXPECT_EQ(canvas->FindColumn(199), 0);
    const int h = window->signs->verticalHeader()->defaultSectionSize();
    // The y values below are worked out for this row height and must change with it.
    EXPECT_EQ(h, 22);
    // The results follow integer division by 22, which truncates towards zero: -21 gives 0 like
    // 21, 22 gives 1, 65 gives 2 and -22 gives -1. 66 would give 3, past the last of the three
    // rows, hence -1.
    for (const auto &[y, row] : std::initializer_list<std::pair<int, int>> {
             { -21, 0 }, { 0, 0 }, { 21, 0 }, { 22, 1 }, { 65, 2 }, { 66, -1 }, { -22, -1 }, { -23, -1 } })
        EXPECT_EQ(canvas->FindRow(y), row) << y;

    // Releasing over a column's heading links with that column's cell in row 0.
    window->signsModel()->setCellText(0, TierColumn::GOL, QStringLiteral("top"));
    // At y = -10 the release is above the viewport but within the 21 pixels that still count as
    // row 0.
    link(window, centre(window, 2, TierColumn::SRC), QPoint(centre(window, 0, TierColumn::GOL).x(), -10));
    EXPECT_EQ(cell(window, 2, TierColumn::SRC), QStringLiteral("top"));
}

TEST_F(CellLinksTest, TheLineShowsWhileTheButtonIsDown)
{
    UtteranceWindow *window = openWith(3);
    // The drag is spelled out here because link() ends with the release, after which there is no
    // line left to look at.
    KeysScope option(Qt::AltModifier);
    QWidget *viewport = window->signs->viewport();
    const QPoint from = centre(window, 0, TierColumn::SRC);
    const QPoint to = centre(window, 2, TierColumn::GOL);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::AltModifier, from);
    QTest::mouseMove(viewport, to);
    EXPECT_EQ(window->cellLinks->line(), QLine(from, to));
    // Drawn on the overlay, under the pointer's path.
    const QImage shown = window->DragCanvas->grab().toImage();
    // The drag's points are in viewport coordinates, but the grabbed picture has the overlay's, so
    // the middle is converted by way of the table that holds both.
    const QPoint middle
        = window->DragCanvas->mapFrom(window->signs, window->signs->viewport()->mapTo(window->signs, (from + to) / 2));
    bool red = false;
    // Looks at the 3 by 3 pixels around the middle, since halving the coordinates and drawing a
    // slanted line both round to whole pixels.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy)
            red = red || QColor(shown.pixel(middle + QPoint(dx, dy))) == QColor(255, 0, 0);
    }
    EXPECT_TRUE(red);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::AltModifier, to);
    EXPECT_TRUE(window->cellLinks->line().isNull());
}

TEST_F(CellLinksTest, AScrolledTableLinksTheSignsUnderThePointer)
{
    UtteranceWindow *window = openWith(60);
    window->signs->scrollTo(window->signsModel()->index(40, 0), QAbstractItemView::PositionAtTop);
    QApplication::processEvents();
    ASSERT_GT(window->signs->verticalScrollBar()->value(), 0);
    // Asks which row is on top instead of assuming 40: scrolling stops at the last row, so a
    // viewport showing 25 of the 60 rows could get no further than 35.
    const int top = window->signs->rowAt(1);
    ASSERT_GE(top, 30);
    // With row 40 on top, the centre of row 42 is only some 55 pixels down, so FindRow must allow
    // for the scrolled distance.
    EXPECT_EQ(window->cellLinks->FindRow(centre(window, top + 2, 0).y()), top + 2);
    link(window, top, TierColumn::Limbs, top + 2, TierColumn::Limbs);
    EXPECT_EQ(cell(window, top, TierColumn::Limbs), QStringLiteral("RL U%1 NO").arg(top + 2));
    // A link that ignored the scrolling would have written to row 0.
    EXPECT_EQ(cell(window, 0, TierColumn::Limbs), QStringLiteral("RL U0 NO"));

    // Scrolled sideways too.
    window->signs->setColumnWidth(TierColumn::HamNoSys, 600);
    // Lets the table lay out the widened column first; until the scroll bar has a range,
    // setValue(1) would be cut back to 0.
    QApplication::processEvents();
    window->signs->horizontalScrollBar()->setValue(1);
    QApplication::processEvents();
    QApplication::processEvents();
    // A scroll bar value of 1 can mean one column or one pixel, depending on the scroll mode, so
    // the real shift is read from the header.
    const int shift = window->signs->horizontalHeader()->offset();
    ASSERT_GT(shift, 0);
    const QPoint gol = centre(window, top + 1, TierColumn::GOL);
    EXPECT_EQ(window->cellLinks->FindColumn(gol.x()), int(TierColumn::GOL));
    // With row 40 on top, SRC of row 41 takes g43 from GOL of row 43.
    link(window, centre(window, top + 1, TierColumn::SRC), centre(window, top + 3, TierColumn::GOL));
    EXPECT_EQ(cell(window, top + 1, TierColumn::SRC), QStringLiteral("g%1").arg(top + 3));
}
