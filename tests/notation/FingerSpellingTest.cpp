/*
 * Checks how a word, given as letters joined by hyphens, becomes a chain of HamNoSys tokens.
 * British and Dutch words look each letter up in an alphabet file of their own, so those tests
 * first write the file into a TestFolder. German words need no file: ComputeAlpha is expected to
 * combine, per letter, the results that ComputeHandDE, ComputeMovDE and ComputeBackMovDE give. The
 * RecordingPrompter shows that only a missing file raises a message, not a missing letter.
 */
#include "notation/FingerSpelling.h"

#include "platform/windows/RecordingPrompter.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

using namespace FingerSpelling;

namespace {

// Each line holds a letter, a tab and its tokens; a further tab-separated field, as after E, is
// ignored. The line ends are mixed on purpose of coverage: LF, CRLF after H and a lone CR after L
// must all split. Q has no tab and so no tokens, and the entry before it is a capital A umlaut in
// UTF-8.
const QByteArray kAlphabet = "A\thamfist,hamextfingeru\n"
                             "E\thamflathand\textra field\n"
                             "H\thamfinger2\r\n"
                             "L\thamfinger23\r"
                             "O\thampinchall\n"
                             "\xc3\x84\thamceeall\n"
                             "Q\n";

const char kMissing[] = "File \"FingerSpelling.txt\" for English (UK)not found.";

} // namespace

