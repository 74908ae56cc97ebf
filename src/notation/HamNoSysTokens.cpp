/*
 * Converts HamNoSys notation between characters, token strings and file name codes, and takes
 * token strings apart into handshape, posture, location and hand constellation so that parts can
 * be exchanged. InitHamNosysTokens() has to run first: it fills HamSeparators and the lookup maps
 * that the conversions share. The analysis removes and marks tokens with regular expressions and
 * expects strings joined by a plain ",", whatever HamSeparators holds. SubstituteLocation() and
 * SubstituteCL() build on its results, and Tokens2Sigml() writes tokens as XML elements.
 */
#include "notation/HamNoSysTokens.h"

#include "platform/Folders.h"
#include "platform/Prompter.h"
#include "platform/TextLines.h"
#include "xml/XMLToolkitGlobals.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace HamNoSysTokens {
// Element 1 is the prefix, 2 the separator and 3 the suffix of a token string. The overloads
// without framing arguments read it at each call, so a change counts from the next call on.
HamSeparatorArray HamSeparators;
}

namespace {

// Two pairs of opposite directions: character code to token name and back, token name to file code
// and back. ReadMap() fills them from the same lines, so they must be cleared and filled together.
CaseInsensitiveMap s_hamSymbolsMap;
CaseInsensitiveMap s_hamNamesMap;
CaseInsensitiveMap s_tokenFilenameMap;
CaseInsensitiveMap s_filenameTokenMap;

// Patterns over token strings written with "," after every token (the text
// analysed always gets one "," appended first).
const char16_t kHandshapePattern[]
    = u"(hamfist|hamflathand|hamfinger2|hamfinger23|hamfinger23spread|hamfinger2345|hampinch12"
      u"|hampinchall|hampinch12open|hamcee12|hamceeall|hamceeopen),((hamfist|hamflathand|hamfinger2"
      u"|hamfinger23|hamfinger23spread|hamfinger2345|hamthumboutmod|hamthumbacrossmod|hamthumbopenmod"
      u"|hampinch12|hampinchall|hampinch12open|hamcee12|hamceeall|hamceeopen|hambetween"
      u"|hamfingerstraightmod|hamfingerbendmod|hamfingerhookmod|hamdoublebent|hamdoublehooked|hamthumb"
      u"|hamindexfinger|hammiddlefinger|hamringfinger|hampinky|hamfingertip|hamfingernail|hamfingerpad"
      u"|hamfingermidjoint|hamfingerbase|hamfingerside),)*";
// Accepts the same tokens as kHandshapePattern, with the comma inside each alternative; a token
// added to one belongs in the other too. The first group lists what can open a handshape, the
// second adds the thumb, bending and finger tokens that may follow.
const char16_t kHandshapeRunPattern[]
    = u"(hamfist,|hamflathand,|hamfinger2,|hamfinger23,|hamfinger23spread,|hamfinger2345,|hampinch12,"
      u"|hampinchall,|hampinch12open,|hamcee12,|hamceeall,|hamceeopen,)(hamfist,|hamflathand,"
      u"|hamfinger2,|hamfinger23,|hamfinger23spread,|hamfinger2345,|hamthumboutmod,|hamthumbacrossmod,"
      u"|hamthumbopenmod,|hampinch12,|hampinchall,|hampinch12open,|hamcee12,|hamceeall,|hamceeopen,"
      u"|hambetween,|hamfingerstraightmod,|hamfingerbendmod,|hamfingerhookmod,|hamdoublebent,"
      u"|hamdoublehooked,|hamthumb,|hamindexfinger,|hammiddlefinger,|hamringfinger,|hampinky,"
      u"|hamfingertip,|hamfingernail,|hamfingerpad,|hamfingermidjoint,|hamfingerbase,|hamfingerside,)*";
// The tokens locationText() keeps: two-hand brackets, places on body and hand, contact tokens and
// a few more. The closing comma forces a match up to the end of the name, so "hampalm" is not
// found in the orientation "hampalmd,".
const char16_t kLocationTokenPattern[]
    = u"(hamparbegin|hamplus|hamparend|hamheadtop|hamforehead|hameyebrows|hameyes|hamhead|hamnose"
      u"|hamnostrils|hamearlobe|hamshouldertop|hamear|hamcheek|hamlips|hamtongue|hamteeth|hamchin"
      u"|hamunderchin|hamneck|hamshoulders|hamupperarm|hamchest|hamelbow|hamelbowinside|hamlowerarm"
      u"|hamwristback|hamwristpulse|hamthumbball|hampalm|hamhandback|hamthumbside|hampinkyside"
      u"|hamstomach|hambelowstomach|hamneutralspace|hamthumb|hamindexfinger|hammiddlefinger"
      u"|hamringfinger|hampinky|hambetween|hamfingertip|hamfingerpad|hamfingermidjoint|hamfingerbase"
      u"|hamclose|hamtouch|haminterlock|hamcross|hambrushing|hambehind|hamarmextended|hamlrbeside"
      u"|hamlrat|hamdoublebent|hamdoublehooked),";
// Runs from the first movement token to the end of the text, so ExtractPosture() cuts off
// everything behind the posture in one removal. hamreplace counts as a movement token here.
const char16_t kMovementPattern[]
    = u"(hammoveu,|hammoveur,|hammover,|hammovedr,|hammoved,|hammovedl,|hammovel,|hammoveul,|hammoveo,"
      u"|hammoveor,|hammoveir,|hammovei,|hammoveil,|hammoveol,|hammoveuo,|hammovedo,|hammovedi,"
      u"|hammoveui,|hamcircleu,|hamcircleur,|hamcircler,|hamcircledr,|hamcircled,|hamcircledl,"
      u"|hamcirclel,|hamcircleul,|hamcircleo,|hamcircleor,|hamcircleir,|hamcirclei,|hamcircleil,"
      u"|hamcircleol,|hamcircleuo,|hamcircledo,|hamcircledi,|hamcircleui,|hamstircw,|hamstirccw,"
      u"|hamnodding,|hamswinging,|hamtwisting,|hamfingerplay,|hamreplace,).*$";
// Works on text from markHands(), where "%" stands for hamplus and ";" for hamparend. Each
// character class stops at the first such mark, which keeps the match to one bracket, and a
// contact token must follow that bracket directly.
const char16_t kConstellationPattern[] = u"hamparbegin,[^%]*%[^;]*;(hamclose,|hamtouch,|haminterlock,|hamcross,)";
const char16_t kContactLocationPattern[]
    = u"(hamclose,|hamtouch,|haminterlock,|hamcross,)(hamheadtop|hamforehead|hameyebrows|hameyes"
      u"|hamhead|hamnose|hamnostrils|hamearlobe|hamshouldertop|hamear|hamcheek|hamlips|hamtongue"
      u"|hamteeth|hamchin|hamunderchin|hamneck|hamshoulders|hamupperarm|hamchest|hamelbow"
      u"|hamelbowinside|hamlowerarm|hamwristback|hamwristpulse|hamthumbball|hampalm|hamhandback"
      u"|hamthumbside|hampinkyside|hamstomach|hambelowstomach|hamneutralspace|hamthumb|hamindexfinger"
      u"|hammiddlefinger|hamringfinger|hampinky|hambetween|hamfingertip|hamfingerpad|hamfingermidjoint"
      u"|hamfingerbase|hambrushing|hambehind|hamarmextended|hamlrbeside|hamlrat|hamdoublebent"
      u"|hamdoublehooked),";

// Token names match in any letter case, like the keys of the lookup maps. optimize() compiles the
// pattern at once rather than at a later match.
QRegularExpression caseless(const char16_t *pattern)
{
    QRegularExpression expression(QString::fromUtf16(pattern), QRegularExpression::CaseInsensitiveOption);
    expression.optimize();
    return expression;
}

// The compiled patterns, made once on first use.
struct Patterns
{
    QRegularExpression handshape = caseless(kHandshapePattern);
    QRegularExpression handshapeRun = caseless(kHandshapeRunPattern);
    QRegularExpression locationToken = caseless(kLocationTokenPattern);
    QRegularExpression movement = caseless(kMovementPattern);
    QRegularExpression constellation = caseless(kConstellationPattern);
    QRegularExpression contactLocation = caseless(kContactLocationPattern);
    QRegularExpression trailingParBegins = caseless(u"(hamparbegin,)+$");
    QRegularExpression trailingSeqBegins = caseless(u"(hamseqbegin,)+$");
    // A token still ending in ",": one outside the location part.
    QRegularExpression unmarkedToken = caseless(u"[^,;]*,");
};

const Patterns &patterns()
{
    static const Patterns compiled;
    return compiled;
}

void removeFirstMatch(QString &text, const QRegularExpression &expression)
{
    const QRegularExpressionMatch match = expression.match(text);
    if (match.hasMatch())
        text.remove(match.capturedStart(), match.capturedLength());
}

// Hexadecimal digits naming a Unicode character.
bool isCharacterCode(const QString &code)
{
    bool ok = false;
    const uint value = code.toUInt(&ok, 16);
    return ok && value <= 0x10FFFF;
}

QString withoutLastCharacter(const QString &text)
{
    return text.isEmpty() ? text : text.chopped(1);
}

// The code under which a character is listed: its code point in upper-case
// hexadecimal digits, at least four of them.
QString characterCode(char32_t codePoint)
{
    static const char16_t digits[] = u"0123456789ABCDEF";
    QString code;
    // The loop runs at least once, so code point 0 still gets a digit. 0x41 builds "1", then "41",
    // and is filled up to "0041"; the symbol table must list its codes with the same padding to be
    // found.
    do {
        code.prepend(QChar(digits[codePoint % 16]));
        codePoint /= 16;
    } while (codePoint != 0);
    while (code.size() < 4)
        code.prepend(QLatin1Char('0'));
    return code;
}

// Cuts prefix and suffix off by their lengths alone and splits the rest at
// every separator.
QStringList tokenFields(const QString &s, const QString &prefix, const QString &separator, const QString &suffix)
{
    // Nothing tests that s really has this framing, so the caller must pass framed text: with "["
    // and "]" as framing, "[a,b]" leaves "a,b".
    QString rest = s.mid(prefix.size());
    rest.chop(suffix.size());
    // Qt would split at an empty separator between all characters, so the rest is handed on as one
    // token instead.
    if (separator.isEmpty())
        return rest.isEmpty() ? QStringList() : QStringList { rest };
    return rest.split(separator, Qt::KeepEmptyParts, Qt::CaseInsensitive);
}

// Each trimmed token of a framed token string converted and concatenated.
QString convertTokens(const QString &s, const QString &prefix, const QString &separator, const QString &suffix,
    QString (*convert)(const QString &))
{
    QString result;
    const QStringList fields = tokenFields(s, prefix, separator, suffix);
    // Trimming lets "a, b" work with the separator "," as well. A token that convert does not know
    // adds nothing, and the others still go through.
    for (const QString &field : fields)
        result += convert(field.trimmed());
    return result;
}

// Steps shared by the location and the hand constellation: the posture's
// location tokens with their brackets, hand constellation still in place.
QString locationText(const QString &s)
{
    QString text = HamNoSysTokens::ExtractPosture(s) + QLatin1Char(',');
    // Handshapes go first because they may contain names such as hamthumb or hamdoublebent that
    // the location pattern also lists; left in, those would pass for places.
    text.remove(patterns().handshapeRun);
    // Turns the comma behind each location token into ";", so that whatever still ends in "," can
    // be dropped. "hamextfingeru,hampalmd,hamchest," becomes "hamextfingeru,hampalmd,hamchest;",
    // then "hamchest;" and at last "hamchest,".
    text.replace(patterns().locationToken, QStringLiteral("\\1;"));
    text.remove(patterns().unmarkedToken);
    text.replace(QLatin1Char(';'), QLatin1Char(','));
    // A two-hand bracket that held nothing but handshapes and orientations is empty by now and
    // names no place.
    text.remove(QStringLiteral("hamparbegin,hamplus,hamparend,"), Qt::CaseInsensitive);
    return text;
}

// Two-hand brackets as single characters, so that the constellation pattern
// can tell the hands apart.
QString markHands(QString text)
{
    text.replace(QStringLiteral("hamplus,"), QStringLiteral("%"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("hamparend,"), QStringLiteral(";"), Qt::CaseInsensitive);
    return text;
}

// Writes the bracket tokens in lower case whatever case they came in, which is one reason why
// findWholeTokens() must compare without regard to case.
QString unmarkHands(QString text)
{
    text.replace(QLatin1Char('%'), QStringLiteral("hamplus,"));
    text.replace(QLatin1Char(';'), QStringLiteral("hamparend,"));
    return text;
}

// The location and the hand constellation, from the text locationText() gives.
QString locationOf(const QString &locationText)
{
    QString text = markHands(locationText);
    // Takes out the bracketed form alone; a contact token with a single place, which
    // constellationOf() also reports, stays in the location.
    text.remove(patterns().constellation);
    return withoutLastCharacter(unmarkHands(text));
}

QString constellationOf(const QString &locationText)
{
    const QRegularExpressionMatch constellation = patterns().constellation.match(markHands(locationText));
    // The bracketed form wins over the contact pair tried below.
    // "hamparbegin,hampalm,hamplus,hampalm,hamparend,hamtouch," is matched as a whole and returned
    // without its last comma.
    if (constellation.hasMatch())
        return withoutLastCharacter(unmarkHands(constellation.captured(0)));
    const QRegularExpressionMatch contact = patterns().contactLocation.match(locationText);
    if (contact.hasMatch())
        return withoutLastCharacter(contact.captured(0));
    return QString();
}

// The first place where needle stands in s as whole tokens, or -1.
qsizetype findWholeTokens(const QString &s, const QString &needle)
{
    if (needle.isEmpty())
        return -1;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = s.indexOf(needle, from, Qt::CaseInsensitive);
        if (at < 0)
            return -1;
        const qsizetype end = at + needle.size();
        // In "hamearlobe,hamear" the needle "hamear" turns up at 0 first, where an "l" follows it;
        // the search goes on from 1 and returns 11, behind a comma and at the end of the text.
        const bool startsToken = at == 0 || s.at(at - 1) == u',';
        const bool endsToken = end == s.size() || s.at(end) == u',';
        if (startsToken && endsToken)
            return at;
        from = at + 1;
    }
}

} // namespace

