/*
 * Checks three small string formats: mouth values with a gesture code in brackets, description
 * pairs divided by a semicolon, and location codes divided by a colon. Each test takes strings
 * apart with a table of cases and then builds some, reading them back where the trip matters. The
 * tables mostly hold the edge cases: empty input, a missing separator, and more separators than
 * the format needs.
 */
#include "choosers/DescriptionPair.h"
#include "choosers/LocationCode.h"
#include "choosers/MouthValue.h"

#include <gtest/gtest.h>

TEST(MouthValue, KindsAndGestureCodes)
{
    using MouthValue::Kind;
    // The closing bracket is not required: "[C01" still gives "C01". A blank before the bracket
    // makes the value a picture, and anything that is not a gesture has an empty code.
    const struct
    {
        const char *value;
        Kind kind;
        const char *code;
    } cases[] = {
        { "", Kind::Empty, "" },
        { "[J01]", Kind::Gesture, "J01" },
        // Only the bracket at the start counts; what follows the code is not read.
        { "[L23]x", Kind::Gesture, "L23" },
        { "[C01", Kind::Gesture, "C01" },
        { "hal@U", Kind::Picture, "" },
        { " [J01]", Kind::Picture, "" },
    };
    for (const auto &c : cases) {
        const QString value = QString::fromUtf8(c.value);
        EXPECT_EQ(MouthValue::kind(value), c.kind) << c.value;
        EXPECT_EQ(MouthValue::gestureCode(value), QString::fromUtf8(c.code)) << c.value;
    }
    // The letter case of the code is kept when the brackets are added.
    EXPECT_EQ(MouthValue::fromGestureCode(QStringLiteral("j02")), QStringLiteral("[j02]"));
    EXPECT_EQ(MouthValue::gestureCode(MouthValue::fromGestureCode(QStringLiteral("T04"))), QStringLiteral("T04"));
}

TEST(DescriptionPair, ReadsAtTheFirstSemicolonOnly)
{
    // "HOUSE;" and "HOUSE" give the same two parts, so the parts alone do not tell whether a
    // semicolon was there. Blanks around the parts are kept.
    const struct
    {
        const char *pair;
        const char *part1;
        const char *part2;
    } cases[] = {
        { "$PROD:car;moves fast", "$PROD:car", "moves fast" },
        { "HOUSE;", "HOUSE", "" },
        { "HOUSE", "HOUSE", "" },
        { ";a description", "", "a description" },
        { "", "", "" },
        // The description keeps its own semicolons and line ends.
        { "GO;first; second;", "GO", "first; second;" },
        { "GO;line one\rline two\n", "GO", "line one\rline two\n" },
        { " name ; text ", " name ", " text " },
    };
    for (const auto &c : cases) {
        const QString pair = QString::fromUtf8(c.pair);
        EXPECT_EQ(DescriptionPair::part1(pair), QString::fromUtf8(c.part1)) << c.pair;
        EXPECT_EQ(DescriptionPair::part2(pair), QString::fromUtf8(c.part2)) << c.pair;
    }
}

TEST(DescriptionPair, ProductiveNamesAndJoining)
{
    // The prefix counts only at the very start and with its colon, in any letter case; the rest is
    // returned as spelt, further colons included. An empty result stands both for "$PROD:" without
    // a name and for a gloss that has no such prefix.
    const struct
    {
        const char *gloss;
        const char *name;
    } cases[] = {
        { "$PROD:car", "car" },
        { "$prod:Car park", "Car park" },
        { "$PROD:", "" },
        { "$PROD", "" },
        { "HOUSE", "" },
        { " $PROD:car", "" },
        { "$PROD:a:b", "a:b" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(DescriptionPair::productiveName(QString::fromUtf8(c.gloss)), QString::fromUtf8(c.name)) << c.gloss;

    // The semicolon is written even between empty parts. Reading back works although the
    // description has a semicolon of its own, because only the first one cuts; a semicolon in the
    // first part would move the cut.
    EXPECT_EQ(DescriptionPair::join(QString(), QString()), QStringLiteral(";"));
    const QString pair = DescriptionPair::join(QStringLiteral("car"), QStringLiteral("fast; red\nold"));
    EXPECT_EQ(pair, QStringLiteral("car;fast; red\nold"));
    EXPECT_EQ(DescriptionPair::part1(pair), QStringLiteral("car"));
    EXPECT_EQ(DescriptionPair::part2(pair), QStringLiteral("fast; red\nold"));
}

TEST(LocationCode, SplitsAndJoinsAtTheColon)
{
    // Here every colon cuts and the third piece is lost, whereas the second part of a description
    // pair keeps its further semicolons.
    const struct
    {
        const char *code;
        const char *location;
        const char *height;
    } cases[] = {
        { "23:hamchest", "23", "hamchest" },
        { "", "", "" },
        { ":", "", "" },
        { "23", "23", "" },
        { ":hamhead", "", "hamhead" },
        // A third piece is dropped.
        { "13:hamneck:extra", "13", "hamneck" },
        { "3:hamchest", "3", "hamchest" },
    };
    for (const auto &c : cases) {
        const LocationCode::Parts parts = LocationCode::split(QString::fromUtf8(c.code));
        EXPECT_EQ(parts.location, QString::fromUtf8(c.location)) << c.code;
        EXPECT_EQ(parts.height, QString::fromUtf8(c.height)) << c.code;
    }
    // The colon stays when a part is empty, so "23:" splits again into "23" and an empty height.
    EXPECT_EQ(LocationCode::join(QString(), QString()), QStringLiteral(":"));
    EXPECT_EQ(LocationCode::join(QStringLiteral("23"), QString()), QStringLiteral("23:"));
    EXPECT_EQ(LocationCode::join(QStringLiteral("35"), QStringLiteral("hamhead")), QStringLiteral("35:hamhead"));
}
