/*
 * Builds attributes, text sections, comments, CDATA sections, processing instructions and
 * declarations directly, without a parser, and checks the forms their content takes. What goes in
 * through a constructor or SetData is compared with what GetData returns and with the markup
 * GetXMLString writes. Attributes and text sections turn references into characters and back,
 * while CDATA sections and processing instructions keep the text and escape their own end marker.
 */
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLCDataSection.h"
#include "xml/MyXMLComment.h"
#include "xml/MyXMLDeclaration.h"
#include "xml/MyXMLPInstruction.h"
#include "xml/MyXMLTextSection.h"

#include <gtest/gtest.h>

// The space is dropped from the markup, where it would end the name, while GetName returns the
// name as given. A null value is written as an empty pair of quotes.
TEST(MyXMLAttribute, WrittenFormDropsSpacesFromTheName)
{
    MyXMLAttribute attribute(QStringLiteral("my attr"), QStringLiteral("1"));
    EXPECT_EQ(attribute.GetXMLString(), QStringLiteral("myattr=\"1\""));
    EXPECT_EQ(attribute.GetName(), QStringLiteral("my attr"));
    EXPECT_EQ(MyXMLAttribute(QStringLiteral("e"), QString()).GetXMLString(), QStringLiteral("e=\"\""));
}

TEST(MyXMLAttribute, ValueIsDecodedOnTheWayInAndEncodedOnTheWayOut)
{
    MyXMLAttribute attribute(QStringLiteral("a"), QString());
    attribute.SetData(QStringLiteral("a &amp; b"));
    EXPECT_EQ(attribute.GetValue(), QStringLiteral("a & b"));
    EXPECT_EQ(attribute.GetData().toString(), QStringLiteral("a & b"));
    EXPECT_EQ(attribute.GetXMLValue(), QStringLiteral("a &amp; b"));
    EXPECT_EQ(attribute.GetURLValue(), QStringLiteral("a &amp; b"));

    attribute.SetData(QStringLiteral("x&lt;y\"z"));
    EXPECT_EQ(attribute.GetValue(), QStringLiteral("x<y\"z"));
    // The URL form escapes the ampersand, as above, but leaves the less-than sign and the quote
    // alone, so it cannot stand in for the XML form inside a quoted value.
    EXPECT_EQ(attribute.GetURLValue(), QStringLiteral("x<y\"z"));
    EXPECT_EQ(attribute.GetXMLValue(), QStringLiteral("x&lt;y&quot;z"));
}

// The stored value keeps the carriage return, but the markup does not, so a value that is written
// and read again has a space in its place.
TEST(MyXMLAttribute, CarriageReturnIsWrittenAsSpaceLineFeedAndTabStay)
{
    MyXMLAttribute attribute(QStringLiteral("spoken"), QStringLiteral("a\rb\nc\td"));
    EXPECT_EQ(attribute.GetValue(), QStringLiteral("a\rb\nc\td"));
    EXPECT_EQ(attribute.GetXMLString(), QStringLiteral("spoken=\"a b\nc\td\""));
}

TEST(MyXMLTextSection, RawTextIsDecodedWithLineFeedsAsLineEnds)
{
    // The constructor takes markup: it decodes references and makes one line feed of CR LF.
    // Writing goes to a single carriage return, so "\r\n" comes out as "\r".
    MyXMLTextSection text(QStringLiteral("a&lt;b\r\n"));
    EXPECT_EQ(text.GetText(), QStringLiteral("a<b\n"));
    EXPECT_EQ(text.GetXMLString(), QStringLiteral("a&lt;b\r"));
    EXPECT_EQ(MyXMLTextSection(QStringLiteral("x\ry")).GetText(), QStringLiteral("x\ny"));
    // A CR LF pair counts as one line end, so "\r\r\n" is a lone CR and a pair: two line feeds,
    // not three.
    EXPECT_EQ(MyXMLTextSection(QStringLiteral("x\r\ny\r\r\n")).GetText(), QStringLiteral("x\ny\n\n"));
    EXPECT_EQ(text.GetName(), QStringLiteral("Text"));
}

TEST(MyXMLTextSection, CDataEndMarkerSurvivesWriteAndRead)
{
    MyXMLTextSection text;
    text.SetData(QStringLiteral("x]]>y"));
    EXPECT_EQ(text.GetText(), QStringLiteral("x]]>y"));
    EXPECT_EQ(text.GetData().toString(), QStringLiteral("x]]>y"));
    // The marker is escaped twice, first to "]]&gt;" and then its ampersand to "&amp;". Reading
    // decodes one layer, and the section gives the "]]&gt;" that is left back as "]]>".
    EXPECT_EQ(text.GetXMLString(), QStringLiteral("x]]&amp;gt;y"));
    EXPECT_EQ(MyXMLTextSection(text.GetXMLString()).GetText(), QStringLiteral("x]]>y"));
}

// Unlike the constructor, SetData decodes nothing and keeps a carriage return. The name is fixed,
// so SetName has no effect.
TEST(MyXMLTextSection, SetDataTakesPlainText)
{
    MyXMLTextSection text;
    text.SetData(QStringLiteral("a &amp; b\r"));
    EXPECT_EQ(text.GetText(), QStringLiteral("a &amp; b\r"));
    text.SetName(QStringLiteral("other"));
    EXPECT_EQ(text.GetName(), QStringLiteral("Text"));
}