const CaseInsensitiveMap &HamNoSysTokens::HamSymbolsMap()
{
    return s_hamSymbolsMap;
}

const CaseInsensitiveMap &HamNoSysTokens::HamNamesMap()
{
    return s_hamNamesMap;
}

const CaseInsensitiveMap &HamNoSysTokens::TokenFilenameMap()
{
    return s_tokenFilenameMap;
}

const CaseInsensitiveMap &HamNoSysTokens::FilenameTokenMap()
{
    return s_filenameTokenMap;
}

bool HamNoSysTokens::InitHamNosysTokens()
{
    if (!ReadSeparators())
        return false;
    return ReadMap();
}

bool HamNoSysTokens::ReadSeparators()
{
    const QString path = Folders::programFile(QStringLiteral("HamSeparators.txt"));
    QStringList lines;
    if (!TextLines::read(path, lines)) {
        // Only a file that is not there falls back to the built-in framing;
        // one that is there but cannot be read is a broken installation.
        if (QFileInfo::exists(path))
            return false;
        HamSeparators[1] = QString();
        HamSeparators[2] = QStringLiteral(", ");
        HamSeparators[3] = QString();
        return true;
    }
    for (int element = 1; element <= 3; ++element) {
        if (lines.size() < element)
            return false;
        HamSeparators[element] = lines.at(element - 1);
    }
    // Without a separator no token string can be split: every notation would
    // convert to nothing.
    return !HamSeparators[2].isEmpty();
}

