/*
 * Checks how a number, alone or with a measure such as Stunden, becomes a sign in token form, and
 * which mouthing goes with it. ComputeNumberIncorporationHNS returns the tokens and leaves the
 * mouthing for GetMouth, which therefore has to be read before the next computation. Because of
 * that state several tests compute one sign first and then check that nothing of it leaks into the
 * next. An unknown measure raises a message through the prompter, while a number that has no
 * handshape gives an empty result silently.
 */
#include "notation/NewNumbers.h"

#include "platform/OutOfBoundsException.h"
#include "platform/windows/RecordingPrompter.h"

#include <gtest/gtest.h>

using namespace NewNumbers;

namespace {

// One row of a table: the input of a computation and both of its results.
struct Expected
{
    std::int32_t number;
    // Empty for a plain number.
    const char *measure;
    // Empty when no sign is expected.
    const char *tokens;
    // The expected mouthing in SAMPA. British plain numbers have none; in the German and Dutch
    // rows each number part begins with a blank.
    const char *mouth;
};

// Runs the rows in order against shared state, so the order of a list can matter: a row may be
// there to show that the row before it left nothing behind. None of the rows may raise a message,
// so inputs that do are tested outside this helper.
void expectEach(SignLanguage language, std::initializer_list<Expected> cases)
{
    RecordingPrompter prompter;
    for (const Expected &c : cases) {
        EXPECT_EQ(ComputeNumberIncorporationHNS(c.number, QString::fromUtf8(c.measure), language),
            QString::fromUtf8(c.tokens))
            << c.number << " " << c.measure;
        // Read straight after the computation, since GetMouth answers for the latest one only.
        EXPECT_EQ(GetMouth(), QString::fromUtf8(c.mouth)) << c.number << " " << c.measure;
    }
    EXPECT_TRUE(prompter.messages().isEmpty());
}

} // namespace

TEST(NewNumbers, BritishIsTheConfiguredVariant)
{
    // Fails at compile time if another variant is configured, because the calls without a language
    // in this file expect British results.
    static_assert(SignLanguageVariant == SignLanguage::British);
    RecordingPrompter prompter;
    EXPECT_EQ(ComputeNumberIncorporationHNS(25, QString()),
        ComputeNumberIncorporationHNS(25, QString(), SignLanguage::British));
}

// Covers the different ways a British number is formed. 0, 3 and 7 are one hand with a movement,
// 10 starts with symmetry tokens for two hands, and 11 has a sign of its own. 13 keeps the hand of
// 3 but moves it left and right. 25 is spelled by digits: the hand of 2, then a parallel block
// that moves right and swaps in the hand of 5.
TEST(NewNumbers, BritishPlainNumbers)
{
    expectEach(SignLanguage::British,
        {
            { 0, "",
                "hampinchall,hamextfingerul,hambetween,hamextfingeru,hampalmd,hamchest,hamclose,hammoveo,"
                "hamsmallmod",
                "" },
            { 3, "",
                "hamfinger2345,hamthumbacrossmod,hampinky,hamfingerhookmod,hamextfingeru,hampalmu,"
                "hamshoulders,hamlrat,hammoveo,hamsmallmod",
                "" },
            { 7, "",
                "hamflathand,hamthumboutmod,hammiddlefinger,hamfingerhookmod,hamringfinger,hamfingerhookmod,"
                "hampinky,hamfingerhookmod,hamextfingerul,hampalml,hamshoulders,hamlrat,hammoveo,hamsmallmod",
                "" },
            { 10, "",
                "hamsymmpar,hamsymmlr,hamfinger2345,hamthumboutmod,hamextfingerul,hampalml,hamshoulders,"
                "hamlrat,hammoveo,hamsmallmod",
                "" },
            { 11, "",
                "hampinch12,hamfingerhookmod,hamindexfinger,hammiddlefinger,hamextfingeruo,hampalmd,"
                "hamreplace,hamfinger2,hamthumbopenmod,hamrepeatfromstart",
                "" },
            { 13, "",
                "hamfinger2345,hamthumbacrossmod,hampinky,hamfingerhookmod,hamextfingeru,hampalmu,"
                "hamshoulders,hamlrat,hamseqbegin,hammovel,hamsmallmod,hammover,hamsmallmod,hamseqend,"
                "hamrepeatfromstart",
                "" },
            { 25, "",
                "hamfinger23spread,hamthumbacrossmod,hamextfingeru,hampalmu,hamshoulders,hamlrat,hammoveo,"
                "hamsmallmod,hamparbegin,hammover,hamsmallmod,hamreplace,hamfinger2345,hamthumboutmod,"
                "hamextfingeru,hampalmu,hamparend,hammoveo,hamsmallmod",
                "" },
        });
}

