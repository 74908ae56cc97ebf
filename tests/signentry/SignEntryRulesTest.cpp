// The rules of the sign entry windows that need no window: the dash form of
// a spelled word, the number tab's rules, the search statement and the
// insert statement.

#include "notation/HamNoSysTokens.h"
#include "platform/windows/RecordingPrompter.h"
#include "signentry/DashForm.h"
#include "signentry/LetterCase.h"
#include "signentry/NumberSign.h"
#include "signentry/SignInsertion.h"
#include "signentry/SignSearch.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {
// The texts are UTF-8 and are decoded with fromUtf8 in the test, which the umlauts and "ß" depend
// on.
struct DashCase
{
    SignLanguage language;
    const char *typed;
    const char *dashForm;
};

class DashForms : public testing::TestWithParam<DashCase>
{ };

// Takes a single token name. Longer fragments are made by joining the results, as the search test
// does.
QString ham(const char *token)
{
    return HamNoSysTokens::name2ham(QString::fromLatin1(token));
}
} // namespace

TEST_P(DashForms, GiveTheLettersOfTheManualAlphabetAndAreStable)
{
    const DashCase &c = GetParam();
    // The language decides which letter groups count as one letter of the alphabet, so the same
    // word can give different dash forms: "hallo" becomes "H-A-LL-O" under German rules.
    const QString dashForm = DashForm::hyphenate(QString::fromUtf8(c.typed), c.language);
    EXPECT_EQ(dashForm, QString::fromUtf8(c.dashForm)) << c.typed;
    // Pressing the button again on its own result changes nothing.
    EXPECT_EQ(DashForm::hyphenate(dashForm, c.language), dashForm);
}

// Each letter stands alone here. Spaces are kept, even a leading one, and separate the words
// without a dash around them. The apostrophe of "o'neil" is dropped, while the digit in "3d"
// counts as a letter.
INSTANTIATE_TEST_SUITE_P(British, DashForms,
    testing::Values(DashCase { SignLanguage::British, "hello", "H-E-L-L-O" },
        DashCase { SignLanguage::British, "new york", "N-E-W Y-O-R-K" },
        DashCase { SignLanguage::British, "H-E-L-L-O", "H-E-L-L-O" },
        DashCase { SignLanguage::British, "o'neil", "O-N-E-I-L" }, DashCase { SignLanguage::British, "3d", "3-D" },
        DashCase { SignLanguage::British, " ab", " A-B" }, DashCase { SignLanguage::British, "müller", "M-Ü-L-L-E-R" },
        // One letter stays one letter: no "SS" for "ß".
        DashCase { SignLanguage::British, "straße", "S-T-R-A-ß-E" }, DashCase { SignLanguage::British, "", "" }));

// LL and SCH are single units, but ZZ is not, so "jazz" keeps two separate letters. "H-A-L-L-O"
// becomes "H-A-LL-O": typed dashes do not keep the letters of a unit apart.
INSTANTIATE_TEST_SUITE_P(German, DashForms,
    testing::Values(DashCase { SignLanguage::German, "hallo", "H-A-LL-O" },
        DashCase { SignLanguage::German, "schule", "SCH-U-L-E" }, DashCase { SignLanguage::German, "jazz", "J-A-Z-Z" },
        DashCase { SignLanguage::German, "hallo welt", "H-A-LL-O W-E-L-T" },
        DashCase { SignLanguage::German, "H-A-L-L-O", "H-A-LL-O" },
        DashCase { SignLanguage::German, "straße", "S-T-R-A-ß-E" }, DashCase { SignLanguage::German, "Maß", "M-A-ß" }));

// IJ and AA are units here. The "ü" of "müller" is left out altogether, where the British rules
// keep it.
INSTANTIATE_TEST_SUITE_P(Dutch, DashForms,
    testing::Values(DashCase { SignLanguage::Dutch, "ijs", "IJ-S" }, DashCase { SignLanguage::Dutch, "aap", "AA-P" },
        DashCase { SignLanguage::Dutch, "pizza", "P-I-Z-Z-A" },
        DashCase { SignLanguage::Dutch, "müller", "M-LL-E-R" }));