bool HamNoSysTokens::ReadMap()
{
    QStringList lines;
    if (!TextLines::read(Folders::programFile(QStringLiteral("HamSymbols.txt")), lines))
        return false;
    // Cleared after the file was read, so a failed read keeps the former table; a file that can be
    // read replaces it even when the result is false.
    s_hamSymbolsMap.clear();
    s_hamNamesMap.clear();
    s_tokenFilenameMap.clear();
    s_filenameTokenMap.clear();
    // A table without one usable symbol (an empty file, a file of another
    // kind) would leave every notation to convert to nothing.
    bool usable = false;
    for (const QString &line : std::as_const(lines)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Column 1 is the token name, 2 the character code, 3 the file code. value() gives an
        // empty text for a missing column, so a line too short to hold a code is skipped without a
        // range test.
        const QString code = fields.value(2);
        if (code.isEmpty())
            continue;
        const QString name = fields.value(1);
        const QString fileCode = fields.value(3);
        s_hamSymbolsMap.insert(code, name);
        s_hamNamesMap.insert(name, code);
        // One line with a name and a valid code is enough. Lines with a bad code are stored all
        // the same, which is why name2ham() tests the code again.
        usable = usable || (!name.isEmpty() && isCharacterCode(code));
        if (!fileCode.isEmpty()) {
            s_tokenFilenameMap.insert(name, fileCode);
            s_filenameTokenMap.insert(fileCode, name);
        }
    }
    return usable;
}

