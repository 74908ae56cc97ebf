/*
 * Builds the HamNoSys token string for a number, alone or merged with a measure such as weeks or
 * euros, and gathers the matching mouthing alongside. The number is split into parts by language;
 * usually a digit's hand is first stored in file-wide state and then put into the placeholders of
 * a template. Parts append to one mouthing in the order they are computed, so the order of calls
 * matters, not just the order of the joined tokens. Each computation resets the state, so GetMouth
 * must be called after it and before the next one.
 */
#include "notation/NewNumbers.h"

#include "platform/OutOfBoundsException.h"
#include "platform/OutsideText.h"
#include "platform/Prompter.h"

#include <QStringView>

#include <iterator>

namespace {

// The state of one computation.
QString s_mouth;
// Handshape tokens of the current digit, which signObject puts in for "#2"; empty means the digit
// has no hand.
QString s_var2;
bool s_two = false;
// Which symmetry token a two-handed digit gets: hamsymmlr when set, otherwise hamsymmpar.
// signObject takes it afresh from each template it finds.
bool s_mirror = false;
// A template needed the digit's handshape and the digit had none.
bool s_missingHand = false;

// One sign with room for a digit's hand. Templates without "#2", such as Euro, also work for
// numbers that have no handshape.
struct Template
{
    const char16_t *key;
    const char16_t *tokens;
    bool mirrored;
    const char16_t *mouthing;
};

// "#1," stands for the symmetry token of a two-handed digit, "#2" for the
// digit's handshape.
const Template s_templates[] = {
    { u"-te", u"#1,#2,hamextfingeru,hampalmd,hamshoulders,hamlrat,hamreplace,hampalmu", true, u"" },
    { u"Stunden", u"#1,#2,hamextfingeru,hampalmu,hamshoulders,hamlrat,hamcircleo,hamsmallmod,hamclocku", false,
        u"StUnd@" },
    { u"Wochen", u"#1,#2,hamextfingeru,hampalmu,hamshoulders,hamparbegin,hammover,hamreplace,hampalmd,hamparend", false,
        u"vOx@" },
    { u"Monate",
        u"#1,#2,hamextfingeru,hampalmu,hamshoulders,hamlrat,hamparbegin,hamreplace,hamextfingero,hampalmd,hammoved,"
        u"hamlargemod,hamparend",
        false, u"mo:nat" },
    { u"Jahre", u"#1,#2,hamextfingeru,hampalmu,hamshoulders,hammover,hamarcu,hamlargemod", false, u"ja:r" },
    { u"Cent",
        u"#1,#2,hamextfingeruo,hampalml,hamchin,hamclose,hamparbegin,hammoved,hamsmallmod,hamreplace,hamextfingeru,"
        u"hamparend",
        true, u"jsEnt" },
    { u"Euro",
        u"hamfinger23spread,hamthumbacrossmod,hamextfingerl,hampalml,hamchest,hamparbegin,hammover,hamsmallmod,"
        u"hamreplace,hamextfingero,hamparend",
        false, u"OYro:" },
    { u"o'Clock1_5", u"#1,#2,hamextfingeru,hampalml,hamchest,hamclose,hamreplace,hampalmu,hamrepeatfromstart", false,
        u"" },
    { u"o'Clock6_9", u"#1,#2,hamextfingerl,hampalml,hamchest,hamclose,hamreplace,hampalmul,hamrepeatfromstart", false,
        u"" },
    { u"o'Clock10", u"#1,#2,hamextfingerl,hampalmd,hamchest,hamclose,hamreplace,hampalmdl,hamrepeatfromstart", false,
        u"" },
    { u"CARDINAL_DE", u"#1,#2,hamextfingeru,hampalmu,hamshoulders,hammoveo,hamsmallmod", false, u"" },
    { u"CARDINAL_NL", u"#1,#2,hamextfingeru,hampalmu,hamshoulders,hamlrat,hambetween,hamshoulders,hamclose,hamnomotion",
        false, u"" },
    { u"CARDINAL_UK1_5", u"#1,#2,hamextfingeru,hampalmu,hamshoulders,hamlrat,hammoveo,hamsmallmod", false, u"" },
    { u"CARDINAL_UK6_10", u"#1,#2,hamextfingerul,hampalml,hamshoulders,hamlrat,hammoveo,hamsmallmod", false, u"" },
    { u"THOUSAND_DE", u"#1,#2,hamextfingeru,hampalmu,hamshoulders,hamparbegin,hammover,hamreplace,hampalmd,hamparend",
        false, u"taUz@nt" },
    { u"THOUSAND_NL",
        u"#1,#2,hamextfingeru,hampalml,hamchin,hamlrbeside,hamclose,hamparbegin,hammovedo,hamlargemod,hamarcu,"
        u"hamsmallmod,hamreplace,hamextfingeruo,hambetween,hamextfingero,hamparend",
        false, u"d9_yz@t" },
    { u"THOUSANDNL",
        u"hamfinger2,hamthumbacrossmod,hamextfingeru,hampalml,hamchin,hamlrbeside,hamclose,hamparbegin,hammovedo,"
        u"hamlargemod,hamarcu,hamsmallmod,hamreplace,hamextfingeruo,hambetween,hamextfingero,hamparend",
        false, u"d9_yz@t" },
    { u"HUNDRED_DE", u"#1,#2,hamextfingeruo,hampalml,hamshoulders,hammoved", false, u"hUnd=6t" },
    { u"HUNDRED_NL",
        u"#1,#2,hamextfingerul,hambetween,hamextfingerol,hampalml,hamneck,hamclose,hamparbegin,hammover,hamreplace,"
        u"hampinchall,hamfingerstraightmod,hamextfingeruo,hamparend",
        false, u"hOn@t" },
    { u"HUNDREDNL",
        u"hamflathand,hamthumbopenmod,hamextfingerul,hambetween,hamextfingerol,hampalml,hamneck,hamclose,hamparbegin,"
        u"hammover,hamreplace,hampinchall,hamfingerstraightmod,hamextfingeruo,hamparend",
        false, u"hOn@t" },
    { u"TY_DE", u"#1,#2,hamextfingeru,hampalmu,hamshoulders,hamlrat,hamreplace,hampalmd", false, u"tsIC" },
    { u"TY_NL", u"#1,#2,hamextfingeru,hampalmu,hamshoulders,hamlrat,hamreplace,hampalmd", false, u"tx" },
    { u"TYxx5_NL",
        u"#1,#2,hamextfingeru,hampalmu,hamshoulders,hamlrat,hamclose,hamseqbegin,hammovel,hamsmallmod,hammover,"
        u"hamsmallmod,hamseqend,hamrepeatfromstart",
        false, u"tx" },
    { u"TYxx7_NL",
        u"#1,#2,hamextfingerul,hampalml,hamshoulders,hamlrat,hamclose,hamseqbegin,hammovel,hamsmallmod,hammover,"
        u"hamsmallmod,hamseqend,hamrepeatfromstart",
        false, u"tx" },
    { u"TYxx9_NL",
        u"#1,#2,hamextfingerul,hambetween,hamextfingeru,hampalml,hamshoulders,hamlrat,hamclose,hamseqbegin,hammovel,"
        u"hamsmallmod,hammover,hamsmallmod,hamseqend,hamrepeatfromstart",
        false, u"tx" },
    { u"TEEN_DE", u"#1,#2,hamextfingero,hampalmd,hamcirclel,hamsmallmod,hamrepeatfromstart", false, u"tse:n" },
    { u"TEEN_NL",
        u"#1,#2,hamextfingeruo,hambetween,hamextfingerol,hampalml,hamshoulders,hamlrat,hambetween,hamshoulders,"
        u"hamclose,hamcirclel,hamsmallmod,hamrepeatfromstart",
        false, u"tin" },
    { u"TEEN_UK",
        u"#1,#2,hamextfingeru,hampalmu,hamshoulders,hamlrat,hamseqbegin,hammovel,hamsmallmod,hammover,hamsmallmod,"
        u"hamseqend,hamrepeatfromstart",
        false, u"" },
};

// The placeholder includes its comma so that removing it for a one-handed digit leaves no empty
// token at the front of the sign.
const QLatin1String kSymmetryPlaceholder("#1,");
const QLatin1String kHandPlaceholder("#2");

struct Digit
{
    // Where the two hands differ, as in German 6, this holds both of them, joined by "hamplus"
    // between hamparbegin and hamparend. Empty text marks a number without a hand.
    const char16_t *handshape;
    bool twoHanded;
    // Number words start with a blank, which keeps the words of a compound apart; the words from
    // the templates carry none and attach to what stands before them.
    const char16_t *mouthing;
};

// Index = number; entry 0 unused.
const Digit s_digitsUK[] = {
    { u"", false, u"" },
    { u"hamfinger2,hamthumbacrossmod", false, u"" },
    { u"hamfinger23spread,hamthumbacrossmod", false, u"" },
    { u"hamfinger2345,hamthumbacrossmod,hampinky,hamfingerhookmod", false, u"" },
    { u"hamfinger2345,hamthumbacrossmod", false, u"" },
    { u"hamfinger2345,hamthumboutmod", false, u"" },
    { u"hamfist,hamthumboutmod,hamthumb,hamfingerhookmod", false, u"" },
    { u"hamflathand,hamthumboutmod,hammiddlefinger,hamfingerhookmod,hamringfinger,hamfingerhookmod,hampinky,"
      u"hamfingerhookmod",
        false, u"" },
    { u"hamflathand,hamthumboutmod,hamringfinger,hamfingerhookmod,hampinky,hamfingerhookmod", false, u"" },
    { u"hamflathand,hamthumbacrossmod", false, u"" },
    { u"hamsymmlr,hamfinger2345,hamthumboutmod", true, u"" },
};

// Index = number; 11 and 12 have a number word but no handshape.
const Digit s_digitsDE[] = {
    { u"", false, u"" },
    { u"hamfinger2,hamthumbacrossmod", false, u" aIn" },
    { u"hamfinger23spread,hamthumbacrossmod", false, u" tsvaI" },
    { u"hamfinger23spread,hamthumboutmod", false, u" draI" },
    { u"hamfinger2345,hamthumbacrossmod", false, u" fi:6" },
    { u"hamfinger2345,hamthumboutmod", false, u" fYnf" },
    { u"hamparbegin,hamfist,hamthumboutmod,hamplus,hamfinger2345,hamthumboutmod,hamparend", true, u" zeKs" },
    { u"hamparbegin,hamfinger2,hamthumboutmod,hamplus,hamfinger2345,hamthumboutmod,hamparend", true, u" zi:b@n" },
    { u"hamparbegin,hamfinger23spread,hamthumboutmod,hamplus,hamfinger2345,hamthumboutmod,hamparend", true, u" axt" },
    { u"hamparbegin,hamfinger2345,hamthumbacrossmod,hamplus,hamfinger2345,hamthumboutmod,hamparend", true, u" nOYn" },
    { u"hamfinger2345,hamthumboutmod", true, u" tse:n" },
    { u"", false, u" Elf" },
    { u"", false, u" tsv9lf" },
};

// Index = number; all one-handed; 10 to 12 have a number word but no handshape.
const Digit s_digitsNL[] = {
    { u"", false, u"" },
    { u"hamfinger2,hamthumbacrossmod", false, u" en" },
    { u"hamfinger23spread,hamthumbacrossmod", false, u" tve" },
    { u"hamfinger2345,hamthumbacrossmod,hampinky,hamdoublehooked", false, u" dRi" },
    { u"hamfinger2345,hamthumbacrossmod", false, u" viR" },
    { u"hamfinger2345,hambetween,hamfinger2345,hamthumboutmod", false, u" vE_if" },
    { u"hamfist,hamthumboutmod", false, u" zEs" },
    { u"hamfinger2,hamthumboutmod", false, u" zev@" },
    { u"hamfinger23spread,hambetween,hamfinger23spread,hamthumboutmod", false, u" axt" },
    { u"hamfinger2345,hamthumboutmod,hampinky,hamdoublehooked", false, u" nex@" },
    { u"", false, u" tIn" },
    { u"", false, u" Elf" },
    { u"", false, u" tvalf" },
};

// The lower bound is tested first, so a negative number never reaches the unsigned cast. Null
// stands for a number below 1 or past the last row, and the callers treat it as no hand and no
// word.
template<std::size_t N>
const Digit *digitOf(const Digit (&table)[N], std::int32_t number)
{
    if (number < 1 || static_cast<std::size_t>(number) >= N)
        return nullptr;
    return &table[number];
}

// Sets the current digit from a table; a number the table lacks leaves no hand.
void incorporate(const Digit *digit)
{
    // Cleared before the test because one compound number passes here several times; the previous
    // part's hand must not show up in the next.
    s_var2.clear();
    s_two = false;
    if (digit) {
        s_var2 = QString::fromUtf16(digit->handshape);
        s_two = digit->twoHanded;
    }
}

const char16_t kZeroUK[]
    = u"hampinchall,hamextfingerul,hambetween,hamextfingeru,hampalmd,hamchest,hamclose,hammoveo,hamsmallmod";
const char16_t kElevenUK[] = u"hampinch12,hamfingerhookmod,hamindexfinger,hammiddlefinger,hamextfingeruo,hampalmd,"
                             u"hamreplace,hamfinger2,hamthumbopenmod,hamrepeatfromstart";
const char16_t kTwelveUK[] = u"hampinch12,hamfingerhookmod,hamindexfinger,hammiddlefinger,hamextfingeruo,hampalmd,"
                             u"hamreplace,hamfinger23spread,hamthumbopenmod,hamrepeatfromstart";
// Hand and orientation only: SignNumberUK adds the place and the movement when a zero occurs
// within a longer number.
const char16_t kZeroHandUK[] = u"hampinchall,hamextfingerul,hambetween,hamextfingeru,hampalmd";

// 11 and 12 have no handshape in the digit table, so their signs are spelled out here in full.
const char16_t kElevenDE[] = u"hamfist,hamthumboutmod,hamextfingero,hampalmd,hamreplace,hampalml";
const char16_t kTwelveDE[]
    = u"hamfist,hamthumbacrossmod,hamextfingeruo,hampalmd,hamreplace,hamfinger23,hamthumbacrossmod,hamextfingero";

// Dutch spells out 10 as well, since its table gives handshapes only up to 9.
const char16_t kTenNL[] = u"hamfinger2345,hambetween,hamfinger2345,hamthumboutmod,hamextfingeru,hampalmd,"
                          u"hamshoulders,hamlrat,hamclose,hamnomotion";
const char16_t kElevenNL[] = u"hamfist,hamthumboutmod,hamextfingeruo,hampalmd,hamshoulders,hamlrat,hambetween,"
                             u"hamshoulders,hamreplace,hampalml,hambetween,hampalmul";
const char16_t kTwelveNL[] = u"hamfinger2,hamthumboutmod,hamextfingeruo,hampalmd,hamshoulders,hamlrat,hambetween,"
                             u"hamshoulders,hamreplace,hampalml,hambetween,hampalmul";

const QLatin1String kComma(",hamcomma,");

// The key of an hour: "o'clock" names one of three templates by the number.
QString measureKey(std::int32_t number, const QString &measure)
{
    if (measure.compare(QLatin1String("o'clock"), Qt::CaseInsensitive) != 0)
        return measure;
    if (number >= 1 && number <= 5)
        return QStringLiteral("o'Clock1_5");
    if (number >= 6 && number <= 9)
        return QStringLiteral("o'Clock6_9");
    if (number == 10)
        return QStringLiteral("o'Clock10");
    // An hour outside 1 to 10 keeps its plain key, which matches no template, so signObject shows
    // its message and returns the empty text.
    return measure;
}

// Plain-text replacement of the first occurrence, ignoring letter case.
QString replaceFirst(const QString &text, QLatin1String before, const QString &after)
{
    const qsizetype at = text.indexOf(before, 0, Qt::CaseInsensitive);
    if (at < 0)
        return text;
    QString result = text;
    return result.replace(at, before.size(), after);
}

} // namespace

