/*
 * Turns a word in dash form into one comma-separated token string, letter by letter.
 * ComputeAlpha() picks the way by sign language: German assembles each letter from a built-in
 * handshape table plus a movement out and a movement back, while the other languages look each
 * letter up in a text file and chain the results. Both ways let takeLetter() consume the word from
 * the front, and no state is kept between calls.
 */
#include "notation/FingerSpelling.h"

#include "platform/FolderItem.h"
#include "platform/Folders.h"
#include "platform/Prompter.h"
#include "platform/TextLines.h"

#include <QStringList>
#include <QStringView>

namespace {

// One letter of the German alphabet: tokens holds its handshape and orientation, without the place
// and movement that computeGerman() adds.
struct Hand
{
    const char16_t *key;
    const char16_t *tokens;
};

// Each umlaut has the hand of its base letter, ß that of S, and J that of I; such pairs are told
// apart by movement. Keys are compared whole, so the order of the rows does not matter. The tokens
// carry no comma at either end, because computeGerman() writes those around them.
const Hand s_handsDE[] = {
    { u"A", u"hamfist,hamextfingeru,hampalmd" },
    { u"\u00C4", u"hamfist,hamextfingeru,hampalmd" },
    { u"B", u"hamflathand,hamthumbacrossmod,hamextfingeru,hampalmd" },
    { u"C", u"hamceeall,hamextfingeru,hampalmd" },
    { u"D",
        u"hampinch12open,hammiddlefinger,hamringfinger,hamfingerhookmod,hampinky,hamfingerhookmod,hamextfingeru,"
        u"hampalmd" },
    { u"E", u"hamflathand,hamthumbopenmod,hamfingerhookmod,hamextfingeru,hampalmd" },
    { u"F", u"hampinch12open,hamextfingeru,hampalmd" },
    { u"G", u"hamfinger2,hamthumbacrossmod,hamextfingerl,hampalml" },
    { u"H", u"hamfinger23,hamthumbacrossmod,hamextfingerl,hampalml" },
    { u"I", u"hamfinger2,hamthumbacrossmod,hampinky,hamextfingeru,hampalmd" },
    { u"J", u"hamfinger2,hamthumbacrossmod,hampinky,hamextfingeru,hampalmd" },
    { u"K",
        u"hamfinger23spread,hammiddlefinger,hamfingerstraightmod,hamthumb,hamfingermidjoint,hammiddlefinger,"
        u"hamextfingeru,hampalmd" },
    { u"L", u"hamfinger2,hamthumboutmod,hamextfingeru,hampalmd" },
    { u"M", u"hamflathand,hamthumbacrossmod,hamfingerstraightmod,hampinky,hamfingerhookmod,hamextfingeruo,hampalmd" },
    { u"N", u"hamfinger23,hamthumbacrossmod,hamfingerstraightmod,hamextfingeruo,hampalmd" },
    { u"O", u"hampinchall,hamindexfinger,hamlargemod,hamextfingeru,hampalmd" },
    { u"\u00D6", u"hampinchall,hamindexfinger,hamlargemod,hamextfingeru,hampalmd" },
    { u"P",
        u"hamfinger23spread,hammiddlefinger,hamfingerstraightmod,hamthumb,hamfingermidjoint,hammiddlefinger,"
        u"hamextfingero,hampalmd" },
    { u"Q", u"hamcee12,hamfingerstraightmod,hamextfingero,hampalmd" },
    { u"R", u"hamfinger23,hamthumbacrossmod,hamindexfinger,hamfingernail,hammiddlefinger,hamextfingeru,hampalmd" },
    { u"S", u"hamfist,hamthumbacrossmod,hamextfingeru,hampalmd" },
    { u"\u00DF", u"hamfist,hamthumbacrossmod,hamextfingeru,hampalmd" },
    { u"SCH", u"hamfinger2345,hamthumboutmod,hamextfingeru,hampalmd" },
    { u"T", u"hamfinger2,hamfingerstraightmod,hamextfingeru,hampalmd" },
    { u"U", u"hamfinger23,hamthumbacrossmod,hamextfingeru,hampalmd" },
    { u"\u00DC", u"hamfinger23,hamthumbacrossmod,hamextfingeru,hampalmd" },
    { u"V", u"hamfinger23spread,hamthumbacrossmod,hamextfingeru,hampalmd" },
    { u"W", u"hampinch12open,hamfingerhookmod,hampinky,hamextfingeru,hampalmd" },
    { u"X",
        u"hamfinger2,hamthumbacrossmod,hamfingerbendmod,hambetween,hamfinger2,hamthumbacrossmod,hamfingerhookmod,"
        u"hamextfingeru,hampalmd" },
    { u"Y", u"hamfinger2,hamthumboutmod,hampinky,hamextfingeru,hampalmd" },
    { u"Z", u"hamfinger2,hamthumbacrossmod,hamextfingeru,hampalmd" },
};

bool same(const QString &text, QStringView other)
{
    return text.compare(other, Qt::CaseInsensitive) == 0;
}

// The first character (code point) of a letter; empty for the empty letter.
QString firstCharacter(const QString &letter)
{
    if (letter.isEmpty())
        return QString();
    const bool pair = letter.size() > 1 && letter.at(0).isHighSurrogate() && letter.at(1).isLowSurrogate();
    return letter.left(pair ? 2 : 1);
}

// Counts code points, so one character stored as a surrogate pair is not mistaken for a doubled
// letter, which the movement rules recognise by a count of 2.
qsizetype characterCount(const QString &letter)
{
    return QStringView(letter).toUcs4().size();
}

bool isSch(const QString &letter)
{
    return same(letter, u"SCH");
}

bool isOneOf(const QString &text, std::initializer_list<QStringView> characters)
{
    for (QStringView c : characters) {
        if (same(text, c))
            return true;
    }
    return false;
}

// Splits the first letter off a word in dash form; the rest follows the dash.
QString takeLetter(QString &rest)
{
    // For "SCH-A" the first call returns "SCH" and leaves "A"; the second returns "A" and leaves
    // nothing, which ends the callers' loops.
    const qsizetype dash = rest.indexOf(QLatin1Char('-'));
    QString letter;
    if (dash < 0) {
        letter = rest;
        rest.clear();
    } else {
        letter = rest.left(dash);
        rest = rest.mid(dash + 1);
    }
    return letter;
}

QString alphabetFileName(SignLanguage language)
{
    return language == SignLanguage::Dutch ? QStringLiteral("FingerSpellingNL.txt")
                                           : QStringLiteral("FingerSpellingGB.txt");
}

QString computeFromFile(const QString &word, SignLanguage language)
{
    const FolderItem file(Folders::programFile(alphabetFileName(language)));
    // Tested here because GetAlphaHNS() answers an unreadable file and an unlisted letter with the
    // same silent empty text.
    if (!file.exists()) {
        Prompter::instance().message(QStringLiteral("File \"FingerSpelling.txt\" for English (UK)not found."));
        return QString();
    }
    QString rest = word;
    QString tokens = FingerSpelling::GetAlphaHNS(takeLetter(rest), file);
    while (!rest.isEmpty())
        tokens += QStringLiteral(",hamplus,") + FingerSpelling::GetAlphaHNS(takeLetter(rest), file);
    return tokens;
}

QString computeGerman(const QString &word)
{
    using namespace FingerSpelling;
    QString rest = word;
    QString previous = takeLetter(rest);
    // Only the first letter names the place, hamshoulders with hamlrat. "A-B" becomes A's hand,
    // the place and A's movement, then a bracket holding A's way back and B's hand, then B's
    // movement.
    QString tokens
        = ComputeHandDE(previous) + QStringLiteral(",hamshoulders,hamlrat") + QLatin1Char(',') + ComputeMovDE(previous);
    while (!rest.isEmpty()) {
        const QString letter = takeLetter(rest);
        // The way back belongs to the letter before, while hamreplace brings in the new hand, so
        // previous must still hold the old letter here.
        tokens += QStringLiteral(",hamparbegin,") + ComputeBackMovDE(previous) + QStringLiteral(",hamreplace,")
            + ComputeHandDE(letter) + QStringLiteral(",hamparend,") + ComputeMovDE(letter);
        previous = letter;
    }
    return tokens;
}

} // namespace