TEST(NewNumbers, BritishDigitSequencesHaveOneStepPerDigit)
{
    RecordingPrompter prompter;
    // The first digit opens the sign and each further digit adds one parallel block, so the count
    // is the number of digits less one. 2147483647, the largest value of the type, has ten digits
    // and so nine blocks.
    for (const auto &[number, steps] : { std::pair { 100, 2 }, { 9999, 3 }, { 2147483647, 9 } }) {
        const QString tokens = ComputeNumberIncorporationHNS(number, QString(), SignLanguage::British);
        EXPECT_EQ(tokens.count(QStringLiteral("hamparbegin")), steps) << number;
        // For 100 the leading digit is 1, so the sequence must open with ComputeHand(1).
        EXPECT_TRUE(tokens.startsWith(ComputeHand(QString::number(number).at(0).digitValue()))) << number;
    }
    // The last block ends with the hand of the last digit, and its movement follows after
    // hamparend.
    EXPECT_TRUE(
        ComputeNumberIncorporationHNS(100, QString(), SignLanguage::British)
            .endsWith(QStringLiteral(",hamreplace,") + ComputeHand(0) + QStringLiteral(",hamparend,") + ComputeMov(0)));
    EXPECT_EQ(
        ComputeHand(6), QStringLiteral("hamfist,hamthumboutmod,hamthumb,hamfingerhookmod,hamextfingerl,hampalml"));
    EXPECT_EQ(ComputeHand(9), QStringLiteral("hamflathand,hamthumbacrossmod,hamextfingerl,hampalml"));
    EXPECT_EQ(ComputeHand(1), QStringLiteral("hamfinger2,hamthumbacrossmod,hamextfingeru,hampalmu"));
    // ComputeHand takes a single digit. 10 has a sign as a whole number, but here it lies just
    // outside the range, as does -1 at the other end.
    EXPECT_THROW(ComputeHand(10), OutOfBoundsException);
    EXPECT_THROW(ComputeHand(-1), OutOfBoundsException);
}

// The digit supplies the handshape and the measure supplies the rest. With "Stunden" the hand of 3
// stays and the forward movement gives way to a small circle. With "Cent" the hand of 7 points
// hamextfingeruo, where the plain 7 has hamextfingerul. Measures match in any letter case, and the
// mouthing is that of the measure without the number.
TEST(NewNumbers, BritishMeasuresIncorporateTheDigit)
{
    expectEach(SignLanguage::British,
        {
            { 3, "sTuNdEn",
                "hamfinger2345,hamthumbacrossmod,hampinky,hamfingerhookmod,hamextfingeru,hampalmu,"
                "hamshoulders,hamlrat,hamcircleo,hamsmallmod,hamclocku",
                "StUnd@" },
            // One-handed seven: no symmetry token.
            { 7, "Cent",
                "hamflathand,hamthumboutmod,hammiddlefinger,hamfingerhookmod,hamringfinger,"
                "hamfingerhookmod,hampinky,hamfingerhookmod,hamextfingeruo,hampalml,hamchin,hamclose,"
                "hamparbegin,hammoved,hamsmallmod,hamreplace,hamextfingeru,hamparend",
                "jsEnt" },
            // Two-handed ten with a mirrored template.
            { 10, "Cent",
                "hamsymmlr,hamsymmlr,hamfinger2345,hamthumboutmod,hamextfingeruo,hampalml,hamchin,"
                "hamclose,hamparbegin,hammoved,hamsmallmod,hamreplace,hamextfingeru,hamparend",
                "jsEnt" },
            // The mirrored symmetry does not outlive its template.
            { 10, "",
                "hamsymmpar,hamsymmlr,hamfinger2345,hamthumboutmod,hamextfingerul,hampalml,hamshoulders,"
                "hamlrat,hammoveo,hamsmallmod",
                "" },
            // A template with a hand of its own ignores the digit.
            { 4, "euro",
                "hamfinger23spread,hamthumbacrossmod,hamextfingerl,hampalml,hamchest,hamparbegin,"
                "hammover,hamsmallmod,hamreplace,hamextfingero,hamparend",
                "OYro:" },
        });
}

