/*
 * Checks how one sign element of an utterance becomes the row of cell texts shown in the table.
 * The fixture parses a sign written as XML and passes it to the reader together with a lexicon
 * lookup that logs each signid it is asked for. The notation cell can come from the stored tier,
 * the lexicon or a number gloss, and the log shows whether the lexicon was consulted on the way.
 */
#include "utterance/SignCells.h"
#include "notation/HamNoSysTokens.h"
#include "notation/NewNumbers.h"
#include "platform/windows/RecordingPrompter.h"
#include "support/QtPrinters.h"
#include "support/TestFolder.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLElement.h"

#include <gtest/gtest.h>

namespace {

using TierColumn::Column;

class SignCellsTest : public testing::Test
{
protected:
    // The expectations translate tokens through the same table as the code under test, so a test
    // is stopped at once if the table can't be loaded.
    void SetUp() override { ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens()); }

    // The row of the first sign of an utterance written in the document's syntax.
    SignCells::Row read(const QString &sign)
    {
        // The outer GetElement(1) reaches the utterance and the inner one its first sign, since
        // element positions count from 1.
        container = std::make_shared<MyXMLContainer>(QStringLiteral("<utterance>") + sign + "</utterance>", false);
        return SignCells::read(*container->GetElement(1)->GetElement(1), lexicon);
    }

    static QString ham(const QString &tokens) { return HamNoSysTokens::Tokens2Ham(tokens); }

    TestFolder folder { TestFolder::Contents::ProgramData };
    RecordingPrompter prompter;
    std::shared_ptr<MyXMLContainer> container;
    // The lexicon: sign 12 has a notation, the others none; every question is kept.
    QStringList asked;
    // The signid is logged before the answer is chosen, so a lookup that finds nothing leaves its
    // trace as well.
    SignCells::NotationLookup lexicon = [this](const QString &signid) {
        asked.append(signid);
        return signid == QLatin1String("12") ? QStringLiteral("hamflathand,hamextfingeru,hampalml,hamchest,hammoveo")
                                             : QString();
    };
};

} // namespace

