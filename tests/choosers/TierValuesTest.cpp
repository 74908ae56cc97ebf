/*
 * Table-driven checks of the string formats handled by ChooserText, FacialExpressionValue,
 * LimbsValue and ActionString. The rule for cutting a string into pieces comes first, because the
 * fields expected from the readers follow it: each separator cuts, so an empty field keeps its
 * place. Each format is then read, written and taken through both steps in a row. Where a value
 * does not survive that trip, the test pins down what is lost.
 */
#include "choosers/ActionString.h"
#include "choosers/ChooserText.h"
#include "choosers/FacialExpressionValue.h"
#include "choosers/LimbsValue.h"

#include <gtest/gtest.h>

namespace {
struct PieceCase
{
    const char *s;
    int n;
    const char *separator;
    const char *piece;
};

TEST(ChooserText, PiecesAreCutAtEveryOccurrence)
{
    // Pieces are numbered from 1; number 0 and numbers past the last piece give an empty string.
    // Two blanks in a row enclose an empty piece, so in "RL  NO" the text "NO" is piece 3. With
    // the separator "* *", the tail "c* **true*" is cut into "c" and "*true*": the marker keeps
    // its leading asterisk.
    const PieceCase cases[] = {
        { "RL UB NO", 1, " ", "RL" },
        { "RL UB NO", 2, " ", "UB" },
        { "RL UB NO", 3, " ", "NO" },
        { "RL  NO", 2, " ", "" },
        { "RL  NO", 3, " ", "NO" },
        { "RL", 1, " ", "RL" },
        { "RL", 2, " ", "" },
        { "", 1, " ", "" },
        { "", 1, ";", "" },
        { " RL ", 1, " ", "" },
        { "a* *b* *c* **true*", 3, "* *", "c" },
        { "a* *b* *c* **true*", 4, "* *", "*true*" },
        { "a* *b* *c", 3, "* *", "c" },
        { "a* ** *c", 2, "* *", "" },
        { "a* ** *c", 3, "* *", "c" },
        // Each search begins after the previous separator: "* * *" holds one.
        { "x* * *y", 2, "* *", " *y" },
        { "23:hamchest:extra", 2, ":", "hamchest" },
        { "23", 0, ":", "" },
        { "x", 0, ";", "" },
    };
    for (const PieceCase &c : cases) {
        EXPECT_EQ(
            ChooserText::Piece(QString::fromUtf8(c.s), c.n, QString::fromUtf8(c.separator)), QString::fromUtf8(c.piece))
            << c.s << " piece " << c.n;
    }
}

using Face = FacialExpressionValue::Codes;

TEST(FacialExpressionValue, ReadCutsAtEveryBlankAndKeepsFourFields)
{
    // Fields that are missing at the end read as empty, and anything after the fourth is dropped.
    // Only a blank cuts; a tab stays inside its code.
    const std::pair<QString, Face> cases[] = {
        { QString(), Face {} },
        { QStringLiteral("AD RB WB WR"), Face { "AD", "RB", "WB", "WR" } },
        { QStringLiteral("AD RB"), Face { "AD", "RB", "", "" } },
        { QStringLiteral("AD  CB "), Face { "AD", "", "CB", "" } },
        { QStringLiteral("   WR"), Face { "", "", "", "WR" } },
        { QStringLiteral("A B C D E F"), Face { "A", "B", "C", "D" } },
        { QStringLiteral("ad\tx RB"), Face { "ad\tx", "RB", "", "" } },
    };
    for (const auto &[value, codes] : cases)
        EXPECT_EQ(FacialExpressionValue::Read(value), codes) << value.toStdString();
}

TEST(FacialExpressionValue, WriteTrimsEachCodeAndAlwaysWritesThreeBlanks)
{
    // The three blanks are written even between empty codes, because a code is known only by its
    // place: "   WR" must read back as the fourth field.
    const std::pair<Face, QString> cases[] = {
        { Face {}, QStringLiteral("   ") },
        { Face { "AD", "", "", "" }, QStringLiteral("AD   ") },
        { Face { "", "", "", "WR" }, QStringLiteral("   WR") },
        { Face { " ad ", "\trb", "", "" }, QStringLiteral("ad rb  ") },
        { Face { "AD", "RB", "WB", "WR" }, QStringLiteral("AD RB WB WR") },
    };
    for (const auto &[codes, value] : cases)
        EXPECT_EQ(FacialExpressionValue::Write(codes), value) << value.toStdString();

    // Values with exactly three blanks come back unchanged. "AD  CB " is one of them, with its
    // second and fourth codes empty.
    for (const QString &value : { QStringLiteral("AD RB WB WR"), QStringLiteral("AD  CB "), QStringLiteral("   ") })
        EXPECT_EQ(FacialExpressionValue::Write(FacialExpressionValue::Read(value)), value);
    EXPECT_EQ(FacialExpressionValue::Write(FacialExpressionValue::Read(QStringLiteral("A B C D E"))),
        QStringLiteral("A B C D"));
}

TEST(FacialExpressionValue, ABlankInsideACodeMovesTheLaterCodesOn)
{
    // Writing trims only the ends of a code, so the blank in "A D" stays and the value has four
    // blanks instead of three. Reading cuts at each of them, which pushes "WR" into a fifth place,
    // where it is lost.
    const QString written = FacialExpressionValue::Write(Face { "A D", "RB", "WB", "WR" });
    EXPECT_EQ(written, QStringLiteral("A D RB WB WR"));
    EXPECT_EQ(FacialExpressionValue::Read(written), (Face { "A", "D", "RB", "WB" }));
}

using Limbs = LimbsValue::Codes;

TEST(LimbsValue, ReadCutsAtSingleBlanks)
{
    // Same cutting as for the facial codes, but with three fields: a fourth code is ignored.
    const std::pair<QString, Limbs> cases[] = {
        { QString(), Limbs {} },
        { QStringLiteral("RL UB NO"), Limbs { "RL", "UB", "NO" } },
        { QStringLiteral("RL  NO"), Limbs { "RL", "", "NO" } },
        { QStringLiteral("  NO"), Limbs { "", "", "NO" } },
        { QStringLiteral("RL"), Limbs { "RL", "", "" } },
        { QStringLiteral("RL UB NO XX"), Limbs { "RL", "UB", "NO" } },
    };
    for (const auto &[value, codes] : cases)
        EXPECT_EQ(LimbsValue::Read(value), codes) << value.toStdString();
}

TEST(LimbsValue, WriteKeepsThePlacesAndTakesWhiteSpaceOutOfCodes)
{
    // White space is removed from inside the codes as well as from their ends, so the two blanks
    // between the places are the only ones in the value.
    const std::pair<Limbs, QString> cases[] = {
        { Limbs {}, QStringLiteral("  ") },
        { Limbs { "RL", "", "" }, QStringLiteral("RL  ") },
        { Limbs { "", "", "NO" }, QStringLiteral("  NO") },
        { Limbs { " RL ", "UB\t", " NO" }, QStringLiteral("RL UB NO") },
        { Limbs { "rl", "xx", "" }, QStringLiteral("rl xx ") },
        // A blank inside a code would move the head code out of the value.
        { Limbs { "R L", "U B", "N\tO" }, QStringLiteral("RL UB NO") },
    };
    for (const auto &[codes, value] : cases)
        EXPECT_EQ(LimbsValue::Write(codes), value) << value.toStdString();

    // The codes return to their own places, but the blank inside "R L" is gone for good.
    const Limbs withBlanks { "R L", "UB", "NO" };
    EXPECT_EQ(LimbsValue::Read(LimbsValue::Write(withBlanks)), (Limbs { "RL", "UB", "NO" }));
    EXPECT_EQ(LimbsValue::Write(LimbsValue::Read(QStringLiteral("RL UB NO XX"))), QStringLiteral("RL UB NO"));
}

using Action = ActionString::Action;

TEST(ActionString, ReadTakesTheFieldsAndTheHideFlag)
{
    struct Case
    {
        QString value;
        Action url;
        Action slide;
    };
    // Each value is read both ways. ReadURL fills three text fields; ReadSlide fills two and
    // leaves the third empty. A slide value read as a URL therefore shows its marker as the third
    // field, as in "*false*". Reading trims nothing, so " a " keeps its blanks. The flag does not
    // depend on the number of fields: "*true*" alone sets it, while "true*" without the leading
    // asterisk does not.
    const Case cases[] = {
        { QString(), Action {}, Action {} },
        { QStringLiteral("http://a/b* *_blank* *Home* **true*"), Action { "http://a/b", "_blank", "Home", true },
            Action { "http://a/b", "_blank", "", true } },
        { QStringLiteral("s.ppt* *3* **false*"), Action { "s.ppt", "3", "*false*", false },
            Action { "s.ppt", "3", "", false } },
        { QStringLiteral("s.ppt* *3* **TRUE*"), Action { "s.ppt", "3", "*TRUE*", true },
            Action { "s.ppt", "3", "", true } },
        // Stored without a hide attribute: no marker, not hidden.
        { QStringLiteral(" a * * t * *l* *"), Action { " a ", " t ", "l", false }, Action { " a ", " t ", "", false } },
        { QStringLiteral("a* *t* *l* **yes*"), Action { "a", "t", "l", false }, Action { "a", "t", "", false } },
        // A separator inside a field moves the later fields on.
        { QStringLiteral("a* *b* *t* *l* **false*"), Action { "a", "b", "t", false }, Action { "a", "b", "", false } },
        { QStringLiteral("true*"), Action { "true*", "", "", false }, Action { "true*", "", "", false } },
        { QStringLiteral("*true*"), Action { "*true*", "", "", true }, Action { "*true*", "", "", true } },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ActionString::ReadURL(c.value), c.url) << c.value.toStdString();
        EXPECT_EQ(ActionString::ReadSlide(c.value), c.slide) << c.value.toStdString();
    }
}

