/*
 * Checks how the lines of a palette layout become buttons. The first line is the scale; each later
 * line holds a page, a left and a top offset and token names, parted by tabs. The tests pass text
 * through read(), which splits it at line ends for fromLines(), and compare the resulting window
 * size, buttons and captions. Captions need the HamNoSys token table, so SetUp loads it before
 * each test.
 */
#include "choosers/PaletteMap.h"
#include "notation/HamNoSysTokens.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {
class PaletteMapTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens()); }

    static PaletteMap read(const QString &text) { return PaletteMap::fromLines(text.split('\n')); }

    TestFolder folder { TestFolder::Contents::ProgramData };
};

TEST_F(PaletteMapTest, ScaleTwoScalesWindowOffsetsButtonAndText)
{
    const PaletteMap map = read(QStringLiteral("2\n3\t20\t10\thamfist"));
    EXPECT_EQ(map.size(), 2.0);
    // The unscaled window is 297 by 276, so scale 2 gives 594 by 552.
    EXPECT_EQ(map.windowWidth(), 594);
    EXPECT_EQ(map.windowHeight(), 552);
    ASSERT_EQ(map.buttons().size(), 1);
    const PaletteMap::Button &button = map.buttons().first();
    // Offsets are scaled but the margins of 10 and 30 are not: left is 10 + 2 * 20 = 50 and top is
    // 30 + 2 * 10 = 50. The button side of 20 becomes 40 and the text size of 16 becomes 32.
    EXPECT_EQ(button, (PaletteMap::Button { 3, 50, 50, 40, 40, 32, QStringLiteral("hamfist") }));
    EXPECT_EQ(PaletteMap::Caption(button.tokens), HamNoSysTokens::name2ham(QStringLiteral("hamfist")));
}

TEST_F(PaletteMapTest, ScaleLineOutOfRangeOrNoNumberGivesOne)
{
    // Both limits, 0.5 and 4, are still accepted. A value beyond them falls back to 1 and not to
    // the nearer limit. Halves round up: 297 * 0.5 = 148.5 gives 149, and 297 * 1.5 = 445.5 gives
    // 446.
    const std::tuple<QString, double, int, int> cases[] = {
        { QStringLiteral("4.0"), 4.0, 1188, 1104 },
        { QStringLiteral("0.5"), 0.5, 149, 138 },
        { QStringLiteral("4.5"), 1.0, 297, 276 },
        { QStringLiteral("0.4"), 1.0, 297, 276 },
        { QStringLiteral("-2"), 1.0, 297, 276 },
        { QStringLiteral("word"), 1.0, 297, 276 },
        { QString(), 1.0, 297, 276 },
        { QStringLiteral(" 1.5 "), 1.5, 446, 414 },
    };
    for (const auto &[line, size, width, height] : cases) {
        const PaletteMap map = read(line + QStringLiteral("\n1\t0\t0\thamfist"));
        EXPECT_EQ(map.size(), size) << line.toStdString();
        EXPECT_EQ(map.windowWidth(), width) << line.toStdString();
        EXPECT_EQ(map.windowHeight(), height) << line.toStdString();
        ASSERT_EQ(map.buttons().size(), 1);
        EXPECT_EQ(map.buttons().first().width, qRound(20 * size)) << line.toStdString();
    }
}

TEST_F(PaletteMapTest, EmptyFileLeavesSizeZeroAndNoButtons)
{
    const PaletteMap map = PaletteMap::fromLines({});
    // Size 0 tells a layout with no lines from one whose first line is blank, which gets size 1.
    // The window keeps its unscaled measures in both cases.
    EXPECT_EQ(map.size(), 0.0);
    EXPECT_EQ(map.windowWidth(), 297);
    EXPECT_EQ(map.windowHeight(), 276);
    EXPECT_TRUE(map.buttons().isEmpty());
}

TEST_F(PaletteMapTest, FirstLineIsAlwaysTheScale)
{
    const PaletteMap map = read(QStringLiteral("3\t20\t10\thamfist\n1\t0\t0\thamflathand"));
    ASSERT_EQ(map.buttons().size(), 1);
    EXPECT_EQ(map.buttons().first().tokens, QStringLiteral("hamflathand"));
}

