#include "choosers/LocationCode.h"
#include "choosers/SrcGolCode.h"

#include <gtest/gtest.h>

namespace {
// The canvases at the size the windows lay them out.
const QSize signingSpace(193, 107);
const QSize heights(152, 157);
const QString previous = QStringLiteral("prev");
} // namespace

TEST(SrcGolCode, ReleasesGiveCodes)
{
    const struct
    {
        int x, y;
        const char *code;
    } cases[] = {
        { 96, 80, "1" },
        { 99, 82, "1" },
        { 93, 78, "1" },
        { 99, 83, "2" },
        { 100, 80, "2" },
        { 96, 0, "2" },
        { 102, 50, "2" },
        { 90, 50, "2" },
        { 103, 50, "3" },
        { 89, 50, "3c" },
        // The middle of the drawn dot of "1" lies outside the disc.
        { 101, 85, "2" },
        // Outside the canvas by the same rules.
        { 5000, 50, "3" },
        { -300, 500, "3c" },
        { 96, -40, "2" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(SrcGolCode::codeAt({ c.x, c.y }, signingSpace), QString::fromUtf8(c.code)) << c.x << "," << c.y;
}

TEST(SrcGolCode, DotsSitAtTheirCorners)
{
    const struct
    {
        const char *code;
        int x, y;
    } cases[] = {
        { "1", 96, 80 },
        { "2", 96, 5 },
        { "3", 154, 21 },
        { "3c", 39, 21 },
        // Any other text shows where "3c" does.
        { "3C", 39, 21 },
        { "left", 39, 21 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(SrcGolCode::dotCorner(QString::fromUtf8(c.code), signingSpace), QPoint(c.x, c.y)) << c.code;
    EXPECT_EQ(QString::fromLatin1(SrcGolCode::DefaultCode), QStringLiteral("1"));
}

TEST(LocationCode, SpaceReleasesGiveDigits)
{
    const struct
    {
        int x, y;
        const char *location; // "prev": the previous value is kept
    } cases[] = {
        // Centre column, X 87..105.
        { 96, 56, "13" },
        { 87, 106, "13" },
        { 105, 60, "13" },
        { 96, 54, "23" },
        { 96, 23, "23" },
        { 96, 21, "33" },
        { 96, -3, "33" },
        // The gaps of the centre column keep the previous value.
        { 96, 55, "prev" },
        { 96, 22, "prev" },
        { 96, -4, "prev" },
        { 100, -50, "prev" },
        // Bottom row, Y >= 56.
        { 68, 60, "12" },
        { 86, 60, "12" },
        { 107, 60, "14" },
        { 125, 60, "14" },
        { 45, 60, "11" },
        { 63, 60, "11" },
        { 126, 60, "15" },
        { 139, 60, "15" },
        { 38, 60, "21" },
        { 144, 60, "25" },
        { 159, 60, "25" },
        { 160, 60, "35" },
        { 163, 60, "35" },
        // Of two overlapping zones the later one wins.
        { 142, 60, "25" },
        { 20, 60, "31" },
        { 15, 60, "31" },
        { 162, 60, "35" },
        { -4, 60, "31" },
        { 188, 60, "35" },
        // Between the zones nothing changes.
        { 64, 60, "prev" },
        { 67, 60, "prev" },
        { 106, 60, "prev" },
        { -5, 60, "prev" },
        { 189, 60, "prev" },
        // Below the canvas a zone still counts.
        { 77, 500, "12" },
        // Upper area, Y <= 55: boxes, the first one wins.
        { 45, 43, "22" },
        { 145, 43, "24" },
        { 35, 42, "22" },
        { 30, 30, "32" },
        { 160, 30, "34" },
        { 54, 44, "22" },
        { 20, 10, "prev" },
        { 80, 30, "prev" },
        // On the lower half of the drawn dot of "22" the bottom row comes first.
        { 58, 58, "11" },
    };
    for (const auto &c : cases) {
        const QString expected = QString::fromUtf8(c.location);
        EXPECT_EQ(LocationCode::locationAt({ c.x, c.y }, signingSpace, previous), expected) << c.x << "," << c.y;
    }
}

TEST(LocationCode, SpaceDotsSitAtTheirCorners)
{
    const struct
    {
        const char *location;
        int x, y;
    } cases[] = {
        { "13", 96, 70 },
        { "23", 96, 37 },
        { "33", 96, 11 },
        { "12", 77, 70 },
        { "14", 116, 70 },
        { "22", 54, 51 },
        { "24", 135, 51 },
        { "32", 35, 35 },
        { "34", 154, 35 },
        { "11", 54, 80 },
        { "15", 135, 80 },
        { "21", 29, 75 },
        { "25", 154, 75 },
        { "31", 10, 70 },
        { "35", 174, 70 },
        // Texts outside the table.
        { "3", 96, 0 },
        { "43", 96, 0 },
        { "41", 0, 0 },
        { "26", 0, 0 },
        { "", 0, 0 },
        { "hamchest", 0, 0 },
        { "23abc", 96, 37 },
        { "23.9", 96, 37 },
        { "-23", 0, 0 },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(LocationCode::locationDotCorner(QString::fromUtf8(c.location), signingSpace), QPoint(c.x, c.y))
            << c.location;
    }
}

TEST(LocationCode, HeightBands)
{
    const struct
    {
        int y;
        const char *height;
    } cases[] = {
        { -20, "hamheadtop" },
        { 0, "hamheadtop" },
        { 23, "hamheadtop" },
        { 24, "hamhead" },
        { 50, "hamhead" },
        { 51, "hamneck" },
        { 69, "hamneck" },
        { 70, "hamshoulders" },
        { 87, "hamshoulders" },
        { 88, "hamchest" },
        { 109, "hamchest" },
        { 110, "hamstomach" },
        { 130, "hamstomach" },
        { 131, "hambelowstomach" },
        { 400, "hambelowstomach" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(LocationCode::heightAt(c.y, heights.height(), previous), QString::fromUtf8(c.height)) << c.y;

    // A release exactly on a border lies in no band.
    EXPECT_EQ(LocationCode::heightAt(15, 100, previous), previous);
    EXPECT_EQ(LocationCode::heightAt(70, 100, previous), previous);
    EXPECT_EQ(LocationCode::heightAt(83, 100, previous), previous);
    EXPECT_EQ(LocationCode::heightAt(84, 100, previous), QStringLiteral("hambelowstomach"));
}

TEST(LocationCode, HeightDotsSitAtTheirCorners)
{
    const struct
    {
        const char *height;
        int y;
    } cases[] = {
        { "hamheadtop", 9 },
        { "hamhead", 31 },
        { "hamneck", 55 },
        { "hamshoulders", 74 },
        { "hamchest", 94 },
        { "HamChest", 94 },
        { "hamstomach", 116 },
        { "hambelowstomach", 137 },
        { "hamchin", 0 },
        { "", 0 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(LocationCode::heightDotCorner(QString::fromUtf8(c.height), heights), QPoint(106, c.y)) << c.height;
}