QString FingerSpelling::ComputeAlpha(const QString &word)
{
    return ComputeAlpha(word, SignLanguageVariant);
}

QString FingerSpelling::ComputeAlpha(const QString &word, SignLanguage language)
{
    if (language == SignLanguage::German)
        return computeGerman(word);
    return computeFromFile(word, language);
}

QString FingerSpelling::GetAlphaHNS(const QString &letter, const FolderItem &file)
{
    // Read afresh for every letter, so an edited file counts at once.
    QStringList lines;
    if (!TextLines::read(file.path(), lines))
        return QString();
    for (const QString &line : std::as_const(lines)) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        const QStringView field1 = tab < 0 ? QStringView(line) : QStringView(line).left(tab);
        // The first line whose first column equals the letter decides, even when it has no second
        // column; columns after the second are ignored.
        if (letter.compare(field1, Qt::CaseInsensitive) != 0)
            continue;
        if (tab < 0)
            return QString();
        return line.mid(tab + 1).section(QLatin1Char('\t'), 0, 0);
    }
    return QString();
}

QString FingerSpelling::ComputeHandDE(const QString &letter)
{
    // A doubled letter such as "LL" finds the hand of "L". SCH is kept whole, or it would be taken
    // for S. A letter without a row gives the empty text.
    const QString key = isSch(letter) ? letter : firstCharacter(letter);
    for (const Hand &hand : s_handsDE) {
        if (same(key, hand.key))
            return QString::fromUtf16(hand.tokens);
    }
    return QString();
}

