/*
 * Pins the code tables of the limbs and facial expression choosers: their codes, the order of
 * these, and the separators between code and description. Two tests reduce the items to codes with
 * ChooserText::ItemCode and compare them as one joined string. The other two compare items as
 * written, because blanks and tabs are not used uniformly across the tables.
 */
#include "choosers/ChooserText.h"
#include "choosers/FacialExpressionCodes.h"
#include "choosers/LimbsCodes.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {
// Keeps the order of the items, so a missing, added or swapped item changes the joined string that
// the tests compare.
QStringList codes(const QStringList &items)
{
    QStringList result;
    for (const QString &item : items)
        result.append(ChooserText::ItemCode(item));
    return result;
}

// A code is unique only within its table: SR, for example, stands in both Shoulders and Head.
// Looking up a code therefore needs the table as well.
TEST(CodeTables, LimbsCodesInTheirOrder)
{
    EXPECT_EQ(codes(LimbsCodes::Body()).join(' '), QStringLiteral("RL RR TL TR TF TB SI HE ST RD"));
    EXPECT_EQ(codes(LimbsCodes::Shoulders()).join(' '), QStringLiteral("UL UR UB HL HR HB SL SR SB"));
    EXPECT_EQ(codes(LimbsCodes::Head()).join(' '), QStringLiteral("NO SH SR SL TR TL NF NB PF PB LI NU ND"));
}

TEST(CodeTables, LimbsItemsAreWrittenAsTheMenusShowThem)
{
    EXPECT_EQ(
        LimbsCodes::Body().at(6), QStringLiteral("SI sigh (deep in- and exhalation visibly moving chest) (dynamic)"));
    EXPECT_EQ(LimbsCodes::Shoulders().at(8), QStringLiteral("SB both shoulders shrugging (up & down) (dynamic)"));
    EXPECT_EQ(LimbsCodes::Head().at(10), QStringLiteral("LI head movement linked to (dynamic) eye gaze (dynamic)"));
    // Only the last two head items have tabs for separators.
    EXPECT_EQ(LimbsCodes::Head().at(11), QStringLiteral("NU\tone single upward head nod\t(dynamic)"));
    EXPECT_EQ(LimbsCodes::Head().at(12), QStringLiteral("ND\tone single downward head nod\t(dynamic)"));
    for (const QStringList *table : { &LimbsCodes::Body(), &LimbsCodes::Shoulders() }) {
        for (const QString &item : *table)
            EXPECT_FALSE(item.contains('\t')) << item.toStdString();
    }
    // Index 2 is the character right after the two-letter code. The bound 11 stops before NU and
    // ND, which stand at 11 and 12.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(LimbsCodes::Head().at(i).at(2), QLatin1Char(' '));
}

TEST(CodeTables, FacialExpressionCodesInTheirOrder)
{
    EXPECT_EQ(
        codes(FacialExpressionCodes::Gaze()).join(' '), QStringLiteral("AD FR HD HI HC UP DN LE RI NO RO LU RU LD RD"));
    EXPECT_EQ(codes(FacialExpressionCodes::Brows()).join(' '), QStringLiteral("RB RR RL FU"));
    EXPECT_EQ(codes(FacialExpressionCodes::Lids()).join(' '), QStringLiteral("WB WR WL SB SR SL CB CR CL TB TR TL BB"));
    EXPECT_EQ(codes(FacialExpressionCodes::Nose()).join(' '), QStringLiteral("WR TW WI"));
}

TEST(CodeTables, FacialExpressionSeparatorsAsEntered)
{
    // HD and HI have a blank after the tab, HC has one before it. ItemCode drops that blank as
    // well, since the joined codes above read "HC UP" with a single space.
    const QStringList &gaze = FacialExpressionCodes::Gaze();
    EXPECT_EQ(gaze.at(2), QStringLiteral("HD\t towards the signer\u2019s own hands (handconstellation) (static)"));
    EXPECT_EQ(gaze.at(3), QStringLiteral("HI\t towards the signer\u2019s own dominant hand (static)"));
    EXPECT_EQ(gaze.at(4), QStringLiteral("HC \ttowards the signer\u2019s own non-dominant hand (static)"));
    EXPECT_EQ(gaze.at(5), QStringLiteral("UP\tup(static)"));
    EXPECT_EQ(gaze.at(9), QStringLiteral("NO\tno target, unfocussed(static)"));
    // Items 11 to 14 are LU, RU, LD and RD, which have a blank and no tab after the code.
    for (int i = 11; i < 15; ++i)
        EXPECT_EQ(gaze.at(i).mid(2, 1), QStringLiteral(" ")) << gaze.at(i).toStdString();
    EXPECT_EQ(gaze.at(14), QStringLiteral("RD right down (static)"));
    // Everything else is code, one tab, description.
    const QRegularExpression tabbed(QStringLiteral("^[A-Z]{2}\\t[^\\t ][^\\t]*$"));
    // The pattern wants a character other than a blank or tab right after the tab, so "WR\t x"
    // would fail, and so would a second tab later on.
    for (const QStringList *table :
        { &FacialExpressionCodes::Brows(), &FacialExpressionCodes::Lids(), &FacialExpressionCodes::Nose() }) {
        for (const QString &item : *table)
            EXPECT_TRUE(tabbed.match(item).hasMatch()) << item.toStdString();
    }
    EXPECT_EQ(
        FacialExpressionCodes::Lids().at(12), QStringLiteral("BB\teye blink (at the very end of a sign) (dynamic)"));
    EXPECT_EQ(FacialExpressionCodes::Brows().at(3), QStringLiteral("FU\teye brows furrowed (static)"));
}
} // namespace