TEST(LetterCase, UpperCasesLetterByLetter)
{
    // Full Unicode upper-casing would turn "ß" into "SS" and lengthen the text. Working letter by
    // letter leaves it as it is.
    EXPECT_EQ(LetterCase::upper(QStringLiteral("straße o'neil")), QStringLiteral("STRAßE O'NEIL"));
    EXPECT_EQ(LetterCase::upper(QStringLiteral("éçñ")), QStringLiteral("ÉÇÑ"));
    // Letters beyond the first plane are upper-cased whole.
    EXPECT_EQ(LetterCase::upper(QStringLiteral("\U00010428")), QStringLiteral("\U00010400"));
}

TEST(NumberSign, MeasureOnlyForOneToTenAndNeverUnderDutchRules)
{
    // The cases surround both ends of the range 1 to 10 and include texts that are not plain whole
    // numbers.
    const struct
    {
        const char *text;
        bool enabled;
    } cases[] = { { "", false }, { "0", false }, { "1", true }, { "10", true }, { "11", false }, { "-5", false },
        { "3 kg", true }, { "abc", false }, { "0.5", false }, { "10.9", true }, { "007", true } };
    for (const auto &c : cases) {
        // The value is the whole number at the start of the text: "3 kg" gives 3, "007" gives 7,
        // "10.9" gives 10 and still takes a measure, while "0.5" gives 0 and does not.
        const int value = NumberSign::value(QString::fromLatin1(c.text));
        EXPECT_EQ(NumberSign::takesMeasure(value, SignLanguage::British), c.enabled) << c.text;
        EXPECT_EQ(NumberSign::takesMeasure(value, SignLanguage::German), c.enabled) << c.text;
        EXPECT_FALSE(NumberSign::takesMeasure(value, SignLanguage::Dutch)) << c.text;
    }
}

TEST(NumberSign, RangeAndGloss)
{
    // Zero is in range for British alone of the three languages. The upper end, 9999, is the same
    // for all of them.
    EXPECT_TRUE(NumberSign::inRange(0, SignLanguage::British));
    EXPECT_TRUE(NumberSign::inRange(9999, SignLanguage::British));
    EXPECT_FALSE(NumberSign::inRange(-1, SignLanguage::British));
    EXPECT_FALSE(NumberSign::inRange(10000, SignLanguage::British));
    for (SignLanguage language : { SignLanguage::German, SignLanguage::Dutch }) {
        EXPECT_FALSE(NumberSign::inRange(0, language));
        EXPECT_TRUE(NumberSign::inRange(1, language));
        EXPECT_TRUE(NumberSign::inRange(9999, language));
    }
    EXPECT_EQ(NumberSign::value(QStringLiteral("12abc")), 12);
    // A number too large for int stops at the largest int instead of wrapping round, so it stays
    // above 9999 and out of range.
    EXPECT_EQ(NumberSign::value(QStringLiteral("99999999999999")), std::numeric_limits<int>::max());
    // The colon after the number is written even when there is no measure.
    EXPECT_EQ(NumberSign::gloss(QStringLiteral("12"), QString()), QStringLiteral("$NUM:12:"));
    EXPECT_EQ(NumberSign::gloss(QStringLiteral("3"), QStringLiteral("o'clock")), QStringLiteral("$NUM:3:o'clock"));
}

class SignSearchStatement : public testing::Test
{
protected:
    // The search turns HamNoSys characters into token names, so the symbol table has to be loaded
    // first.
    void SetUp() override { ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens()); }
    RecordingPrompter prompter;
};

