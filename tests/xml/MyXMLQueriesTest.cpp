/*
 * Looks up elements by dotted path and text sections by number. One table of paths runs from the
 * root of a parsed document; the other tests build small trees by hand to get names and mixtures
 * of content that document lacks. In the table, found turns each result into a short string, so a
 * single comparison shows which element was hit or that none was.
 */
#include "XmlTestHelpers.h"

#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLCDataSection.h"
#include "xml/MyXMLTextSection.h"

#include <gtest/gtest.h>

namespace {
// In the second utterance n numbers the children, so a result names its element. Two glosses
// differ only in case, and sign 2 has no gloss, so a filter on gloss must pass over it.
const QString document = QStringLiteral(
    "<signedtext>\r"
    "\t<utterance spoken=\"one\"><sign gloss=\"A\"/></utterance>\r"
    "\t<utterance spoken=\"two\">"
    "<sign gloss=\"HOUSE\" n=\"1\"/><sign n=\"2\"/><sign gloss=\"tree\" n=\"3\"/><sign gloss=\"house\" n=\"4\"/>"
    "<sign gloss=\"A.B\" n=\"5\"/><a.b n=\"6\"/><x(y) n=\"7\"/>"
    "</utterance>\r"
    "</signedtext>\r");

QString found(const std::shared_ptr<MyXMLElement> &element)
{
    if (!element)
        return QStringLiteral("null");
    const auto n = element->GetAttribute(QStringLiteral("n"));
    return n ? n->GetValue() : element->GetName();
}
} // namespace

TEST(MyXMLQueries, GetDeepElement)
{
    const MyXMLContainer container(document, false);
    const auto root = container.GetElement(QStringLiteral("signedtext"));
    ASSERT_TRUE(root);
    struct Case
    {
        const char *path;
        const char *result;
    };
    // The number counts only the signs that pass the filter: with gloss present these are 1, 3, 4
    // and 5, so the second is 3; with gloss house they are 1 and 4, so the second is 4. Spaces
    // inside the brackets are ignored, but a space before a name belongs to the name and finds
    // nothing.
    const Case cases[] = {
        {"utterance(2).sign(1)", "1"},
        {"utterance(2).sign(5)", "5"},
        {"utterance(1).sign(3)", "null"},
        {"utterance(0)", "null"},
        {"utterance(-1)", "null"},
        {"utterance(x)", "null"},
        {"utterance(2 ).sign", "1"},
        {"utterance(2).sign(1,gloss,house)", "1"},
        {"utterance(2).sign(2,gloss,house)", "4"},
        {"utterance(2).sign(3,gloss,house)", "null"},
        {"utterance(2).sign(2, gloss)", "3"},
        {"utterance(2).sign(1,gloss,house,extra)", "1"},
        {"utterance(2).sign( 2 , gloss , HOUSE )", "4"},
        {"utterance(2).sign()", "1"},
        {"utterance(2).sign(1,gloss,A\\.B)", "5"},
        {"utterance(2).a\\.b", "6"},
        {"utterance(2).x\\(y\\)", "7"},
        {"utterance(2). sign", "null"},
        {"utterance(2).sign(3", "3"},
        {"", "null"},
        {"utterance.", "null"},
        {"utterance..sign", "null"},
        {"UTTERANCE(2).SIGN(4)", "4"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(found(root->GetDeepElement(QString::fromUtf8(c.path))), QString::fromUtf8(c.result)) << c.path;
}

TEST(MyXMLQueries, EmptyStepsFindElementsWithEmptyNames)
{
    // The empty path gives null in the table above only because no child there has an empty name.
    MyXMLElement root(QStringLiteral("r"));
    auto unnamed = element(QString());
    unnamed->AddObject(element(QStringLiteral("x")));
    root.AddObject(unnamed);
    EXPECT_EQ(root.GetDeepElement(QString()), unnamed);
    EXPECT_EQ(found(root.GetDeepElement(QStringLiteral(".x"))), QStringLiteral("x"));
}

TEST(MyXMLQueries, BackslashBeforeEscapedDot)
{
    // The element's name is the four characters a\.b, with a real backslash.
    MyXMLElement root(QStringLiteral("r"));
    root.AddObject(element(QStringLiteral("a\\.b")));
    // "\\\." reads as a backslash followed by an escaped dot.
    EXPECT_EQ(found(root.GetDeepElement(QStringLiteral("a\\\\\\.b"))), QStringLiteral("a\\.b"));
}

TEST(MyXMLQueries, GetTextSectionByNumber)
{
    // Text sections are numbered among themselves from 1, so "two" is number 2 although it is the
    // third node.
    MyXMLElement mixed(QStringLiteral("m"));
    mixed.AddObject(std::make_shared<MyXMLTextSection>(QStringLiteral("one")));
    mixed.AddObject(element(QStringLiteral("e")));
    mixed.AddObject(std::make_shared<MyXMLTextSection>(QStringLiteral("two")));
    EXPECT_EQ(mixed.GetTextSection(2)->GetText(), QStringLiteral("two"));
    EXPECT_EQ(mixed.GetTextSection(1), mixed.GetTextSection());
    EXPECT_EQ(mixed.GetTextSection(0), nullptr);
    EXPECT_EQ(mixed.GetTextSection(3), nullptr);

    // A CDATA section is not counted as a text section.
    MyXMLElement cdataOnly(QStringLiteral("c"));
    cdataOnly.AddObject(std::make_shared<MyXMLCDataSection>(QStringLiteral("x")));
    EXPECT_EQ(cdataOnly.GetTextSection(1), nullptr);
}