// The number selects the template as well as the hand. 3 turns the palm from hampalml to hampalmu,
// 6 and 9 turn it to hampalmul with the fingers pointing left, and 10 uses two hands and ends in
// hampalmdl. The measure "o'Clock6_9" names the second template directly, so 2 gets the same
// movement as 6 and 9 but with its own hand. None of them has a mouthing.
TEST(NewNumbers, HoursPickTheirTemplateByTheNumber)
{
    expectEach(SignLanguage::British,
        {
            { 3, "o'clock",
                "hamfinger2345,hamthumbacrossmod,hampinky,hamfingerhookmod,hamextfingeru,hampalml,"
                "hamchest,hamclose,hamreplace,hampalmu,hamrepeatfromstart",
                "" },
            { 6, "O'CLOCK",
                "hamfist,hamthumboutmod,hamthumb,hamfingerhookmod,hamextfingerl,hampalml,hamchest,"
                "hamclose,hamreplace,hampalmul,hamrepeatfromstart",
                "" },
            { 9, "o'Clock",
                "hamflathand,hamthumbacrossmod,hamextfingerl,hampalml,hamchest,hamclose,hamreplace,"
                "hampalmul,hamrepeatfromstart",
                "" },
            { 10, "o'clock",
                "hamsymmpar,hamsymmlr,hamfinger2345,hamthumboutmod,hamextfingerl,hampalmd,"
                "hamchest,hamclose,hamreplace,hampalmdl,hamrepeatfromstart",
                "" },
            { 2, "o'Clock6_9",
                "hamfinger23spread,hamthumbacrossmod,hamextfingerl,hampalml,hamchest,hamclose,"
                "hamreplace,hampalmul,hamrepeatfromstart",
                "" },
        });

    // 11 and 0 match none of the hour templates, so they are treated like an unknown measure. The
    // message repeats the measure in the letter case of the caller.
    RecordingPrompter prompter;
    EXPECT_EQ(ComputeNumberIncorporationHNS(11, QStringLiteral("o'clock")), QString());
    EXPECT_EQ(ComputeNumberIncorporationHNS(0, QStringLiteral("O'Clock")), QString());
    EXPECT_EQ(prompter.messages(),
        QStringList({ QStringLiteral("Wie wird o'clock gebärdet?"), QStringLiteral("Wie wird O'Clock gebärdet?") }));
}

TEST(NewNumbers, UnknownMeasureIsReportedOnceAndGivesNoSign)
{
    RecordingPrompter prompter;
    // Leaves the mouthing of Stunden behind, so that the check at the end can tell a cleared
    // mouthing from one that was never set.
    EXPECT_FALSE(ComputeNumberIncorporationHNS(3, QStringLiteral("Stunden")).isEmpty());
    EXPECT_EQ(ComputeNumberIncorporationHNS(3, QStringLiteral("Minuten")), QString());
    EXPECT_EQ(prompter.messages(), QStringList({ QStringLiteral("Wie wird Minuten gebärdet?") }));
    // The mouthing of the computation before is gone.
    EXPECT_EQ(GetMouth(), QString());
}