TEST(ActionString, WriteHasEverySeparatorAndAMarker)
{
    // With all fields empty only the separators and the marker remain: three times "* *" for a
    // URL, twice for a slide, then "*false*".
    EXPECT_EQ(ActionString::WriteURL(Action {}), QStringLiteral("* ** ** **false*"));
    EXPECT_EQ(ActionString::WriteSlide(Action {}), QStringLiteral("* ** **false*"));
    EXPECT_EQ(ActionString::WriteURL(Action { " http://a b ", "\t_top ", " Go on ", true }),
        QStringLiteral("http://a b* *_top* *Go on* **true*"));
    // A slide action never writes a label.
    EXPECT_EQ(ActionString::WriteSlide(Action { "deck", "4", "label", true }), QStringLiteral("deck* *4* **true*"));
}

TEST(ActionString, WrittenValuesReadBackUnchanged)
{
    // Asterisks at the edge of a field survive, because a separator needs a blank between its two
    // asterisks. The second action is written as "*x* *y** **z** **false*"; the first separator
    // after "*x" leaves "y** **z** **false*", which is cut after "y*", and the rest after "*z*".
    // None of these fields has blanks at its ends, since writing would trim them.
    const Action urls[] = {
        Action { "http://x", "_self", "Label", true },
        Action { "*x", "y*", "*z*", false },
        Action { "", "", "", true },
        Action { "a b", "", "c", false },
    };
    for (const Action &action : urls)
        EXPECT_EQ(ActionString::ReadURL(ActionString::WriteURL(action)), action);
    // The label has to be empty here: a slide value does not carry one, so any other label would
    // not compare equal.
    const Action slide { "*deck*", "7*", "", true };
    EXPECT_EQ(ActionString::ReadSlide(ActionString::WriteSlide(slide)), slide);
    // Upper-case markers come back written in lower case.
    EXPECT_EQ(ActionString::WriteSlide(ActionString::ReadSlide(QStringLiteral("d* *t* **TRUE*"))),
        QStringLiteral("d* *t* **true*"));
}

} // namespace