QString HamNoSysTokens::Ham2Tokens(const QString &s)
{
    return Ham2Tokens(s, HamSeparators[1], HamSeparators[2], HamSeparators[3]);
}

QString HamNoSysTokens::Ham2Tokens(
    const QString &s, const QString &prefix, const QString &separator, const QString &suffix)
{
    QString tokens;
    const qsizetype length = s.size();
    for (qsizetype i = 0; i < length;) {
        // One code point: a surrogate pair counts as one character.
        qsizetype units = 1;
        char32_t codePoint = s.at(i).unicode();
        if (s.at(i).isHighSurrogate() && i + 1 < length && s.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(s.at(i), s.at(i + 1));
            units = 2;
        }
        const QString code = characterCode(codePoint);
        QString name;
        // An unlisted character is shown to the user and left out, and the conversion goes on with
        // the next one.
        if (s_hamSymbolsMap.find(code, name)) {
            tokens += name;
            tokens += separator;
        } else {
            Prompter::instance().message(QStringLiteral("Unzulässiger HamNoSys-Buchstabe ") + s.mid(i, units)
                + QStringLiteral(" (UTF16:") + code + QLatin1Char(')'));
        }
        i += units;
    }
    // Each token brought a separator along, so the last one is cut off before the suffix is added.
    tokens.chop(separator.size());
    return prefix + tokens + suffix;
}