QString FingerSpelling::ComputeMovDE(const QString &letter)
{
    const QString first = firstCharacter(letter);
    // The order of the tests decides: J and Z come before the count, so "ZZ" moves like "Z", while
    // "LL" gets hammover, and so does a doubled umlaut instead of moving down.
    if (isSch(letter))
        return QStringLiteral("hamtwisting");
    if (same(first, u"J"))
        return QStringLiteral("hammovedl,hamsmallmod,hamarcr");
    if (same(first, u"Z"))
        return QStringLiteral(
            "hamfusionbegin,hammover,hamsmallmod,hammovedl,hamsmallmod,hammover,hamsmallmod,hamfusionend");
    if (characterCount(letter) == 2)
        return QStringLiteral("hammover");
    if (isOneOf(first, { u"\u00C4", u"\u00D6", u"\u00DC" }))
        return QStringLiteral("hammoved,hamsmallmod");
    return QStringLiteral("hammoveo,hamsmallmod");
}

// Reads as the counterpart of ComputeMovDE(): hammover is answered by hammovel, J's hammovedl by
// hammoveur, hammoveo by hammovei, and SCH, which twists in place, by hamnomotion. A movement
// changed there needs its answer changed here.
QString FingerSpelling::ComputeBackMovDE(const QString &letter)
{
    const QString first = firstCharacter(letter);
    if (isSch(letter))
        return QStringLiteral("hamnomotion");
    if (same(first, u"J"))
        return QStringLiteral("hammoveur,hamsmallmod");
    if (same(first, u"Z"))
        return QStringLiteral("hammoveul,hamsmallmod");
    if (characterCount(letter) == 2)
        return QStringLiteral("hammovel");
    // The whole letter counts here, and "ß" moves like an umlaut on its way back.
    if (isOneOf(letter, { u"\u00C4", u"\u00D6", u"\u00DC", u"\u00DF" }))
        return QStringLiteral("hammoveu,hamsmallmod");
    return QStringLiteral("hammovei,hamsmallmod");
}