QString NewNumbers::ComputeNumberIncorporationHNS(std::int32_t number, const QString &measure)
{
    return ComputeNumberIncorporationHNS(number, measure, SignLanguageVariant);
}

// A measure merges the number's hand into that measure's template; without one the number is
// signed by itself. For example, German 3 with "Stunden" gives tokens starting
// "hamfinger23spread,hamthumboutmod,hamextfingeru" and the mouthing " draIStUnd@". A Dutch measure
// gives empty tokens and an empty mouthing.
QString NewNumbers::ComputeNumberIncorporationHNS(std::int32_t number, const QString &measure, SignLanguage language)
{
    // Nothing of an earlier computation may reach this one.
    s_mouth.clear();
    s_var2.clear();
    s_two = false;
    s_mirror = false;
    s_missingHand = false;

    QString tokens;
    if (!measure.isEmpty()) {
        switch (language) {
        case SignLanguage::British:
            NumberIncorporationUK(number);
            tokens = signObject(measureKey(number, measure));
            break;
        case SignLanguage::German:
            NumberIncorporationDE(number);
            tokens = signObject(measureKey(number, measure));
            break;
        case SignLanguage::Dutch:
            // Dutch signs incorporate no number.
            break;
        }
    } else {
        // Range checks are left to the language methods. Zero has a sign in British only; in
        // German and Dutch it ends up without a hand, as negative numbers do in all three, and the
        // result is empty.
        switch (language) {
        case SignLanguage::British:
            tokens = SignNumberUK(number);
            break;
        case SignLanguage::German:
            tokens = SignNumberDE(number);
            break;
        case SignLanguage::Dutch:
            tokens = SignNumberNL(number);
            break;
        }
    }
    // A number without a handshape makes no sign, rather than a sign with half a hand.
    return s_missingHand ? QString() : tokens;
}