TEST_F(SignCellsTest, EveryTierInItsColumn)
{
    const SignCells::Row row = read(QStringLiteral(
        "<sign gloss=\"HOUSE\" signid=\"\" holdover=\"true\" stop=\"TRUE\"><mouth>haus</mouth><src>12</src>"
        "<gol>34</gol><loc>hamshoulders</loc><hand>hamfist</hand>"
        "<limbs>ignored<body>lean</body><shoulders>up</shoulders><head>nod</head></limbs>"
        "<facialexpression>RB</facialexpression><hamnosys>hamfist,hamchest</hamnosys>"
        "<url hide=\"true\"><address>a</address></url><slide hide=\"false\"/></sign>"));
    // Hold and Stop show the same mark for "true" and "TRUE". A hidden action reads "-" and a
    // visible one "...", and the text directly inside limbs is dropped in favour of its three
    // children.
    const SignCells::Row expected { "HOUSE", "haus", "12", "34", ham("hamshoulders"), ham("hamfist"), "lean up nod",
        "RB", ham("hamfist,hamchest"), "  +", "  +", "-", "..." };
    EXPECT_EQ(row, expected);
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(SignCellsTest, MissingPiecesLeaveTheirCellsEmpty)
{
    // Tiers all empty: the gloss alone.
    EXPECT_EQ(read(QStringLiteral("<sign gloss=\"G\" signid=\"\"><mouth/><src/><gol/><loc/><hand/><limbs/>"
                                  "<facialexpression/><hamnosys/></sign>")),
        SignCells::Row({ "G", "", "", "", "", "", "  ", "", "", "", "", "", "" }));
    // No hamnosys: Hold, Stop, URL and Slide stay empty whatever the sign holds.
    EXPECT_EQ(read(QStringLiteral("<sign holdover=\"true\" stop=\"true\"><url/><slide/></sign>")), SignCells::Row());
    // Limbs with only a body: the code and two blanks.
    EXPECT_EQ(read(QStringLiteral("<sign><limbs><body>lean</body></limbs></sign>"))[TierColumn::Limbs],
        QStringLiteral("lean  "));
    // Flags other than "true", an action without hide.
    for (const char *flag : { "false", "yes", "" }) {
        // The empty hamnosys tier is needed here: without that tier Hold and URL would be empty
        // for any flag, and the check would prove nothing.
        const auto row = read(QStringLiteral("<sign holdover=\"%1\"><hamnosys/><url/></sign>").arg(flag));
        EXPECT_EQ(row[TierColumn::Hold], QString()) << flag;
        EXPECT_EQ(row[TierColumn::URL], QStringLiteral("...")) << flag;
    }
}

TEST_F(SignCellsTest, TiersAreReadByNameInAnyOrder)
{
    // The tier names differ in letter case as well as in order, and src is left out to show that
    // an absent tier gives an empty cell.
    const SignCells::Row row = read(QStringLiteral(
        "<sign "
        "gloss=\"G\"><hamnosys>hamfist</hamnosys><HAND>hamflathand</HAND><Mouth>m</Mouth><loc>hamchest</loc></sign>"));
    EXPECT_EQ(row[TierColumn::Mouth], QStringLiteral("m"));
    EXPECT_EQ(row[TierColumn::LOC], ham("hamchest"));
    EXPECT_EQ(row[TierColumn::Hand], ham("hamflathand"));
    EXPECT_EQ(row[TierColumn::HamNoSys], ham("hamfist"));
    EXPECT_EQ(row[TierColumn::SRC], QString());
}

TEST_F(SignCellsTest, TheNotationOfARow)
{
    // Has to match what the fixture's lookup returns for sign 12.
    const QString lexiconNotation = QStringLiteral("hamflathand,hamextfingeru,hampalml,hamchest,hammoveo");
    // The stored notation is hamfist or empty and the lexicon's starts with a flat hand, so the
    // shown text tells which source was used. For signid 99 the question is asked, but the empty
    // answer leaves the stored notation standing.
    const struct
    {
        const char *what;
        const char *sign;
        QString shown;
        QStringList asked;
    } cases[] = {
        { "typed by hand: stored, no question, no location",
            "<sign signid=\"12\"><loc>hamshoulders</loc><hamnosys manual=\"True\">hamfist</hamnosys></sign>",
            ham("hamfist"), {} },
        { "lexicon row, empty LOC: the lexicon's notation",
            "<sign signid=\"12\"><loc/><hamnosys>hamfist</hamnosys></sign>", ham(lexiconNotation), { "12" } },
        { "lexicon row with a LOC: its location put in",
            "<sign signid=\"12\"><loc>hamshoulders</loc><hamnosys>hamfist</hamnosys></sign>",
            ham(HamNoSysTokens::SubstituteLocation(lexiconNotation, QStringLiteral("hamshoulders"))), { "12" } },
        { "a locked LOC still carries its location",
            "<sign signid=\"12\"><loc editable=\"false\">hamshoulders</loc><hamnosys/></sign>",
            ham(HamNoSysTokens::SubstituteLocation(lexiconNotation, QStringLiteral("hamshoulders"))), { "12" } },
        { "no lexicon row: stored, no location",
            "<sign signid=\"99\"><loc>hamshoulders</loc><hamnosys>hamfist</hamnosys></sign>", ham("hamfist"),
            { "99" } },
        { "no signid: stored", "<sign signid=\"\"><hamnosys>hamfist</hamnosys></sign>", ham("hamfist"), {} },
    };
    for (const auto &c : cases) {
        // The log belongs to the fixture and would otherwise carry over the questions of the cases
        // before.
        asked.clear();
        EXPECT_EQ(read(QString::fromUtf8(c.sign))[TierColumn::HamNoSys], c.shown) << c.what;
        EXPECT_EQ(asked, c.asked) << c.what;
    }
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(SignCellsTest, NumberSignsAreComputedFromTheirGloss)
{
    // The number is read from the leading digits of the second part and the measure is the third
    // part. "$NUM:7abc:Stunden:more" gives 7 and "Stunden", with the fourth part ignored, while a
    // missing or non-numeric second part gives 0.
    const struct
    {
        const char *gloss;
        int number;
        const char *measure;
    } cases[] = {
        { "$NUM:21", 21, "" },
        { "$num:3:Stunden", 3, "Stunden" },
        { "$NUM", 0, "" },
        { "$NUM:x", 0, "" },
        { "$NUM:7abc:Stunden:more", 7, "Stunden" },
    };
    for (const auto &c : cases) {
        const auto row
            = read(QStringLiteral("<sign gloss=\"%1\" signid=\"12\"><hamnosys>hamfist</hamnosys></sign>").arg(c.gloss));
        EXPECT_EQ(row[TierColumn::HamNoSys],
            ham(NewNumbers::ComputeNumberIncorporationHNS(c.number, QString::fromUtf8(c.measure))))
            << c.gloss;
        // Guards against a computed notation that merely equals the stored one, which would let
        // the check above pass without any computing.
        EXPECT_NE(row[TierColumn::HamNoSys], ham("hamfist")) << c.gloss;
    }
    // The signs carry signid 12, which the lexicon knows, so an empty log proves that a number
    // gloss is handled before any lookup.
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(SignCells::numberSign(QStringLiteral("$NUM:3:Stunden")), std::make_pair(3, QStringLiteral("Stunden")));
}