QString HamNoSysTokens::Tokens2Ham(const QString &s)
{
    return Tokens2Ham(s, HamSeparators[1], HamSeparators[2], HamSeparators[3]);
}

QString HamNoSysTokens::Tokens2Ham(
    const QString &s, const QString &prefix, const QString &separator, const QString &suffix)
{
    return convertTokens(s, prefix, separator, suffix, name2ham);
}

QString HamNoSysTokens::name2ham(const QString &name)
{
    QString code;
    if (!s_hamNamesMap.find(name, code))
        return QString();
    bool ok = false;
    const uint codePoint = code.toUInt(&ok, 16);
    // A code that names no character converts to nothing.
    if (!ok || codePoint > QChar::LastValidCodePoint || QChar::isSurrogate(codePoint))
        return QString();
    const char32_t character = codePoint;
    return QString::fromUcs4(&character, 1);
}

QString HamNoSysTokens::Tokens2Filename(const QString &s)
{
    return Tokens2Filename(s, HamSeparators[1], HamSeparators[2], HamSeparators[3]);
}

QString HamNoSysTokens::Tokens2Filename(
    const QString &s, const QString &prefix, const QString &separator, const QString &suffix)
{
    return convertTokens(s, prefix, separator, suffix, Token2Filename);
}

QString HamNoSysTokens::Token2Filename(const QString &name)
{
    return s_tokenFilenameMap.value(name);
}

QString HamNoSysTokens::Filename2Tokens(const QString &name)
{
    QString tokens;
    const qsizetype length = name.size();
    for (qsizetype i = 0; i < length;) {
        const qsizetype units
            = (name.at(i).isHighSurrogate() && i + 1 < length && name.at(i + 1).isLowSurrogate()) ? 2 : 1;
        QString token;
        // Looks up one character at a time, so a file code must be a single character to be found
        // here. Unlisted characters are dropped without a message, unlike in Ham2Tokens().
        if (s_filenameTokenMap.find(name.mid(i, units), token)) {
            tokens += token;
            tokens += HamSeparators[2];
        }
        i += units;
    }
    return HamSeparators[1] + tokens + HamSeparators[3];
}

QString HamNoSysTokens::ExtractPosture(const QString &s)
{
    QString text = s + QLatin1Char(',');
    // "hamfist,hamchest,hamseqbegin,hamparbegin,hammover" is cut to
    // "hamfist,hamchest,hamseqbegin,hamparbegin,". The brackets opened for the movement go next,
    // hamparbegin first, because each pattern needs its token at the end of the text.
    // "hamfist,hamchest" is left. Every step cuts from the end, so the result is always the
    // beginning of s, which both substitutions rely on.
    removeFirstMatch(text, patterns().movement);
    removeFirstMatch(text, patterns().trailingParBegins);
    removeFirstMatch(text, patterns().trailingSeqBegins);
    return withoutLastCharacter(text);
}

QString HamNoSysTokens::ExtractHandshape(const QString &s)
{
    // Finds the first handshape alone: in a two-hand bracket hamplus ends the run, so the second
    // hand's shape is not included.
    const QRegularExpressionMatch match = patterns().handshape.match(s + QLatin1Char(','));
    if (!match.hasMatch())
        return QString();
    return withoutLastCharacter(match.captured(0));
}

