/*
 * Checks the free functions for white space, for escaping and unescaping text, and for casting a
 * node to an element. The scanners count characters from 1 and return 0 when they find nothing.
 * Encoding and decoding are tested apart and then together, since decoding has to give back
 * exactly what was encoded.
 */
#include "platform/IllegalCastException.h"
#include "xml/MyXMLComment.h"
#include "xml/MyXMLElement.h"
#include "xml/XMLToolkitGlobals.h"

#include <gtest/gtest.h>

using namespace XMLToolkitGlobals;

TEST(XMLToolkitGlobals, WhiteSpaceScanners)
{
    EXPECT_EQ(WhiteSpaceInStr(u"abc"), 0);
    EXPECT_EQ(WhiteSpaceInStr(u"\tabc"), 1);
    // The result counts from the start of the string, not from where the scan began: the space in
    // "ab c" is 3. A start past the end gives 0.
    EXPECT_EQ(WhiteSpaceInStr(u"ab c", 2), 3);
    EXPECT_EQ(WhiteSpaceInStr(u"ab c", 5), 0);
    EXPECT_EQ(WhiteSpaceInStr(u"a\u00A0b\fc\vd"), 0); // only space, tab, LF and CR count
    EXPECT_EQ(WhiteSpaceInStr(u"ab\rc"), 3);
    EXPECT_EQ(NonWhiteSpaceInStr(u" \r\n\t ", 1), 0);
    EXPECT_EQ(NonWhiteSpaceInStr(u"", 1), 0);
    EXPECT_EQ(NonWhiteSpaceInStr(u"  x", 1), 3);
    EXPECT_EQ(NonWhiteSpaceInStr(u"x  y", 2), 4);
}

TEST(XMLToolkitGlobals, IsWhiteSpaceCharTakesExactlyOneCharacter)
{
    EXPECT_TRUE(IsWhiteSpaceChar(QStringLiteral("\r")));
    EXPECT_TRUE(IsWhiteSpaceChar(QStringLiteral("\t")));
    EXPECT_FALSE(IsWhiteSpaceChar(QStringLiteral("  ")));
    EXPECT_FALSE(IsWhiteSpaceChar(QString()));
    // QChar::isSpace would accept the no-break space, so it can't stand in for this function.
    EXPECT_FALSE(IsWhiteSpaceChar(QStringLiteral("\u00A0")));
}

TEST(XMLToolkitGlobals, LineBreakAndIndentation)
{
    EXPECT_EQ(XMLLineBreak(), QStringLiteral("\r"));
    EXPECT_EQ(XMLLineBreak(), QStringLiteral("\r"));
    EXPECT_EQ(XMLIndentationCharacter(), QStringLiteral("\t"));
}

TEST(XMLToolkitGlobals, Encode)
{
    // An ampersand is escaped even where it already starts an entity, so encoding twice changes
    // the text twice.
    EXPECT_EQ(EncodeXMLText(QStringLiteral("&lt;")), QStringLiteral("&amp;lt;"));
    EXPECT_EQ(EncodeXMLText(QStringLiteral("a'b\"c<d>e&")), QStringLiteral("a&apos;b&quot;c&lt;d&gt;e&amp;"));
    EXPECT_EQ(EncodeXMLText(QStringLiteral("\u00E4\r\n\t\uE000")), QStringLiteral("\u00E4\r\n\t\uE000"));
    EXPECT_EQ(EncodeXMLText(QString()), QString());
}

TEST(XMLToolkitGlobals, Decode)
{
    struct Case
    {
        const char16_t *in;
        const char16_t *out;
    };
    // Decoding is a single pass: &amp;lt; becomes &lt; and stops there. The basic names match in
    // capitals too, but the German letters need their exact case, as &auml; and &Auml; differ.
    // Numeric references, unknown names and a name without its semicolon stay as they are.
    const Case cases[] = {
        {u"&lt;", u"<"},
        {u"&LT;", u"<"},
        {u"&Gt;&QUOT;&apos;", u">\"'"},
        {u"&amp;lt;", u"&lt;"},
        {u"&amp;amp;", u"&amp;"},
        {u"&AMP;", u"&"},
        {u"&auml;&ouml;&uuml;&Auml;&Ouml;&Uuml;&szlig;", u"\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF"},
        {u"&AUML;&SZLIG;", u"&AUML;&SZLIG;"},
        {u"&#228;&#xE4;&nbsp;", u"&#228;&#xE4;&nbsp;"},
        {u"a & b", u"a & b"},
        {u"&&lt;;&", u"&<;&"},
        {u"&lt", u"&lt"},
        {u"", u""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DecodeXMLText(QString::fromUtf16(c.in)), QString::fromUtf16(c.out)) << QString::fromUtf16(c.in).toStdString();
}

TEST(XMLToolkitGlobals, DecodeUndoesEncode)
{
    // The last text encodes to &amp;AMP;lt; and must come back as &AMP;lt;, so a second decoding
    // pass would break it.
    const QString texts[] = {QStringLiteral("&lt;"),      QStringLiteral("&amp;"), QStringLiteral("&szlig;"),
                             QStringLiteral("<a b='c'>"), QStringLiteral("x&&y"),  QStringLiteral("\r\n\t"),
                             QStringLiteral("&AMP;lt;")};
    for (const QString &text : texts)
        EXPECT_EQ(DecodeXMLText(EncodeXMLText(text)), text) << text.toStdString();
}

TEST(XMLToolkitGlobals, CastToMyXMLElement)
{
    // Null passes through as null, while a node of another kind throws. A match returns the same
    // object, not a copy.
    EXPECT_EQ(CastToMyXMLElement(nullptr), nullptr);
    const std::shared_ptr<MyXMLObject> element = std::make_shared<MyXMLElement>(QStringLiteral("sign"));
    EXPECT_EQ(CastToMyXMLElement(element).get(), element.get());
    EXPECT_THROW(CastToMyXMLElement(std::make_shared<MyXMLComment>(QStringLiteral("c"))), IllegalCastException);
}