// The reason for the empty result differs by row: negative numbers, 0 in German and Dutch, 11000
// in German, and numbers such as 11 or 12 that can't be merged with a measure. None of them raises
// a message, unlike 11 with "o'clock", where the template is what is lacking.
TEST(NewNumbers, NumbersWithoutAHandshapeGiveNoSign)
{
    RecordingPrompter prompter;
    // Each follows a computation that left a hand behind.
    const struct
    {
        // The last row writes the smallest value as -2147483647 - 1, because 2147483648 doesn't
        // fit an int and can't simply be negated.
        std::int32_t number;
        const char *measure;
        SignLanguage language;
    } cases[] = {
        { 11, "Stunden", SignLanguage::British },
        { 0, "Cent", SignLanguage::British },
        { -5, "", SignLanguage::British },
        { 0, "", SignLanguage::German },
        { 11000, "", SignLanguage::German },
        { -3, "", SignLanguage::German },
        { 12, "Wochen", SignLanguage::German },
        { 0, "", SignLanguage::Dutch },
        { -2147483647 - 1, "", SignLanguage::Dutch },
    };
    for (const auto &c : cases) {
        // Seven has a sign in all three languages. Computing it first in the language of the row
        // leaves a hand that a faulty computation could return; without a sign here the next check
        // would prove nothing, hence the ASSERT.
        ASSERT_FALSE(ComputeNumberIncorporationHNS(7, QString(), c.language).isEmpty());
        EXPECT_EQ(ComputeNumberIncorporationHNS(c.number, QString::fromUtf8(c.measure), c.language), QString())
            << c.number << " " << c.measure;
    }
    EXPECT_TRUE(prompter.messages().isEmpty());
}

// German numbers carry a mouthing, and a measure adds its own to it, as in " draIStUnd@" for 3
// with Stunden. Numbers made of several signs are joined by hamcomma with the ones before the
// tens: 21 is the sign for 1, hamcomma and the sign for 20, mouthed " aInUnt tsvaItsIC".
TEST(NewNumbers, GermanNumbers)
{
    expectEach(SignLanguage::German,
        {
            { 7, "",
                "hamsymmpar,hamparbegin,hamfinger2,hamthumboutmod,hamplus,hamfinger2345,hamthumboutmod,"
                "hamparend,hamextfingeru,hampalmu,hamshoulders,hammoveo,hamsmallmod",
                " zi:b@n" },
            { 12, "",
                "hamfist,hamthumbacrossmod,hamextfingeruo,hampalmd,hamreplace,hamfinger23,"
                "hamthumbacrossmod,hamextfingero",
                " tsv9lf" },
            { 13, "",
                "hamfinger23spread,hamthumboutmod,hamextfingero,hampalmd,hamcirclel,hamsmallmod,"
                "hamrepeatfromstart",
                " draItse:n" },
            { 20, "",
                "hamfinger23spread,hamthumbacrossmod,hamextfingeru,hampalmu,hamshoulders,hamlrat,"
                "hamreplace,hampalmd",
                " tsvaItsIC" },
            { 21, "",
                "hamfinger2,hamthumbacrossmod,hamextfingeru,hampalmu,hamshoulders,hammoveo,hamsmallmod,"
                "hamcomma,hamfinger23spread,hamthumbacrossmod,hamextfingeru,hampalmu,hamshoulders,hamlrat,"
                "hamreplace,hampalmd",
                " aInUnt tsvaItsIC" },
            { 100, "", "hamfinger2,hamthumbacrossmod,hamextfingeruo,hampalml,hamshoulders,hammoved", " aInhUnd=6t" },
            { 3, "Stunden",
                "hamfinger23spread,hamthumboutmod,hamextfingeru,hampalmu,hamshoulders,hamlrat,"
                "hamcircleo,hamsmallmod,hamclocku",
                " draIStUnd@" },
        });

    RecordingPrompter prompter;
    const QString parts = ComputeNumberIncorporationHNS(1234, QString(), SignLanguage::German);
    // 1234 has four parts and so three joints: one thousand, two hundred, four and thirty. The
    // mouthing below shows the same order, with the 4 ahead of the 30.
    EXPECT_EQ(parts.count(QStringLiteral(",hamcomma,")), 3);
    EXPECT_TRUE(parts.startsWith(QStringLiteral("hamfinger2,hamthumbacrossmod,hamextfingeru,hampalmu,hamshoulders,"
                                                "hamparbegin")));
    EXPECT_EQ(GetMouth(), QStringLiteral(" aIntaUz@nt tsvaIhUnd=6t fi:6Unt draItsIC"));
}

