#pragma once

#include "xml/MyXMLObject.h"

#include <QString>
#include <QStringView>

#include <memory>

class MyXMLElement;
class XmlSink;

// Plain functions shared by the node classes, the parser and the writer.
// Positions count characters from 1; 0 stands for "none found". Whitespace is
// exactly space, tab, line feed and carriage return.
namespace XMLToolkitGlobals {

// Position of the first whitespace character of s at or after start, or 0.
qsizetype WhiteSpaceInStr(QStringView s, qsizetype start = 1);
// Position of the first character of s at or after start that is not whitespace, or 0.
qsizetype NonWhiteSpaceInStr(QStringView s, qsizetype start);
// True when c is exactly one whitespace character.
bool IsWhiteSpaceChar(const QString &c);

// The node as an element: null stays null, a node of another kind raises
// IllegalCastException.
std::shared_ptr<MyXMLElement> CastToMyXMLElement(const std::shared_ptr<MyXMLObject> &node);

// The writers' line break (one carriage return) and indentation unit (one tab).
const QString &XMLLineBreak();
void SetXMLLineBreakMac();
const QString &XMLIndentationCharacter();

// The five markup characters as entity references.
QString EncodeXMLText(const QString &s);
// The predefined entities (any letter case), the German letter entities
// (exact case) and, last, "&amp;" replaced by their characters.
QString DecodeXMLText(const QString &s);

// Helpers of the node classes.
inline bool isWhiteSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\r';
}
QStringView trimWhiteSpace(QStringView s);
QStringView trimRightWhiteSpace(QStringView s);
// Appends EncodeXMLText(s) to out; line feeds and carriage returns are
// replaced by the given characters on the way (a null QChar keeps them).
void appendEncodedXMLText(XmlSink &out, QStringView s, QChar lineFeedAs, QChar carriageReturnAs);
// The stored form of a node's text: every end marker of the node (such as
// "]]>") replaced by its guarded form (such as "]]&gt;").
QString guardEndMarker(const QString &text, QStringView marker, QStringView guarded);
// a.compare(b, Qt::CaseInsensitive) == 0, without a library call for ASCII
// text, which is what names nearly always are.
inline bool equalIgnoringCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        // Other characters fold as a whole string (surrogate pairs, letters that fold to ASCII).
        if ((x | y) >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
        if (lower(x) != lower(y))
            return false;
    }
    return true;
}
// Every occurrence of from replaced by to, letter case of from ignored.
QString replaceIgnoringCase(const QString &s, QStringView from, QStringView to);

} // namespace XMLToolkitGlobals