// Returns the mouthing of the latest computation. It can hold text although the tokens came back
// empty: German 11 with "Wochen" has no hand, yet leaves " ElfvOx@".
QString NewNumbers::GetMouth()
{
    return s_mouth;
}

// Finds the template for the key, adds its mouthing, and fills in the digit set by the preceding
// NumberIncorporation call. German 7 with "Wochen" becomes "hamsymmpar,", then the group
// describing both hands, then "hamextfingeru,hampalmu" and the rest. An unknown key shows a
// message and yields the empty text without touching the mouthing.
QString NewNumbers::signObject(const QString &key)
{
    const Template *found = nullptr;
    for (const Template &entry : s_templates) {
        if (key.compare(QStringView(entry.key), Qt::CaseInsensitive) == 0) {
            found = &entry;
            break;
        }
    }
    if (!found) {
        Prompter::instance().message(
            QStringLiteral("Wie wird ") + OutsideText::bounded(key) + QStringLiteral(" gebärdet?"));
        return QString();
    }
    s_mirror = found->mirrored;
    s_mouth += QString::fromUtf16(found->mouthing);

    const QString tokens = QString::fromUtf16(found->tokens);
    // The flag, not the empty return, is what voids the result: a compound number may still add
    // other parts around this one, and ComputeNumberIncorporationHNS then drops them all.
    if (s_var2.isEmpty() && tokens.contains(kHandPlaceholder, Qt::CaseInsensitive)) {
        s_missingHand = true;
        return QString();
    }
    QString symmetry;
    if (s_two)
        symmetry = s_mirror ? QStringLiteral("hamsymmlr,") : QStringLiteral("hamsymmpar,");
    return replaceFirst(replaceFirst(tokens, kSymmetryPlaceholder, symmetry), kHandPlaceholder, s_var2);
}