QString HamNoSysTokens::ExtractLocation(const QString &s)
{
    return locationOf(locationText(s));
}

QString HamNoSysTokens::ExtractHandConstelation(const QString &s)
{
    return constellationOf(locationText(s));
}

QString HamNoSysTokens::SubstituteLocation(const QString &s, const QString &location)
{
    // Both are read from the same location text: it is made once.
    const QString located = locationText(s);
    const QString oldLocation = locationOf(located);
    const QString constellation = constellationOf(located);
    const QString firstField = s.section(QLatin1Char(','), 0, 0);

    QString newLocation = location;
    // With "hamchest" the sign gets "hamparbegin,hamchest,hamplus,hamchest,hamparend". When the
    // sign has a hand constellation, the location is used as given.
    if (firstField.compare(QLatin1String("hamsymmlr"), Qt::CaseInsensitive) == 0 && !location.isEmpty()
        && constellation.isEmpty()) {
        // Both hands of a mirrored sign go to the same place.
        newLocation = QStringLiteral("hamparbegin,") + location + QStringLiteral(",hamplus,") + location
            + QStringLiteral(",hamparend");
    }

    if (!oldLocation.isEmpty()) {
        // Only whole tokens count: a location must not match part of a longer token name.
        const qsizetype at = findWholeTokens(s, oldLocation);
        // The old location may be made of tokens that are not neighbours in s, as in
        // "hamchest,hamfist,hamlrat", which gives "hamchest,hamlrat". It is then found nowhere and
        // s comes back unchanged.
        if (at < 0)
            return s;
        QString result = s;
        return result.replace(at, oldLocation.size(), newLocation);
    }
    if (newLocation.isEmpty())
        return s;
    // Without an old location the new one goes between posture and movement:
    // "hamfist,hampalmd,hammover" with "hamchest" becomes "hamfist,hampalmd,hamchest,hammover".
    // What follows the posture in s starts with its own comma, so none is added there.
    const QString posture = ExtractPosture(s);
    if (posture.isEmpty())
        return newLocation + QLatin1Char(',') + s;
    return posture + QLatin1Char(',') + newLocation + s.mid(posture.size());
}

QString HamNoSysTokens::SubstituteCL(const QString &s, const QString &posture)
{
    // The posture is everything before the movement, the location included:
    // "hamfist,hamchest,hammover" with the posture "hamflathand" becomes "hamflathand,hammover".
    const QString oldPosture = ExtractPosture(s);
    if (!oldPosture.isEmpty()) {
        QString result = s;
        const qsizetype at = result.indexOf(oldPosture, 0, Qt::CaseInsensitive);
        return at < 0 ? result : result.replace(at, oldPosture.size(), posture);
    }
    if (posture.isEmpty())
        return s;
    return posture + QLatin1Char(',') + s;
}

QString HamNoSysTokens::Tokens2Sigml(const QString &s, const QString &gloss)
{
    return Tokens2Sigml(s, gloss, HamSeparators[1], HamSeparators[2], HamSeparators[3]);
}

QString HamNoSysTokens::Tokens2Sigml(
    const QString &s, const QString &gloss, const QString &prefix, const QString &separator, const QString &suffix)
{
    // Unlike Tokens2Ham(), this neither trims the tokens nor looks them up. Each field becomes an
    // element name as it stands, so s must be joined with exactly this separator.
    QString tokens = s.mid(prefix.size());
    tokens.chop(suffix.size());

    QStringList lines;
    lines << QStringLiteral("<sigml>")
          << QStringLiteral("\t<hns_sign gloss=\"") + XMLToolkitGlobals::EncodeXMLText(gloss) + QStringLiteral("\">")
          << QStringLiteral("\t\t<hamnosys_manual>");
    // One empty element per token; an empty field (a trailing or doubled
    // separator) is no token and writes no element.
    const QStringList fields = separator.isEmpty() ? QStringList { tokens }
                                                   : tokens.split(separator, Qt::SkipEmptyParts, Qt::CaseInsensitive);
    for (const QString &token : fields) {
        if (!token.isEmpty())
            lines << QStringLiteral("\t\t\t<") + token + QStringLiteral("/>");
    }
    lines << QStringLiteral("\t\t</hamnosys_manual>") << QStringLiteral("  </hns_sign>") << QStringLiteral("</sigml>");
    return lines.join(QLatin1Char('\r'));
}