TEST_F(SignSearchStatement, BindsEveryFragmentAndAddsOneConditionPerField)
{
    // Two of the four fragments are empty and add no condition. The third holds two symbols and
    // still makes one condition, with its token names joined by a comma.
    const SignSearch::Query query = SignSearch::build(QStringLiteral("HAUS"),
        { ham("hamflathand"), QString(), ham("hamfinger2") + ham("hamextfingeru"), QString() },
        QStringLiteral("N (Noun)"), false);
    // The condition gloss=gloss comes first, so each later one can be added with a leading AND,
    // whichever fields are filled in.
    EXPECT_EQ(query.statement,
        QStringLiteral(
            "SELECT gloss,pos,hamnosys,mouthing,allowSRC,allowGOL,allowLOC,signID FROM sign WHERE "
            "gloss=gloss AND gloss like ? ESCAPE '!' AND hamnosys like ? ESCAPE '!' AND hamnosys like ? ESCAPE '!' "
            "AND pos=?"));
    // The values have to stand in the order of the question marks. The part of speech is cut down
    // to its code, "N", and is compared whole, without percent signs.
    EXPECT_EQ(query.values,
        QVariantList({ QStringLiteral("%HAUS%"), QStringLiteral("%hamflathand%"),
            QStringLiteral("%hamfinger2,hamextfingeru%"), QStringLiteral("N") }));
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST_F(SignSearchStatement, QuotesAndWildcardsAreValuesAndAllFiltersNothing)
{
    // The escape character of the condition is doubled; a backslash is not
    // an escape.
    const SignSearch::Query query = SignSearch::build(
        QStringLiteral("O'NEIL_%!\\"), { QString(), QString(), QString(), QString() }, QStringLiteral("all"), true);
    // Choosing "all" adds no condition on pos, and the quote appears in the bound value instead of
    // the statement text.
    EXPECT_EQ(query.statement,
        QStringLiteral("SELECT gloss,pos,hamnosys,mouthing,allowSRC,allowGOL,allowLOC,signID FROM sign WHERE "
                       "gloss=gloss AND gloss like ? ESCAPE '!'"));
    // Just the "!" is doubled. A typed "_" or "%" goes through unchanged and keeps its meaning as
    // a LIKE wildcard.
    EXPECT_EQ(query.values, QVariantList({ QStringLiteral("%O'NEIL_%!!\\%") }));
}

TEST_F(SignSearchStatement, AFragmentWithoutTokenNamesStillAddsItsCondition)
{
    // A character of no symbol is reported and left out: the empty pattern
    // part matches every notation.
    const SignSearch::Query query = SignSearch::build(QString(), { QStringLiteral("x") }, QString(), true);
    // Whether a condition is added depends on the fragment as typed, not on the tokens found in
    // it.
    EXPECT_TRUE(query.statement.endsWith(QLatin1String(" AND hamnosys like ? ESCAPE '!'")));
    EXPECT_EQ(query.values, QVariantList({ QStringLiteral("%%") }));
    EXPECT_EQ(prompter.messages().size(), 1);
}

TEST(SignSearch, SearchesOnlyWithAGlossOrAHamNoSysFragment)
{
    EXPECT_FALSE(SignSearch::hasCriteria(QString(), { QString(), QString(), QString(), QString() }));
    // The gloss is not trimmed: two spaces are enough to allow a search, even with an empty list
    // of fragments.
    EXPECT_TRUE(SignSearch::hasCriteria(QStringLiteral("  "), {}));
    EXPECT_TRUE(SignSearch::hasCriteria(QString(), { QString(), QString(), QStringLiteral("x") }));
    // The code is the part before the space and the bracket. A text without them is returned
    // whole.
    EXPECT_EQ(SignSearch::partOfSpeech(QStringLiteral("Interj (Interjection)")), QStringLiteral("Interj"));
    EXPECT_EQ(SignSearch::partOfSpeech(QStringLiteral("V")), QStringLiteral("V"));
}

TEST(SignInsertion, OneLinePerFieldAndTheKeyWorkedOutByTheStatement)
{
    // The entry lists pos before hamnosys, while the statement names hamnosys first, so the values
    // below are in a different order from the fields here.
    SignInsertion::Entry entry { QStringLiteral("G"), QStringLiteral("N"), QStringLiteral("hamfist"),
        QStringLiteral("m"), true, false, true };
    // The key is one more than the highest signID, and coalesce makes it 1 for an empty table. The
    // three permissions are written into the statement as true or false, so just four values are
    // left to bind.
    EXPECT_EQ(SignInsertion::statement(entry),
        QStringLiteral("insert into sign(signID,gloss,hamnosys,pos,mouthing,allowSRC,allowGOL,allowLOC) select "
                       "coalesce(max(signID),0)+1,?,?,?,?,true,false,true from sign"));
    EXPECT_EQ(SignInsertion::values(entry),
        QVariantList({ QStringLiteral("G"), QStringLiteral("hamfist"), QStringLiteral("N"), QStringLiteral("m") }));
    // Empty fields go in as empty texts, not as NULL.
    for (const QVariant &value : SignInsertion::values({}))
        EXPECT_FALSE(value.toString().isNull());
}