// An empty section counts as white space, a no-break space does not.
TEST(MyXMLTextSection, IsWhiteSpace)
{
    EXPECT_TRUE(MyXMLTextSection().IsWhiteSpace());
    EXPECT_TRUE(MyXMLTextSection(QStringLiteral("\t\r\n \t")).IsWhiteSpace());
    EXPECT_FALSE(MyXMLTextSection(QStringLiteral("\t.\n")).IsWhiteSpace());
    EXPECT_FALSE(MyXMLTextSection(QStringLiteral("\u00A0")).IsWhiteSpace());
}

TEST(MyXMLComment, HyphenRunsCollapseAndTrailingHyphensGo)
{
    struct Case
    {
        const char *in;
        const char *stored;
    };
    // XML allows neither two hyphens in a row inside a comment nor one right before its end. A run
    // therefore shrinks to one hyphen and those at the end go, so a text of hyphens alone becomes
    // empty. A leading hyphen may stay.
    const Case cases[] = {{"a--b---c-", "a-b-c"}, {"-", ""}, {"----", ""}, {"-a", "-a"}, {" x ", " x "}};
    for (const Case &c : cases) {
        MyXMLComment comment(QString::fromUtf8(c.in));
        EXPECT_EQ(comment.GetData().toString(), QString::fromUtf8(c.stored)) << c.in;
        EXPECT_EQ(comment.GetXMLString(), QStringLiteral("<!--") + QString::fromUtf8(c.stored) + QStringLiteral("-->"));
    }
    EXPECT_EQ(MyXMLComment().GetName(), QStringLiteral("Comment"));
}

TEST(MyXMLCDataSection, EndMarkerIsStoredEscaped)
{
    // With the marker escaped, the first "]]>" in the markup is the real end of the section;
    // otherwise a reader would stop after the x.
    MyXMLCDataSection section(QStringLiteral("x]]>y"));
    EXPECT_EQ(section.GetXMLString(), QStringLiteral("<![CDATA[x]]&gt;y]]>"));
    EXPECT_EQ(section.GetData().toString(), QStringLiteral("x]]>y"));
    // Nothing else is touched: a reference inside CDATA is plain text and is not decoded.
    EXPECT_EQ(MyXMLCDataSection(QStringLiteral("a&lt;b")).GetXMLString(), QStringLiteral("<![CDATA[a&lt;b]]>"));
    // The stored form is not kept apart from the text it stands for.
    EXPECT_EQ(MyXMLCDataSection(QStringLiteral("]]&GT;")).GetData().toString(), QStringLiteral("]]>"));
    EXPECT_EQ(section.GetName(), QStringLiteral("CDATA"));
}

TEST(MyXMLPInstruction, EndMarkerIsStoredEscaped)
{
    // Here "?>" is the marker that would end the instruction too early, and GetData undoes the
    // escape.
    MyXMLPInstruction instruction(QStringLiteral("target a?>b"));
    EXPECT_EQ(instruction.GetXMLString(), QStringLiteral("<?target a?&gt;b?>"));
    EXPECT_EQ(instruction.GetData().toString(), QStringLiteral("target a?>b"));
    EXPECT_EQ(instruction.GetName(), QStringLiteral("Processing Instruction"));
}

TEST(MyXMLDeclaration, SplitsAtTheFirstWhiteSpace)
{
    // The name is stored as given and turned into capitals when written.
    MyXMLDeclaration html(QStringLiteral("doctype html"));
    EXPECT_EQ(html.GetName(), QStringLiteral("doctype"));
    EXPECT_EQ(html.GetXMLString(), QStringLiteral("<!DOCTYPE html>"));
    // The whole run of white space after the name is the separator, and none of it reaches the
    // data.
    EXPECT_EQ(MyXMLDeclaration(QStringLiteral("DOCTYPE   x")).GetData().toString(), QStringLiteral("x"));
    MyXMLDeclaration bare(QStringLiteral("DOCTYPE"));
    EXPECT_EQ(bare.GetData().toString(), QString());
    // The separating space is written even when there is no data.
    EXPECT_EQ(bare.GetXMLString(), QStringLiteral("<!DOCTYPE >"));
    EXPECT_EQ(MyXMLDeclaration(QStringLiteral("DOCTYPE \t ")).GetData().toString(), QString());
    // Capitals letter by letter: a sharp s stays one character.
    EXPECT_EQ(MyXMLDeclaration(QStringLiteral("gro\u00DF"), QStringLiteral("d")).GetXMLString(),
              QStringLiteral("<!GRO\u00DF d>"));
    // The brackets, quotes and inner ">" of the subset must come out unescaped, or the entity
    // declaration would no longer be one.
    const QString subset = QStringLiteral("DOCTYPE a [ <!ENTITY e \"x\"> ]");
    EXPECT_EQ(MyXMLDeclaration(subset).GetXMLString(), QStringLiteral("<!") + subset + QStringLiteral(">"));
}