void NewNumbers::NumberIncorporationUK(std::int32_t number)
{
    incorporate(digitOf(s_digitsUK, number));
    s_mouth += GetNumberMouthUK(number);
}

QString NewNumbers::GetNumberMouthUK(std::int32_t)
{
    return QString();
}

// Chooses by range: a fixed sign for 0, 11 and 12, a template with a digit's hand for the rest up
// to 19, and a digit-by-digit spelling above that.
QString NewNumbers::SignNumberUK(std::int32_t number)
{
    if (number == 0)
        return QString::fromUtf16(kZeroUK);
    if (number <= 5) {
        NumberIncorporationUK(number);
        return signObject(QStringLiteral("CARDINAL_UK1_5"));
    }
    if (number <= 10) {
        NumberIncorporationUK(number);
        return signObject(QStringLiteral("CARDINAL_UK6_10"));
    }
    if (number == 11)
        return QString::fromUtf16(kElevenUK);
    if (number == 12)
        return QString::fromUtf16(kTwelveUK);
    if (number <= 19) {
        NumberIncorporationUK(number - 10);
        return signObject(QStringLiteral("TEEN_UK"));
    }
    // From 20 on, digit by digit: each digit's hand moves out, then back before the next.
    const QString digits = QString::number(number);
    int previous = digits.at(0).digitValue();
    QString tokens
        = ComputeHand(previous) + QStringLiteral(",hamshoulders,hamlrat") + QLatin1Char(',') + ComputeMov(previous);
    // For 25 the tokens so far hold the hand of 2, the place and a small move out. This pass adds
    // one parallel group with the move back and the change to the hand of 5, then the move out for
    // 5. The place is given only once, at the start.
    for (qsizetype i = 1; i < digits.size(); ++i) {
        const int digit = digits.at(i).digitValue();
        tokens += QStringLiteral(",hamparbegin,") + ComputeBackMov(previous) + QStringLiteral(",hamreplace,")
            + ComputeHand(digit) + QStringLiteral(",hamparend,") + ComputeMov(digit);
        previous = digit;
    }
    return tokens;
}