TEST_F(PaletteMapTest, MissingAndWrongFieldsReadAsZero)
{
    // After the scale come a line with a page only, one with a word and an empty field as offsets,
    // and one that stops after the left offset. Fields after the token names are ignored, and a
    // line without tokens still makes a button.
    const PaletteMap map = read(QStringLiteral("1\n1\n2\tx\t\thamfist\textra\tfields\n6\t5"));
    ASSERT_EQ(map.buttons().size(), 3);
    EXPECT_EQ(map.buttons().at(0), (PaletteMap::Button { 1, 10, 30, 20, 20, 16, QString() }));
    EXPECT_TRUE(PaletteMap::Caption(map.buttons().at(0).tokens).isEmpty());
    EXPECT_EQ(map.buttons().at(1), (PaletteMap::Button { 2, 10, 30, 20, 20, 16, QStringLiteral("hamfist") }));
    EXPECT_EQ(map.buttons().at(2), (PaletteMap::Button { 6, 15, 30, 20, 20, 16, QString() }));
}

TEST_F(PaletteMapTest, LinesOffThePagesMakeNoButton)
{
    // Pages run from 1 to 6. The word "page" reads as 0 and is dropped like the 0 line, and so are
    // the blank lines, including the one after the last line end.
    const PaletteMap map
        = read(QStringLiteral("1\n1\t0\t0\thamfist\n7\t0\t0\thamfist\n0\t0\t0\thamfist\n\n-1\t2\t2\thamfist\n"
                              "page\t0\t0\thamfist\n2\t22\t0\thamflathand\n"));
    ASSERT_EQ(map.buttons().size(), 2);
    EXPECT_EQ(map.buttons().at(0).page, 1);
    EXPECT_EQ(map.buttons().at(1), (PaletteMap::Button { 2, 32, 30, 20, 20, 16, QStringLiteral("hamflathand") }));
}

// A page is a whole number: the fraction is cut off, never rounded.
TEST_F(PaletteMapTest, AFractionalPageIsCut)
{
    // Rounding would turn 6.6 into page 7 and lose the button, and would turn 0.6 into page 1 and
    // add one.
    const PaletteMap map = read(QStringLiteral("1\n2.7\t0\t0\thamfist\n6.6\t0\t0\thamfist\n0.6\t0\t0\thamfist\n"));
    ASSERT_EQ(map.buttons().size(), 2);
    EXPECT_EQ(map.buttons().at(0).page, 2);
    EXPECT_EQ(map.buttons().at(1).page, 6);
}

TEST_F(PaletteMapTest, CaptionsJoinTheCharactersOfKnownNames)
{
    const QString two = HamNoSysTokens::name2ham(QStringLiteral("hamfist"))
        + HamNoSysTokens::name2ham(QStringLiteral("hamthumbacrossmod"));
    EXPECT_EQ(PaletteMap::Caption(QStringLiteral("hamfist,hamthumbacrossmod")), two);
    EXPECT_EQ(PaletteMap::Caption(QStringLiteral("hamfist, hamthumbacrossmod")), two);
    EXPECT_EQ(PaletteMap::Caption(QStringLiteral("hamfist,nosuchtoken,hamthumbacrossmod")), two);
    EXPECT_TRUE(PaletteMap::Caption(QStringLiteral("nosuchtoken")).isEmpty());
    // The help tag keeps the text as written.
    const PaletteMap map = read(QStringLiteral("1\n1\t0\t0\thamfist, hamthumbacrossmod"));
    EXPECT_EQ(map.buttons().first().tokens, QStringLiteral("hamfist, hamthumbacrossmod"));
}

TEST_F(PaletteMapTest, AbsurdOffsetsStayWholeNumbers)
{
    const PaletteMap map = read(QStringLiteral("4\n1\t1e300\t-1e300\thamfist\n1\tinf\tnan\thamfist"));
    ASSERT_EQ(map.buttons().size(), 2);
    // The limit of 1000000 applies after scaling, or scale 4 would give four times as much; the
    // margin is added last. Infinity is not held to the limit but reads as 0, as does "nan".
    EXPECT_EQ(map.buttons().at(0).left, 10 + 1000000);
    EXPECT_EQ(map.buttons().at(0).top, 30 - 1000000);
    EXPECT_EQ(map.buttons().at(1).left, 10);
    EXPECT_EQ(map.buttons().at(1).top, 30);
}
} // namespace
