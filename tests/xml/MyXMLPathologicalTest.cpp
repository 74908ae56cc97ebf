// Inputs whose shape once made parsing slow: every level of deep nesting
// searched the text for its end tag, and the content of elements closed by
// another element's end tag was moved up once per level. Here they must
// simply parse right; a parser that is quadratic again takes minutes.

#include "XmlTestHelpers.h"

#include "platform/windows/RecordingPrompter.h"
#include "xml/MyXMLParsingException.h"
#include "xml/NestingLimit.h"

#include <gtest/gtest.h>

namespace {
constexpr int levels = NestingLimit::maxDepth - 1;

// How many levels of "d" elements lie below element, and the deepest.
int chainDepth(const MyXMLElement &element, const MyXMLElement *&deepest)
{
    int depth = 0;
    deepest = &element;
    while (deepest->ElementCount() == 1 && deepest->GetElement(1)->GetName().startsWith(u'd')) {
        deepest = deepest->GetElement(1).get();
        ++depth;
    }
    return depth;
}

// Distinct nested elements with attributes, about a megabyte of empty
// elements in the innermost one, then the end tags (some in capitals).
QString deepDistinct()
{
    QString text;
    for (int i = 0; i < levels; ++i)
        text += QStringLiteral("<d%1 n=\"%1\">").arg(i);
    for (int i = 0; i < 250000; ++i)
        text += QStringLiteral("<x/>");
    for (int i = levels - 1; i >= 0; --i)
        text += (i % 2 ? QStringLiteral("</D%1>") : QStringLiteral("</d%1>")).arg(i);
    return text + u'\r';
}

void expectDeepDistinct(const MyXMLElement &document)
{
    const MyXMLElement *deepest = nullptr;
    ASSERT_EQ(document.ElementCount(), 1);
    EXPECT_EQ(chainDepth(*document.GetElement(1), deepest), levels - 1);
    EXPECT_EQ(deepest->GetName(), QStringLiteral("d%1").arg(levels - 1));
    EXPECT_EQ(deepest->GetAttribute(QStringLiteral("n"))->GetValue(), QString::number(levels - 1));
    EXPECT_EQ(deepest->ElementCount(), 250000);
    EXPECT_EQ(deepest->ElementCount(QStringLiteral("x")), 250000);
}
} // namespace

TEST(MyXMLPathological, DeepNestingWithEndTagsFarAway)
{
    RecordingPrompter prompter;
    const QString text = deepDistinct();
    {
        const MyXMLContainer whole(text, false);
        expectDeepDistinct(whole);
        const FileBytesContainer fromFile(text.toUtf8(), false);
        expectDeepDistinct(fromFile);
    }
    EXPECT_TRUE(prompter.messages().isEmpty());

    // In two pieces, cut inside the megabyte.
    MyXMLContainer pieces;
    const qsizetype cut = text.size() / 2 + 1;
    pieces.ParseIncrementally(text.left(cut));
    EXPECT_EQ(prompter.messages().size(), levels + 1);
    prompter.clear();
    pieces.ParseIncrementally(text.mid(cut));
    // The line break at the end waits for more text.
    EXPECT_EQ(prompter.messages(), QStringList { QStringLiteral("MyXMLIncrementEnd") });
    EXPECT_TRUE(pieces.IsConsistent());
    expectDeepDistinct(pieces);

    // One end tag missing deep down: the parse fails at its start tag.
    prompter.clear();
    QString broken = text;
    broken.remove(broken.indexOf(QStringLiteral("</d1000>")), 8);
    EXPECT_THROW(MyXMLContainer(broken, false), MyXMLParsingException);
    EXPECT_EQ(prompter.messages().size(), 11);
    EXPECT_EQ(prompter.messages().last(), QStringLiteral("\u2026 and 991 more open elements."));
}

TEST(MyXMLPathological, ManyElementsClosedByAnotherEndTag)
{
    RecordingPrompter prompter;
    QString text = QStringLiteral("<body>");
    QString expected = QStringLiteral("(body(");
    for (int i = 0; i < levels - 1; ++i) {
        text += QStringLiteral("<p>t");
        expected += QStringLiteral("p,\"t\",");
    }
    text += QStringLiteral("</body>\r");
    expected.chop(1);
    // The line break at the end is never read as text.
    expected += QStringLiteral("))");
    const MyXMLContainer whole(text, true);
    EXPECT_EQ(dump(whole), expected);

    for (const qsizetype cut : { qsizetype(1), text.size() / 2, text.size() - 3 }) {
        MyXMLContainer pieces;
        pieces.ParseIncrementally(text.left(cut), true);
        pieces.ParseIncrementally(text.mid(cut), true);
        // The line break at the end waits for a line feed, as it would whole.
        EXPECT_EQ(dump(pieces), expected) << cut;
        EXPECT_TRUE(pieces.IsConsistent());
    }

    // An end tag that closes nothing ends every level and then fails.
    prompter.clear();
    EXPECT_THROW(
        MyXMLContainer(QStringLiteral("<d>").repeated(levels) + QStringLiteral("</q>\r"), true), MyXMLParsingException);
    EXPECT_TRUE(prompter.messages().isEmpty());
}