// Works on one decimal digit, 0 to 9, and throws for anything else. Unlike incorporate, it hands
// the tokens back directly and leaves the shared state alone.
QString NewNumbers::ComputeHand(int digit)
{
    if (digit < 0 || digit > 9)
        throw OutOfBoundsException();
    if (digit == 0)
        return QString::fromUtf16(kZeroHandUK);
    const QString orientation
        = digit <= 5 ? QStringLiteral(",hamextfingeru,hampalmu") : QStringLiteral(",hamextfingerl,hampalml");
    return QString::fromUtf16(s_digitsUK[digit].handshape) + orientation;
}

QString NewNumbers::ComputeMov(int)
{
    return QStringLiteral("hammoveo,hamsmallmod");
}

// Undoes the move from ComputeMov, so the hand is back where it started when the next digit's
// movement begins; change the two together.
QString NewNumbers::ComputeBackMov(int)
{
    return QStringLiteral("hammover,hamsmallmod");
}

void NewNumbers::NumberIncorporationDE(std::int32_t number)
{
    const Digit *digit = digitOf(s_digitsDE, number);
    // 11 and 12 carry a number word only.
    incorporate(number <= 10 ? digit : nullptr);
    s_mouth += GetNumberMouthDE(number);
}

QString NewNumbers::GetNumberMouthDE(std::int32_t number)
{
    const Digit *digit = digitOf(s_digitsDE, number);
    return digit ? QString::fromUtf16(digit->mouthing) : QString();
}

