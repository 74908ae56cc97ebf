// Appending chosen and produced signs to an utterance: what goes into the
// XML, into the new table row, which tiers are locked, and the document row
// refreshed after each sign.

#include "PlainUtterance.h"

#include "notation/FingerSpelling.h"
#include "notation/HamNoSysTokens.h"
#include "notation/NewNumbers.h"
#include "platform/windows/RecordingPrompter.h"
#include "signentry/SignAppending.h"
#include "support/QtPrinters.h"
#include "support/TestFolder.h"
#include "xml/MyXMLContainer.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {
// Turns comma-separated token names into HamNoSys characters. The tests need both forms, because
// the XML tiers hold token names while the table cells hold characters.
QString ham(const QString &tokens)
{
    return HamNoSysTokens::Tokens2Ham(tokens);
}

// Each test gets a new fixture object, so sign numbers, rows and counters start from nothing every
// time.
class SignAppendingTest : public testing::Test
{
protected:
    // The symbol table has to be loaded before ham() or the append functions convert a notation. A
    // failed assertion here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens()); }

    // src, gol, loc and hand `editable` of sign n.
    QStringList locks(int n) const
    {
        QStringList result;
        for (const char *tier : { "src", "gol", "loc", "hand" })
            result.append(utterance.tierAttribute(n, QString::fromLatin1(tier), QStringLiteral("editable")));
        return result;
    }

    // Records what would have been shown to the user. Tests that expect a silent run check that
    // its event list is empty.
    RecordingPrompter prompter;
    PlainUtterance utterance;
};
} // namespace

