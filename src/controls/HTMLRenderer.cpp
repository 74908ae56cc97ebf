/*
 * Turns a limited set of HTML into plain text with separate lists of style ranges, links, anchors
 * and colours. Render() first turns line-breaking tags and entities into characters, then cuts out
 * the title and the body, and last lets takeOutTags() remove the tags while recordElement() notes
 * where each element began and ended. Those positions count characters of the finished text, so
 * nothing after the tag loop may change its length. The other public functions are helpers that
 * also work alone.
 */
#include "controls/HTMLRenderer.h"

#include "controls/StyleRange.h"
#include "controls/TagLoop.h"
#include "platform/Numbers.h"

#include <QHash>

#include <optional>

namespace HTMLRenderer {

namespace {

// Line separator of the rendered text.
constexpr QChar CR = u'\r';
// Stand-ins for "&lt;" and "&gt;" while tags are taken out.
constexpr QChar LessThan = QChar(0);
constexpr QChar GreaterThan = QChar(1);

struct Entity
{
    const char *name;
    char16_t character;
};

// Replaced in this order: "&amp;" comes before the rows after it, so that an
// escaped entity of those rows becomes its character.
constexpr Entity Entities[] = {
    { "&copy;", u'\u00A9' },
    { "&reg;", u'\u00AE' },
    { "&cent;", u'\u00A2' },
    { "&yen;", u'\u00A5' },
    { "&pound;", u'\u00A3' },
    { "&euro;", u'\u20AC' },
    { "&trade;", u'\u2122' },
    { "&quot;", u'"' },
    { "&apos;", u'\'' },
    { "&amp;", u'&' },
    { "&deg;", u'\u00B0' },
    { "&nbsp;", u'\u00A0' },
    { "&Agrave;", u'\u00C0' },
    { "&Aacute;", u'\u00C1' },
    { "&Acirc;", u'\u00C2' },
    { "&Atilde;", u'\u00C3' },
    { "&Auml;", u'\u00C4' },
    { "&Aring;", u'\u00C5' },
    { "&agrave;", u'\u00E0' },
    { "&aacute;", u'\u00E1' },
    { "&acirc;", u'\u00E2' },
    { "&atilde;", u'\u00E3' },
    { "&auml;", u'\u00E4' },
    { "&aring;", u'\u00E5' },
    { "&Ccedil;", u'\u00C7' },
    { "&ccedil;", u'\u00E7' },
    { "&Egrave;", u'\u00C8' },
    { "&Eacute;", u'\u00C9' },
    { "&Ecirc;", u'\u00CA' },
    { "&Euml;", u'\u00CB' },
    { "&egrave;", u'\u00E8' },
    { "&eacute;", u'\u00E9' },
    { "&ecirc;", u'\u00EA' },
    { "&euml;", u'\u00EB' },
    { "&Igrave;", u'\u00CC' },
    { "&Iacute;", u'\u00CD' },
    { "&Icirc;", u'\u00CE' },
    { "&Iuml;", u'\u00CF' },
    { "&igrave;", u'\u00EC' },
    { "&iacute;", u'\u00ED' },
    { "&icirc;", u'\u00EE' },
    { "&iuml;", u'\u00EF' },
    { "&Ntilde;", u'\u00D1' },
    { "&ntilde;", u'\u00F1' },
    { "&Ograve;", u'\u00D2' },
    { "&Oacute;", u'\u00D3' },
    { "&Ocirc;", u'\u00D4' },
    { "&Otilde;", u'\u00D5' },
    { "&Ouml;", u'\u00D6' },
    { "&ograve;", u'\u00F2' },
    { "&oacute;", u'\u00F3' },
    { "&ocirc;", u'\u00F4' },
    { "&otilde;", u'\u00F5' },
    { "&ouml;", u'\u00F6' },
    { "&Ugrave;", u'\u00D9' },
    { "&Uacute;", u'\u00DA' },
    { "&Ucirc;", u'\u00DB' },
    { "&Uuml;", u'\u00DC' },
    { "&ugrave;", u'\u00F9' },
    { "&uacute;", u'\u00FA' },
    { "&ucirc;", u'\u00FB' },
    { "&uuml;", u'\u00FC' },
    { "&Yuml;", u'\u0178' },
    { "&yuml;", u'\u00FF' },
    { "&szlig;", u'\u00DF' },
};

// Field n (from 1) of s split at sep, the separator found without regard to
// letter case; empty beyond the last field.
QString nthField(const QString &s, const QString &sep, int n)
{
    // Skips n - 1 separators; if one of them is missing, the field does not exist and the result
    // is empty.
    qsizetype from = 0;
    for (int i = 1; i < n; ++i) {
        const qsizetype at = s.indexOf(sep, from, Qt::CaseInsensitive);
        if (at < 0)
            return QString();
        from = at + sep.size();
    }
    const qsizetype end = s.indexOf(sep, from, Qt::CaseInsensitive);
    return end < 0 ? s.mid(from) : s.mid(from, end - from);
}

// Only the body is rendered. A plain "<body>" gives the text after it up to
// the next "<body>" or "</body>"; a body start tag with attributes stays in
// front of its content, closed, so that the tag loop applies its colours; a
// text without a body start tag is rendered whole.
QString bodyOf(const QString &s)
{
    // For "x<body>y</body>z" field 2 is "y</body>z", and field 1 of that is "y".
    if (s.contains(QLatin1String("<body>"), Qt::CaseInsensitive))
        return nthField(nthField(s, QStringLiteral("<body>"), 2), QStringLiteral("</body>"), 1);
    for (qsizetype at = s.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive); at >= 0;
         at = s.indexOf(QLatin1String("<body"), at + 1, Qt::CaseInsensitive)) {
        const qsizetype after = at + 5;
        // The blank or tab proves that the tag name ends here; a longer name that merely starts
        // with "body" is passed over and the search goes on.
        if (after < s.size() && (s[after] == u' ' || s[after] == u'\t')) {
            const qsizetype end = s.indexOf(QLatin1String("</body>"), after, Qt::CaseInsensitive);
            // The end tag is added even if the source has none, because takeOutTags() records only
            // elements whose end tag is found.
            return (end < 0 ? s.mid(at) : s.mid(at, end - at)) + QStringLiteral("</body>");
        }
    }
    return s;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    // Tells hexPair() to stop; 0 would be mistaken for a digit.
    return -1;
}

// The leading hexadecimal digits of a pair; none gives 0.
int hexPair(QStringView pair)
{
    // "1F" gives 1 * 16 + 15 = 31, while "1x" stops after the first digit and gives 1.
    int value = 0;
    for (QChar c : pair) {
        const int digit = hexDigit(c);
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

// Calls visit with each run of text between tags, left to right: a bracket
// pair and everything between go, a "<" without ">" after it stays as text.
template<typename Visit>
void forEachTextRun(QStringView s, Visit visit)
{
    qsizetype from = 0;
    for (;;) {
        // For "a<b>c" the runs are "a" and "c". Adjacent tags give empty runs, which are visited
        // too.
        const qsizetype p = s.indexOf(u'<', from);
        const qsizetype q = p < 0 ? -1 : s.indexOf(u'>', p);
        if (q < 0) {
            visit(s.mid(from));
            return;
        }
        visit(s.mid(from, p - from));
        from = q + 1;
    }
}

using Attributes = QHash<QString, QString>;

Attributes attributesOf(const QStringList &fields)
{
    Attributes attributes;
    // Field 0 is the tag name. Names are stored case-folded, so lookups must use lower case; a
    // repeated attribute keeps its last value, and one without "=" is present with an empty value.
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const QString &field = fields.at(i);
        // Splitting at the first "=" only keeps later ones in the value, as in a link address with
        // a query.
        const qsizetype equals = field.indexOf(u'=');
        const QString name = equals < 0 ? field : field.left(equals);
        QString value = equals < 0 ? QString() : field.mid(equals + 1);
        value.remove(u'"');
        attributes.insert(name.toCaseFolded(), value);
    }
    return attributes;
}

bool isName(const QString &name, const char *wanted)
{
    return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

// Adds the ranges for one closed element; start and end are positions in the finished text. An
// unknown name adds nothing, so its tags vanish and its content stays.
void recordElement(
    const QString &name, const Attributes &attributes, int start, int end, double ownTextSize, Result &out)
{
    const auto has = [&](const char *attribute) { return attributes.contains(QLatin1String(attribute)); };
    const auto value = [&](const char *attribute) { return attributes.value(QLatin1String(attribute)); };
    if (isName(name, "body")) {
        out.linkColor = has("link") ? ColorFromHex(value("link")) : QColor(0, 0, 255);
        out.backgroundColor = has("bgcolor") ? ColorFromHex(value("bgcolor")) : QColor(255, 255, 255);
        out.textColor = has("text") ? ColorFromHex(value("text")) : QColor(0, 0, 0);
        // Stops Render() from putting the default colours over these.
        out.bodyColours = true;
    } else if (isName(name, "b")) {
        out.bolds.append(StyleRange::make(start, end));
    } else if (isName(name, "i")) {
        out.italics.append(StyleRange::make(start, end));
    } else if (isName(name, "small")) {
        out.sizes.append(StyleRange::make(start, end, QStringLiteral("10")));
    } else if (isName(name, "h1") || isName(name, "h2") || isName(name, "h3")) {
        // The level is the name's last character, so "h2" stores "2". Levels 4 to 6 get their line
        // breaks in Render() but no range.
        out.headers.append(StyleRange::make(start, end, name.right(1)));
    } else if (isName(name, "font")) {
        if (has("face"))
            out.fonts.append(StyleRange::make(start, end, value("face")));
        if (has("size"))
            out.sizes.append(
                StyleRange::make(start, end, QString::number(GetSizeFromParam(value("size"), ownTextSize))));
        if (has("color"))
            out.colors.append(StyleRange::make(start, end, value("color")));
    } else if (isName(name, "a")) {
        if (has("href"))
            out.links.append(StyleRange::make(start, end, value("href")));
        // An anchor is a point, not a range: its start, a tab and its name.
        if (has("name"))
            out.anchors.append(QString::number(start) + u'\t' + value("name"));
    }
}

// Takes the tags out of the working text, leftmost first, and records the
// elements that it knows (TagLoop.h says how it stays linear).
void takeOutTags(QString &s, double ownTextSize, Result &out)
{
    TagLoop loop(s);
    for (;;) {
        const std::optional<QString> tag = loop.takeFirstTag();
        if (!tag)
            break;
        // The first field is the element name, or starts with "/" for an end tag.
        const QStringList fields = tag->split(u' ');
        const QString name = fields.first();
        const Attributes attributes = attributesOf(fields);

        if (isName(name, "img") || isName(name, "image")) {
            const QString image = attributes.contains(QLatin1String("alt"))
                ? QStringLiteral("[IMAGE: ") + attributes.value(QLatin1String("alt")) + u']'
                : QStringLiteral("[IMAGE]");
            // Read before the insertion, so that the link starts at the replacement text. With alt
            // "cat" the text "[IMAGE: cat]" has 12 characters and the link covers start to start +
            // 12.
            const int start = loop.offset();
            loop.insertAtFront(image);
            if (attributes.contains(QLatin1String("src")))
                out.links.append(
                    StyleRange::make(start, int(start + image.size()), attributes.value(QLatin1String("src"))));
            continue;
        }
        // An end tag that gets this far was not paired with an earlier start tag; it is dropped
        // without a record.
        if (name.isEmpty() || name.startsWith(u'/'))
            continue;

        // A start tag without an end tag is dropped as well, and its content stays unstyled.
        const qsizetype c = loop.findEndTag(name);
        if (c < 0)
            continue;
        const int start = loop.offset();
        // Measured while the end tag is still in place, since c refers to the text before
        // removeEndTag().
        const int end = int(start + loop.strippedLengthUpTo(c));
        loop.removeEndTag(c);
        recordElement(name, attributes, start, end, ownTextSize, out);
    }
    s = loop.finish();
}

} // namespace

Result Render(const QString &html, double ownTextSize)
{
    Result out;
    QString s = html;
    // Source line ends become blanks before any break is added, so each CR from here on stands for
    // a tag.
    s.replace(CR, u' ');
    s.replace(u'\n', u' ');
    s.replace(QLatin1String("  "), QLatin1String(" "));
    s.replace(QLatin1String("<br>"), QString(CR), Qt::CaseInsensitive);
    // The tag itself stays behind the CR for the tag loop to remove; leaving out the ">" lets tags
    // with attributes match.
    s.replace(QLatin1String("<p"), QStringLiteral("\r<p"), Qt::CaseInsensitive);
    s.replace(QLatin1String("</p"), QStringLiteral("\r</p"), Qt::CaseInsensitive);
    s.replace(QLatin1String("<ul>"), QString(CR), Qt::CaseInsensitive);
    s.replace(QLatin1String("</ul>"), QString(CR), Qt::CaseInsensitive);
    for (int n = 1; n <= 6; ++n) {
        const QString open = QStringLiteral("<h") + QString::number(n);
        const QString close = QStringLiteral("</h") + QString::number(n);
        s.replace(open, CR + open, Qt::CaseInsensitive);
        s.replace(close, CR + close, Qt::CaseInsensitive);
    }
    // Must precede the list items, whose three-blank indent would otherwise shrink to one.
    s = RemoveExcessSpace(s);
    s.replace(QLatin1String("<li>"), QStringLiteral("\r   \u2022 "), Qt::CaseInsensitive);
    // "&lt;" and "&gt;" are not in the table, so escaped brackets cannot be taken for tags below.
    s = ReplaceEntities(s);

    out.title = GetTitle(s);
    // Joins what precedes the title to what follows it. Without a title the first part is the
    // whole text and the second is empty, so nothing changes.
    s = nthField(s, QStringLiteral("<title>"), 1) + nthField(s, QStringLiteral("</title>"), 2);
    s = bodyOf(s);
    s.replace(QLatin1String("&lt;"), QString(LessThan), Qt::CaseInsensitive);
    s.replace(QLatin1String("&gt;"), QString(GreaterThan), Qt::CaseInsensitive);

    takeOutTags(s, ownTextSize, out);

    s.replace(LessThan, u'<');
    s.replace(GreaterThan, u'>');
    out.text = s;
    // No body element was recorded, so the same defaults apply as for a body without colour
    // attributes.
    if (!out.bodyColours) {
        out.linkColor = QColor(0, 0, 255);
        out.backgroundColor = QColor(255, 255, 255);
        out.textColor = QColor(0, 0, 0);
    }
    return out;
}

QString RemoveExcessSpace(QString s)
{
    // One pass is not enough: four blanks become two, and only the next pass leaves one.
    while (s.contains(QLatin1String("  ")))
        s.replace(QLatin1String("  "), QLatin1String(" "));
    return s;
}

QString GetTitle(const QString &html)
{
    const QLatin1String open("<title>");
    const qsizetype start = html.indexOf(open, 0, Qt::CaseInsensitive);
    if (start < 0)
        return QString();
    // A title that is never closed counts as none.
    const qsizetype end = html.indexOf(QLatin1String("</title>"), start + open.size(), Qt::CaseInsensitive);
    if (end < 0)
        return QString();
    return html.mid(start + open.size(), end - start - open.size());
}

// Drops tags only: "a<b>c</b>d" gives "acd". Unlike Render() it adds no line breaks and leaves
// entities as written.
QString StripHTML(const QString &s)
{
    QString out;
    out.reserve(s.size());
    forEachTextRun(s, [&out](QStringView run) { out += run; });
    return out;
}

QString ReplaceEntities(QString s)
{
    if (!s.contains(u'&'))
        return s;
    // Case matters, since "&Auml;" and "&auml;" are different letters. Order matters too:
    // "&amp;deg;" ends as the degree sign, but "&amp;copy;" stops at "&copy;" because that row has
    // already run.
    for (const Entity &entity : Entities)
        s.replace(QLatin1String(entity.name), QString(QChar(entity.character)), Qt::CaseSensitive);
    return s;
}

QColor ColorFromHex(const QString &s)
{
    // The first character is skipped without a check. "#FF8000" gives 255, 128 and 0; an empty
    // string gives black.
    const QStringView h = QStringView(s).mid(1);
    const int red = hexPair(h.mid(0, 2));
    const int green = hexPair(h.mid(2, 2));
    const int blue = hexPair(h.right(2));
    return QColor(red, green, blue);
}

QString HexFromColor(const QColor &c)
{
    // Two zero-filled digits per channel keep the form ColorFromHex() reads: (255, 128, 0) becomes
    // "#FF8000". Alpha is not written.
    return QStringLiteral("#%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

int GetSizeFromParam(const QString &s, double ownTextSize)
{
    // A sign makes the size relative to the field's own: with 12, "+2" gives 14 and "-2" gives 10,
    // while a plain "18" is taken as 18.
    if (s.startsWith(u'-'))
        return Numbers::toInteger(ownTextSize - Numbers::leadingNumber(QStringView(s).mid(1)));
    if (s.startsWith(u'+'))
        return Numbers::toInteger(ownTextSize + Numbers::leadingNumber(QStringView(s).mid(1)));
    return Numbers::toInteger(Numbers::leadingNumber(s));
}

} // namespace HTMLRenderer