// Compounds recurse, each part appending its own word: 2300 becomes 2 with THOUSAND_DE, a
// hamcomma, then 3 with HUNDRED_DE, mouthed " tsvaItaUz@nt draIhUnd=6t".
QString NewNumbers::SignNumberDE(std::int32_t number)
{
    if (number <= 10) {
        NumberIncorporationDE(number);
        return signObject(QStringLiteral("CARDINAL_DE"));
    }
    if (number == 11 || number == 12) {
        s_mouth += GetNumberMouthDE(number);
        return QString::fromUtf16(number == 11 ? kElevenDE : kTwelveDE);
    }
    if (number <= 19) {
        NumberIncorporationDE(number - 10);
        return signObject(QStringLiteral("TEEN_DE"));
    }
    if (number >= 100) {
        const std::int32_t unit = number >= 1000 ? 1000 : 100;
        // The count must itself have a hand, so thousands go up to 10: 10999 can be signed, while
        // 11000 gives the empty text.
        NumberIncorporationDE(number / unit);
        QString tokens = signObject(unit == 1000 ? QStringLiteral("THOUSAND_DE") : QStringLiteral("HUNDRED_DE"));
        // A round number such as 300 adds nothing more, since signing a remainder of zero would
        // void the whole result.
        if (number % unit > 0)
            tokens += kComma + SignNumberDE(number % unit);
        return tokens;
    }
    const std::int32_t units = number % 10;
    const std::int32_t tens = number / 10;
    QString tokens;
    if (units > 0) {
        // The units are signed before the tens.
        tokens = SignNumberDE(units) + QLatin1Char(',') + QStringLiteral("hamcomma,");
        s_mouth += QStringLiteral("Unt");
    }
    // Must come after the units, whose own call overwrites the current digit. 25 is mouthed "
    // fYnfUnt tsvaItsIC".
    NumberIncorporationDE(tens);
    return tokens + signObject(QStringLiteral("TY_DE"));
}