TEST_F(SignAppendingTest, LexiconSignKeepsItsNotationAsTheLexiconHoldsIt)
{
    // An earlier sign and row are put in first, so the appended sign has to land at sign 2 and row
    // 1. Code that wrote to a fixed first position would fail here.
    utterance.AddNewSignToXML(QStringLiteral("FIRST"), QStringLiteral("1"));
    utterance.appendRow(QStringLiteral("FIRST"));
    // "hamunknown" is no token of the symbol table: it is stored all the same.
    SignAppending::appendLexiconSign(utterance,
        { QStringLiteral("HOUSE"), QStringLiteral("hamflathand,hamunknown,hamextfingeru"), QStringLiteral("haus"),
            QStringLiteral("0"), QStringLiteral("true"), QString(), QStringLiteral("42") });
    EXPECT_EQ(utterance.signCount(), 2);
    EXPECT_EQ(utterance.signAttribute(2, QStringLiteral("gloss")), QStringLiteral("HOUSE"));
    EXPECT_EQ(utterance.signAttribute(2, QStringLiteral("signid")), QStringLiteral("42"));
    // The unknown token survives in the XML, which shows that the notation was not turned into
    // characters and back on its way there.
    EXPECT_EQ(utterance.tier(2, QStringLiteral("hamnosys")), QStringLiteral("hamflathand,hamunknown,hamextfingeru"));
    EXPECT_EQ(utterance.tier(2, QStringLiteral("mouth")), QStringLiteral("haus"));
    // The permission values become locks: "0" gives "false", "true" gives "true" and the empty
    // text gives "false". The hand tier gets no editable attribute from a lexicon sign.
    EXPECT_EQ(locks(2), QStringList({ "false", "true", "false", "<none>" }));

    ASSERT_EQ(utterance.rows.size(), 2);
    const auto &cells = utterance.rows.at(1).cells;
    EXPECT_EQ(cells[0], QStringLiteral("HOUSE"));
    EXPECT_EQ(cells[1], QStringLiteral("haus"));
    // The cell is shown in characters, and a token without a symbol has none, so hamunknown drops
    // out here although the tier keeps it.
    EXPECT_EQ(cells[8], ham(QStringLiteral("hamflathand,hamextfingeru")));
    EXPECT_EQ(utterance.documentRefreshes, 1);
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST_F(SignAppendingTest, ProducedSignsCarryTheirGlossCodesAndLocks)
{
    // A form is handed over as characters, unlike the lexicon notation above, and has to come back
    // as token names in the tier.
    const QString form = ham(QStringLiteral("hamfist,hamextfingeru,hampalmd"));
    SignAppending::appendFormSign(utterance, form);
    SignAppending::appendAlphaSign(utterance, QStringLiteral("H-I"));
    // The typed text and its numeric value are passed separately. The gloss is built from the text
    // and the notation from the value 12.
    SignAppending::appendNumberSign(utterance, QStringLiteral("12abc"), 12, QString());

    EXPECT_EQ(utterance.signAttribute(1, QStringLiteral("gloss")), QStringLiteral("$PROD"));
    EXPECT_EQ(utterance.tier(1, QStringLiteral("hamnosys")), QStringLiteral("hamfist,hamextfingeru,hampalmd"));
    // A produced form locks all four tiers, including loc, which the spelled word and the number
    // leave without the attribute.
    EXPECT_EQ(locks(1), QStringList({ "false", "false", "false", "false" }));
    EXPECT_EQ(utterance.rows.at(0).cells[8], form);

    // The expected notation is computed with the same function the append uses, so this test
    // checks that it is passed on and not what it contains. The check for emptiness keeps two
    // empty strings from counting as a match.
    const QString alpha = FingerSpelling::ComputeAlpha(QStringLiteral("H-I"));
    ASSERT_FALSE(alpha.isEmpty());
    EXPECT_EQ(utterance.signAttribute(2, QStringLiteral("gloss")), QStringLiteral("$ALPHA:H-I"));
    EXPECT_EQ(utterance.tier(2, QStringLiteral("hamnosys")), alpha);
    // The location of a spelled word and of a number stays free.
    EXPECT_EQ(locks(2), QStringList({ "false", "false", "<none>", "false" }));
    EXPECT_EQ(utterance.rows.at(1).cells[8], ham(alpha));

    // With no measure the gloss still ends in its second colon.
    EXPECT_EQ(utterance.signAttribute(3, QStringLiteral("gloss")), QStringLiteral("$NUM:12abc:"));
    EXPECT_EQ(utterance.tier(3, QStringLiteral("hamnosys")), NewNumbers::ComputeNumberIncorporationHNS(12, QString()));
    EXPECT_EQ(locks(3), QStringList({ "false", "false", "<none>", "false" }));

    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(utterance.signAttribute(n, QStringLiteral("signid")), QString()) << n;
    EXPECT_EQ(utterance.documentRefreshes, 3);
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST_F(SignAppendingTest, NumberWithAMeasureIsIncorporatedAndGetsItsMouthing)
{
    SignAppending::appendNumberSign(utterance, QStringLiteral("3"), 3, QStringLiteral("o'clock"));
    const QString tokens = NewNumbers::ComputeNumberIncorporationHNS(3, QStringLiteral("o'clock"));
    // GetMouth takes no argument saying which number it is asked about, so it is read before the
    // next computation, the one without a measure, is made.
    const QString mouth = NewNumbers::GetMouth();
    ASSERT_FALSE(tokens.isEmpty());
    // Shows that the measure changes the notation. Without this, a measure that was ignored would
    // still pass the comparisons below.
    EXPECT_NE(tokens, NewNumbers::ComputeNumberIncorporationHNS(3, QString()));
    EXPECT_EQ(utterance.signAttribute(1, QStringLiteral("gloss")), QStringLiteral("$NUM:3:o'clock"));
    EXPECT_EQ(utterance.tier(1, QStringLiteral("hamnosys")), tokens);
    EXPECT_EQ(utterance.tier(1, QStringLiteral("mouth")), mouth);
    // The mouthing goes to the tier and to cell 1, as the notation goes to the tier and to cell 8.
    EXPECT_EQ(utterance.rows.at(0).cells[1], mouth);
    EXPECT_EQ(utterance.rows.at(0).cells[8], ham(tokens));
}

TEST_F(SignAppendingTest, AMissingAlphabetFileIsReportedAndTheSignStillAppended)
{
    // The folder object has to live until the append is done, since it supplies the place where
    // the alphabet file is looked for and not found.
    TestFolder folder; // no manual alphabet in it
    SignAppending::appendAlphaSign(utterance, QStringLiteral("A-B"));
    // The whole message list is compared, so a second message for the same missing file would fail
    // the test too.
    EXPECT_EQ(
        prompter.messages(), QStringList({ QStringLiteral("File \"FingerSpelling.txt\" for English (UK)not found.") }));
    EXPECT_EQ(utterance.signAttribute(1, QStringLiteral("gloss")), QStringLiteral("$ALPHA:A-B"));
    // The gloss is written although no notation could be worked out, and the notation tier simply
    // stays empty.
    EXPECT_EQ(utterance.tier(1, QStringLiteral("hamnosys")), QString());
}

TEST_F(SignAppendingTest, MarkSignIsCopiedTierByTierAsTheMarkHoldsIt)
{
    // The loc tier is a token string stored unchanged; a token the table
    // does not know stays in hamnosys and hand too. Entities are decoded once.
    MyXMLContainer marks(
        QStringLiteral("<signedtext><utterance spoken=\"m\">"
                       "<sign gloss=\"$PROD\" signID=\"7\" holdover=\"true\">"
                       "<hamnosys manual=\"true\">hamfist,hamnotatoken,hampalmd</hamnosys>"
                       "<mouth>a&amp;b</mouth><src editable=\"false\">1</src><gol>3c</gol>"
                       "<loc editable=\"true\">hamchest,hamlrat</loc><hand editable=\"false\">hamflathand</hand>"
                       "<limbs><body>TF</body><shoulders>UB</shoulders><head>NO</head></limbs>"
                       "<facialexpression>AD RB WB </facialexpression><url><address>x</address></url>"
                       "</sign></utterance></signedtext>"),
        false);
    // Elements are counted from 1: the first child of signedtext is the utterance, and its first
    // child is the sign to copy.
    const auto mark = marks.GetElement(QStringLiteral("signedtext"))->GetElement(1);
    SignAppending::appendMarkSign(utterance, *mark->GetElement(1));

    ASSERT_EQ(utterance.signCount(), 1);
    EXPECT_EQ(utterance.signAttribute(1, QStringLiteral("gloss")), QStringLiteral("$PROD"));
    // The mark spells its key signID, while the utterance stores it as signid.
    EXPECT_EQ(utterance.signAttribute(1, QStringLiteral("signid")), QStringLiteral("7"));
    // The copy takes over the gloss and the key of the sign. Other attributes, such as holdover
    // here and manual on the hamnosys tier, stay behind.
    EXPECT_EQ(utterance.signAttribute(1, QStringLiteral("holdover")), QStringLiteral("<none>"));
    EXPECT_EQ(utterance.tier(1, QStringLiteral("hamnosys")), QStringLiteral("hamfist,hamnotatoken,hampalmd"));
    EXPECT_EQ(
        utterance.tierAttribute(1, QStringLiteral("hamnosys"), QStringLiteral("manual")), QStringLiteral("<none>"));
    EXPECT_EQ(utterance.tier(1, QStringLiteral("mouth")), QStringLiteral("a&b"));
    EXPECT_EQ(utterance.tier(1, QStringLiteral("src")), QStringLiteral("1"));
    EXPECT_EQ(utterance.tier(1, QStringLiteral("gol")), QStringLiteral("3c"));
    EXPECT_EQ(utterance.tier(1, QStringLiteral("loc")), QStringLiteral("hamchest,hamlrat"));
    EXPECT_EQ(utterance.tier(1, QStringLiteral("hand")), QStringLiteral("hamflathand"));
    // The three children of limbs are read as one text and split again on writing, so the parts
    // end up in the same order.
    EXPECT_EQ(utterance.tier(1, QStringLiteral("limbs")), QStringLiteral("TF UB NO"));
    // The trailing space is part of the expected value, in the tier and in cell 7: the text is not
    // trimmed on the way.
    EXPECT_EQ(utterance.tier(1, QStringLiteral("facialexpression")), QStringLiteral("AD RB WB "));
    // A tier outside the known set is not carried over.
    EXPECT_EQ(utterance.tier(1, QStringLiteral("url")), QString());
    // The gol tier has no editable attribute in the mark, so none is made up for it. The other
    // three keep their own value, whether true or false.
    EXPECT_EQ(locks(1), QStringList({ "false", "<none>", "true", "false" }));

    const auto &cells = utterance.rows.at(0).cells;
    EXPECT_EQ(cells[0], QStringLiteral("$PROD"));
    EXPECT_EQ(cells[1], QStringLiteral("a&b"));
    EXPECT_EQ(cells[2], QStringLiteral("1"));
    EXPECT_EQ(cells[3], QStringLiteral("3c"));
    // The loc tier holds token names in the XML, but its cell shows characters, as do the cells
    // for hand and hamnosys.
    EXPECT_EQ(cells[4], ham(QStringLiteral("hamchest,hamlrat")));
    EXPECT_EQ(cells[5], ham(QStringLiteral("hamflathand")));
    EXPECT_EQ(cells[6], QStringLiteral("TF UB NO"));
    EXPECT_EQ(cells[7], QStringLiteral("AD RB WB "));
    // The expected text leaves out hamnotatoken, which has no symbol to show, while the tier above
    // still holds it.
    EXPECT_EQ(cells[8], ham(QStringLiteral("hamfist,hampalmd")));
    EXPECT_EQ(utterance.documentRefreshes, 1);
}

// Only src, gol, loc and hand lock: an `editable` on any other tier of the
// mark stays behind.
TEST_F(SignAppendingTest, MarkSignCopiesLocksOfTheLockableTiersOnly)
{
    MyXMLContainer marks(
        QStringLiteral("<signedtext><utterance spoken=\"m\"><sign gloss=\"X\">"
                       "<hamnosys editable=\"false\">hamfist</hamnosys><mouth editable=\"false\">m</mouth>"
                       "<src editable=\"false\"/><gol editable=\"true\"/><loc editable=\"false\"/>"
                       "<hand editable=\"true\"/><limbs editable=\"false\"><body>TF</body></limbs>"
                       "<facialexpression editable=\"false\">AD</facialexpression>"
                       "</sign></utterance></signedtext>"),
        false);
    const auto mark = marks.GetElement(QStringLiteral("signedtext"))->GetElement(1);
    SignAppending::appendMarkSign(utterance, *mark->GetElement(1));
    ASSERT_EQ(utterance.signCount(), 1);
    QStringList copied;
    for (const char *tier : { "hamnosys", "mouth", "src", "gol", "loc", "hand", "limbs", "facialexpression" })
        copied.append(utterance.tierAttribute(1, QString::fromLatin1(tier), QStringLiteral("editable")));
    EXPECT_EQ(copied, QStringList({ "<none>", "<none>", "false", "true", "false", "true", "<none>", "<none>" }));
    // The texts of these tiers arrive although their locks do not, so the missing attribute is not
    // the result of a skipped tier.
    EXPECT_EQ(utterance.tier(1, QStringLiteral("hamnosys")), QStringLiteral("hamfist"));
    EXPECT_EQ(utterance.tier(1, QStringLiteral("mouth")), QStringLiteral("m"));
    EXPECT_EQ(utterance.tier(1, QStringLiteral("facialexpression")), QStringLiteral("AD"));
}

TEST_F(SignAppendingTest, MarkSignWithoutTiersKeyOrGlossReadsThemAsEmpty)
{
    MyXMLContainer marks(
        QStringLiteral("<signedtext><utterance spoken=\"m\"><sign><limbs><head>SH</head></limbs></sign>"
                       "<anything gloss=\"X\"/></utterance></signedtext>"),
        false);
    const auto mark = marks.GetElement(QStringLiteral("signedtext"))->GetElement(1);
    // The first mark sign has nothing but a head, and the second is an element with another name
    // and no children at all.
    SignAppending::appendMarkSign(utterance, *mark->GetElement(1));
    SignAppending::appendMarkSign(utterance, *mark->GetElement(2));
    ASSERT_EQ(utterance.signCount(), 2);
    // A missing gloss or key becomes an empty attribute, since both are written for each new sign.
    EXPECT_EQ(utterance.signAttribute(1, QStringLiteral("gloss")), QString());
    EXPECT_EQ(utterance.signAttribute(1, QStringLiteral("signid")), QString());
    // The missing body and shoulders still take their places, so two spaces stand before SH and
    // the head is not mistaken for the body.
    EXPECT_EQ(utterance.tier(1, QStringLiteral("limbs")), QStringLiteral("  SH"));
    EXPECT_EQ(utterance.tier(1, QStringLiteral("hamnosys")), QString());
    EXPECT_EQ(locks(1), QStringList({ "<none>", "<none>", "<none>", "<none>" }));
    // Any child element of a mark is a sign.
    EXPECT_EQ(utterance.signAttribute(2, QStringLiteral("gloss")), QStringLiteral("X"));
    EXPECT_EQ(utterance.documentRefreshes, 2);
    EXPECT_TRUE(prompter.events().isEmpty());

    // Borders go on the appended rows only.
    utterance.rows.prepend({});
    // The second argument is the first row to be given borders. With one row put in front, the two
    // appended rows are now 1 and 2, and row 0 has to stay plain.
    SignAppending::setBorders(utterance, 1);
    EXPECT_FALSE(utterance.rows.at(0).bordered);
    EXPECT_TRUE(utterance.rows.at(1).bordered);
    EXPECT_TRUE(utterance.rows.at(2).bordered);
}