TEST(FingerSpelling, BritishLettersAreChainedFromTheAlphabetFile)
{
    RecordingPrompter prompter;
    TestFolder folder;
    folder.write(QStringLiteral("FingerSpellingGB.txt"), kAlphabet);
    // Letters are joined by ",hamplus,". An empty letter in front or in the middle keeps its
    // joint, so "A--E" gives the tokens of A, a joint, nothing, a second joint and the tokens of
    // E. A single hyphen at the end adds no joint, so "A-" equals "A". Letter case is ignored, for
    // the umlaut too.
    const struct
    {
        const char *word;
        const char *tokens;
    } cases[] = {
        { "h-e-l-l-o", "hamfinger2,hamplus,hamflathand,hamplus,hamfinger23,hamplus,hamfinger23,hamplus,hampinchall" },
        { "A", "hamfist,hamextfingeru" },
        { "A-", "hamfist,hamextfingeru" },
        { "A--E", "hamfist,hamextfingeru,hamplus,,hamplus,hamflathand" },
        { "-A", ",hamplus,hamfist,hamextfingeru" },
        // A letter the file lacks, or lists without tokens, adds nothing between its joints.
        { "A-X-E", "hamfist,hamextfingeru,hamplus,,hamplus,hamflathand" },
        { "q-a", ",hamplus,hamfist,hamextfingeru" },
        { "\xc3\xa4", "hamceeall" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ComputeAlpha(QString::fromUtf8(c.word), SignLanguage::British), QString::fromUtf8(c.tokens))
            << c.word;
    EXPECT_TRUE(prompter.messages().isEmpty());

    // The file is read afresh for every word.
    folder.write(QStringLiteral("FingerSpellingGB.txt"), "A\thamceeopen\n");
    // No language is passed, and the rewritten British file answers, so British is the default.
    EXPECT_EQ(ComputeAlpha(QStringLiteral("a")), QStringLiteral("hamceeopen"));
}

TEST(FingerSpelling, DutchUsesItsOwnFile)
{
    RecordingPrompter prompter;
    TestFolder folder;
    // The two files give A different tokens, so each result shows which file was read.
    folder.write(QStringLiteral("FingerSpellingGB.txt"), "A\thamfist\n");
    folder.write(QStringLiteral("FingerSpellingNL.txt"), "A\thamflathand\n");
    EXPECT_EQ(
        ComputeAlpha(QStringLiteral("A-A"), SignLanguage::Dutch), QStringLiteral("hamflathand,hamplus,hamflathand"));
    EXPECT_EQ(ComputeAlpha(QStringLiteral("A"), SignLanguage::British), QStringLiteral("hamfist"));
    EXPECT_TRUE(prompter.messages().isEmpty());
}

// The file is missing for the whole word, so three letters give one message and an empty result,
// not one message per letter.
TEST(FingerSpelling, MissingAlphabetFileIsReportedOncePerWord)
{
    RecordingPrompter prompter;
    TestFolder folder;
    EXPECT_EQ(ComputeAlpha(QStringLiteral("A-B-C"), SignLanguage::British), QString());
    // The British file exists from here on, yet the Dutch word still fails: one language does not
    // fall back to the file of another.
    folder.write(QStringLiteral("FingerSpellingGB.txt"), "A\thamfist\n");
    EXPECT_EQ(ComputeAlpha(QStringLiteral("A-B-C"), SignLanguage::Dutch), QString());
    EXPECT_EQ(prompter.messages(), QStringList({ QLatin1String(kMissing), QLatin1String(kMissing) }));
}

// The first letter gives its hand, the place hamshoulders,hamlrat and its movement. Each later
// letter adds a parallel block, in which the back movement of the letter before runs while the
// hand is replaced, and then its own movement. In "A-B" the block holds hammovei,hamsmallmod from
// A and the hand of B, and hammoveo,hamsmallmod from B follows.
TEST(FingerSpelling, GermanWordsMoveFromLetterToLetter)
{
    RecordingPrompter prompter;
    TestFolder folder; // no alphabet file is needed
    const struct
    {
        const char *word;
        const char *tokens;
    } cases[] = {
        { "A-B",
            "hamfist,hamextfingeru,hampalmd,hamshoulders,hamlrat,hammoveo,hamsmallmod,hamparbegin,hammovei,"
            "hamsmallmod,hamreplace,hamflathand,hamthumbacrossmod,hamextfingeru,hampalmd,hamparend,hammoveo,"
            "hamsmallmod" },
        { "SCH-E",
            "hamfinger2345,hamthumboutmod,hamextfingeru,hampalmd,hamshoulders,hamlrat,hamtwisting,hamparbegin,"
            "hamnomotion,hamreplace,hamflathand,hamthumbopenmod,hamfingerhookmod,hamextfingeru,hampalmd,"
            "hamparend,hammoveo,hamsmallmod" },
        { "B-LL",
            "hamflathand,hamthumbacrossmod,hamextfingeru,hampalmd,hamshoulders,hamlrat,hammoveo,hamsmallmod,"
            "hamparbegin,hammovei,hamsmallmod,hamreplace,hamfinger2,hamthumboutmod,hamextfingeru,hampalmd,"
            "hamparend,hammover" },
        { "\xc3\xa4-\xc3\x9f-a",
            "hamfist,hamextfingeru,hampalmd,hamshoulders,hamlrat,hammoved,hamsmallmod,"
            "hamparbegin,hammoveu,hamsmallmod,hamreplace,hamfist,hamthumbacrossmod,hamextfingeru,"
            "hampalmd,hamparend,hammoveo,hamsmallmod,hamparbegin,hammoveu,hamsmallmod,hamreplace,"
            "hamfist,hamextfingeru,hampalmd,hamparend,hammoveo,hamsmallmod" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ComputeAlpha(QString::fromUtf8(c.word), SignLanguage::German), QString::fromUtf8(c.tokens)) << c.word;
    // A doubled letter moves sideways: LL goes out with hammover, and the step to A brings it back
    // with hammovel.
    EXPECT_TRUE(ComputeAlpha(QStringLiteral("B-LL-A"), SignLanguage::German)
                    .contains(QStringLiteral("hammover,hamparbegin,hammovel,hamreplace,hamfist,")));
    EXPECT_TRUE(prompter.messages().isEmpty());
}

// Checks the three parts that the German chain is built from, one letter at a time and in either
// letter case. An unknown or empty letter has no hand but still gets the default movements, out
// with hammoveo and back with hammovei.
TEST(FingerSpelling, GermanHandsAndMovementsByLetter)
{
    const struct
    {
        const char *letter;
        const char *hand;
        const char *movement;
        // This is the movement used in the step to the following letter, so it undoes the one
        // above: j goes down left and returns up right.
        const char *back;
    } cases[] = {
        { "sch", "hamfinger2345,hamthumboutmod,hamextfingeru,hampalmd", "hamtwisting", "hamnomotion" },
        { "j", "hamfinger2,hamthumbacrossmod,hampinky,hamextfingeru,hampalmd", "hammovedl,hamsmallmod,hamarcr",
            "hammoveur,hamsmallmod" },
        { "Z", "hamfinger2,hamthumbacrossmod,hamextfingeru,hampalmd",
            "hamfusionbegin,hammover,hamsmallmod,hammovedl,hamsmallmod,hammover,hamsmallmod,hamfusionend",
            "hammoveul,hamsmallmod" },
        // Two characters: the hand of the first, movements of their own.
        { "CH", "hamceeall,hamextfingeru,hampalmd", "hammover", "hammovel" },
        { "\xc3\xb6", "hampinchall,hamindexfinger,hamlargemod,hamextfingeru,hampalmd", "hammoved,hamsmallmod",
            "hammoveu,hamsmallmod" },
        { "\xc3\x9c", "hamfinger23,hamthumbacrossmod,hamextfingeru,hampalmd", "hammoved,hamsmallmod",
            "hammoveu,hamsmallmod" },
        // Sharp s moves out plainly and back like an umlaut.
        { "\xc3\x9f", "hamfist,hamthumbacrossmod,hamextfingeru,hampalmd", "hammoveo,hamsmallmod",
            "hammoveu,hamsmallmod" },
        { "1", "", "hammoveo,hamsmallmod", "hammovei,hamsmallmod" },
        { "", "", "hammoveo,hamsmallmod", "hammovei,hamsmallmod" },
    };
    for (const auto &c : cases) {
        const QString letter = QString::fromUtf8(c.letter);
        EXPECT_EQ(ComputeHandDE(letter), QString::fromUtf8(c.hand)) << c.letter;
        EXPECT_EQ(ComputeMovDE(letter), QString::fromUtf8(c.movement)) << c.letter;
        EXPECT_EQ(ComputeBackMovDE(letter), QString::fromUtf8(c.back)) << c.letter;
    }
}