void NewNumbers::NumberIncorporationNL(std::int32_t number)
{
    const Digit *digit = digitOf(s_digitsNL, number);
    incorporate(number <= 9 ? digit : nullptr);
    s_mouth += GetNumberMouthNL(number);
}

QString NewNumbers::GetNumberMouthNL(std::int32_t number)
{
    const Digit *digit = digitOf(s_digitsNL, number);
    return digit ? QString::fromUtf16(digit->mouthing) : QString();
}

// The count of hundreds or thousands is signed as a number of its own, so it may have several
// parts: 25000 starts with the full sign for 25, followed by THOUSANDNL. Unlike in German, a count
// above 10 therefore still gives a sign.
QString NewNumbers::SignNumberNL(std::int32_t number)
{
    if (number < 10) {
        NumberIncorporationNL(number);
        return signObject(QStringLiteral("CARDINAL_NL"));
    }
    if (number <= 12) {
        s_mouth += GetNumberMouthNL(number);
        return QString::fromUtf16(number == 10 ? kTenNL : number == 11 ? kElevenNL : kTwelveNL);
    }
    if (number <= 19) {
        NumberIncorporationNL(number - 10);
        return signObject(QStringLiteral("TEEN_NL"));
    }
    if (number >= 100) {
        const std::int32_t unit = number >= 1000 ? 1000 : 100;
        // Sequenced: both parts append to the mouthing, the count first.
        QString tokens = SignNumberNL(number / unit) + kComma;
        // These two templates bring their own hand, so the digit left over from the count does not
        // enter them.
        tokens += signObject(unit == 1000 ? QStringLiteral("THOUSANDNL") : QStringLiteral("HUNDREDNL"));
        if (number % unit > 0)
            tokens += kComma + SignNumberNL(number % unit);
        return tokens;
    }
    const std::int32_t units = number % 10;
    const std::int32_t tens = number / 10;
    QString tokens;
    // Equal digits, as in 55, skip the separate units sign and use a TYxx template instead. 25
    // signs the 5 first and is mouthed " vE_if@n tvetx".
    if (units >= 1 && units != tens) {
        tokens = SignNumberNL(units) + QLatin1Char(',') + QStringLiteral("hamcomma,");
        s_mouth += QStringLiteral("@n");
    }
    NumberIncorporationNL(tens);
    QString key = QStringLiteral("TY_NL");
    // Tens run from 2 to 9 here, so 22 to 55 take TYxx5_NL, 66 and 77 TYxx7_NL, 88 and 99
    // TYxx9_NL; these templates differ in the orientation of the hand. Zero units never equal the
    // tens, which leaves 20 on TY_NL.
    if (units == tens && units <= 5)
        key = QStringLiteral("TYxx5_NL");
    else if (units == tens && units <= 7)
        key = QStringLiteral("TYxx7_NL");
    else if (units == tens)
        key = QStringLiteral("TYxx9_NL");
    return tokens + signObject(key);
}