TEST(NewNumbers, DutchNumbers)
{
    // Used for 5 alone and again as the beginning of 25, which shows that the ones keep their full
    // sign inside a larger number.
    const char cardinalFive[] = "hamfinger2345,hambetween,hamfinger2345,hamthumboutmod,hamextfingeru,hampalmu,"
                                "hamshoulders,hamlrat,hambetween,hamshoulders,hamclose,hamnomotion";
    // 22 and 77 are not joined from two signs: one hand moves left and right and the movement is
    // repeated. The row with a measure expects empty tokens and an empty mouthing, and expectEach
    // also makes sure that no message is raised for it.
    expectEach(SignLanguage::Dutch,
        {
            { 22, "",
                "hamfinger23spread,hamthumbacrossmod,hamextfingeru,hampalmu,hamshoulders,hamlrat,hamclose,"
                "hamseqbegin,hammovel,hamsmallmod,hammover,hamsmallmod,hamseqend,hamrepeatfromstart",
                " tvetx" },
            { 30, "",
                "hamfinger2345,hamthumbacrossmod,hampinky,hamdoublehooked,hamextfingeru,hampalmu,"
                "hamshoulders,hamlrat,hamreplace,hampalmd",
                " dRitx" },
            { 77, "",
                "hamfinger2,hamthumboutmod,hamextfingerul,hampalml,hamshoulders,hamlrat,hamclose,"
                "hamseqbegin,hammovel,hamsmallmod,hammover,hamsmallmod,hamseqend,hamrepeatfromstart",
                " zev@tx" },
            { 10, "",
                "hamfinger2345,hambetween,hamfinger2345,hamthumboutmod,hamextfingeru,hampalmd,"
                "hamshoulders,hamlrat,hamclose,hamnomotion",
                " tIn" },
            { 5, "", cardinalFive, " vE_if" },
            // Dutch signs incorporate no number into a measure.
            { 3, "Stunden", "", "" },
        });

    RecordingPrompter prompter;
    // As in German, the ones come first. The mouthing of 5 changes when a ten follows, from "
    // vE_if" to " vE_if@n".
    EXPECT_TRUE(ComputeNumberIncorporationHNS(25, QString(), SignLanguage::Dutch)
                    .startsWith(QLatin1String(cardinalFive) + QStringLiteral(",hamcomma,hamfinger23spread")));
    EXPECT_EQ(GetMouth(), QStringLiteral(" vE_if@n tvetx"));
    // 100 is signed as 1, hamcomma and a sign for hundred, but it has a single mouthing rather
    // than one per part.
    EXPECT_EQ(ComputeNumberIncorporationHNS(100, QString(), SignLanguage::Dutch),
        QStringLiteral("hamfinger2,hamthumbacrossmod,hamextfingeru,hampalmu,hamshoulders,hamlrat,hambetween,"
                       "hamshoulders,hamclose,hamnomotion,hamcomma,hamflathand,hamthumbopenmod,hamextfingerul,"
                       "hambetween,hamextfingerol,hampalml,hamneck,hamclose,hamparbegin,hammover,hamreplace,"
                       "hampinchall,hamfingerstraightmod,hamextfingeruo,hamparend"));
    EXPECT_EQ(GetMouth(), QStringLiteral(" enhOn@t"));
    // The tokens are dropped here; the call only sets the mouthing. 2005 has no hundreds or tens,
    // so two parts remain, the thousands and the 5.
    ComputeNumberIncorporationHNS(2005, QString(), SignLanguage::Dutch);
    EXPECT_EQ(GetMouth(), QStringLiteral(" tved9_yz@t vE_if"));
    EXPECT_TRUE(prompter.messages().isEmpty());
}
