/*
 * Checks the SignedText helpers by themselves, without a window or document object: building a new
 * document, inserting utterances, reading the texts of a row, forming file names and writing the
 * file. Trees are either built in memory or parsed from text the tests write to a folder, so that
 * whitespace, comments and entities come from a real read. Positions count from 1, as in the tree,
 * and cover elements alone. Reading a sentence can change the tree, so the order of the checks
 * matters there.
 */
#include "document/SignedText.h"

#include "DocumentTestSupport.h"

#include "support/TestFolder.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLElement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Keeps the tree's order, so comparisons also show where an attribute was added.
QStringList attributeNames(const MyXMLElement &element)
{
    QStringList names;
    for (int i = 1; i <= element.AttributeCount(); ++i)
        names.append(element.GetAttribute(i)->GetName());
    return names;
}

QStringList spokenTexts(const MyXMLElement &root)
{
    QStringList texts;
    for (int i = 1; i <= root.ElementCount(); ++i) {
        const auto spoken = root.GetElement(i)->GetAttribute(QStringLiteral("spoken"));
        texts.append(spoken ? spoken->GetValue() : QStringLiteral("<none>"));
    }
    return texts;
}

} // namespace

TEST(SignedText, NewDocumentIsTheSkeletonWithOurDoctype)
{
    const auto container = SignedText::NewDocument(QStringLiteral("SignData.rsd"));
    // There is no title attribute yet; the root carries the database passed in and the two
    // languages.
    const QString expected = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r"
                                            "<!DOCTYPE signedtext SYSTEM \"%1\">\r"
                                            "<signedtext database=\"SignData.rsd\" language=\"sgn-gb\" "
                                            "spokenlanguage=\"en\"/>\r")
                                 .arg(SignedText::doctypeSystemId());
    // The text breaks its lines with carriage returns, which would garble a terminal, so a failure
    // prints them as bars.
    EXPECT_EQ(container->GetXMLString(), expected) << qPrintable(container->GetXMLString().replace('\r', '|'));
    EXPECT_TRUE(SignedText::doctypeSystemId().endsWith(QLatin1String("/Orvik/SignedText.dtd")));
    EXPECT_TRUE(SignedText::doctypeSystemId().startsWith(QLatin1String("https://")));
    // Every document names the same address.
    EXPECT_EQ(SignedText::NewDocument(QString())->GetXMLString().section(QLatin1Char('\r'), 1, 1),
        expected.section(QLatin1Char('\r'), 1, 1));

    const auto root = SignedText::Root(*container);
    ASSERT_TRUE(root);
    EXPECT_EQ(attributeNames(*root), QStringList({ "database", "language", "spokenlanguage" }));
    EXPECT_EQ(root->ElementCount(), 0);
}

TEST(SignedText, InsertUtteranceByPosition)
{
    MyXMLContainer container;
    container.AddObject(std::make_shared<MyXMLElement>(QStringLiteral("signedtext")));
    const auto root = SignedText::Root(container);
    // B goes in first, A at 1 pushes it to second place, and C at 3, one past the last element, is
    // appended. With three elements, positions 1 to 4 are valid, so 0 and 5 are refused and leave
    // the tree as it is.
    EXPECT_TRUE(SignedText::InsertUtterance(*root, 1, QStringLiteral("B")));
    EXPECT_TRUE(SignedText::InsertUtterance(*root, 1, QStringLiteral("A")));
    EXPECT_TRUE(SignedText::InsertUtterance(*root, 3, QStringLiteral("C")));
    EXPECT_FALSE(SignedText::InsertUtterance(*root, 0, QStringLiteral("x")));
    EXPECT_FALSE(SignedText::InsertUtterance(*root, 5, QStringLiteral("x")));
    EXPECT_EQ(spokenTexts(*root), QStringList({ "A", "B", "C" }));
    EXPECT_EQ(attributeNames(*root->GetElement(1)), QStringList({ "spoken" }));
    EXPECT_EQ(root->GetElement(1)->GetName(), QStringLiteral("utterance"));
}

TEST(SignedText, InsertKeepsWhitespaceAndCommentsBeforeTheElement)
{
    const auto container = std::make_shared<MyXMLContainer>();
    TestFolder folder;
    const QString path = folder.write(QStringLiteral("doc.orvik"),
        "<signedtext>\r\t<utterance spoken=\"A\"/>\r\t<!-- two -->\r\t<utterance spoken=\"B\"/>\r</signedtext>");
    MyXMLContainer parsed { QFileInfo(path) };
    const auto root = SignedText::Root(parsed);
    ASSERT_TRUE(root);
    // Counts whitespace and comments along with elements, unlike ElementCount().
    const int contentBefore = root->ContentCount();
    ASSERT_TRUE(SignedText::InsertUtterance(*root, 2, QStringLiteral("new")));
    EXPECT_EQ(spokenTexts(*root), QStringList({ "A", "new", "B" }));
    // Exactly one node more: the insert brings no line break or indentation of its own.
    EXPECT_EQ(root->ContentCount(), contentBefore + 1);
    // The new element stands right before B: comment and whitespace stay before it.
    EXPECT_TRUE(root->GetXMLString().contains(QLatin1String("<!-- two -->\r\t<utterance spoken=\"new\"")))
        << qPrintable(root->GetXMLString());
}

TEST(SignedText, RowTextsOfAnUtterance)
{
    TestFolder folder;
    // Holds an escaped ampersand, a sign tag in capitals and a foreign element with a gloss, then
    // an utterance without a sentence and one whose attribute name is in capitals.
    const QString path = folder.write(QStringLiteral("doc.orvik"),
        "<signedtext><utterance spoken=\"a &amp; b\"><sign gloss=\"HOUSE\"/>\r<SIGN gloss=\"BIG\"/><other "
        "gloss=\"NO\"/>"
        "</utterance><utterance Lang=\"x\"/><utterance SPOKEN=\"upper\"/></signedtext>");
    MyXMLContainer parsed { QFileInfo(path) };
    const auto root = SignedText::Root(parsed);
    const auto first = root->GetElement(1);
    EXPECT_EQ(SignedText::SpokenText(*first), QStringLiteral("a & b"));
    // "SIGN" counts as a sign despite its capitals, while the gloss of "other" is left out. Each
    // gloss is followed by a space, the last one too.
    EXPECT_EQ(SignedText::GlossesText(*first), QStringLiteral("HOUSE BIG "));

    // A missing sentence reads as empty and the attribute is appended last.
    const auto second = root->GetElement(2);
    EXPECT_EQ(SignedText::SpokenText(*second), QString());
    // Must come after the call above, since reading the sentence is what adds the attribute.
    EXPECT_EQ(attributeNames(*second), QStringList({ "Lang", "spoken" }));
    EXPECT_EQ(SignedText::GlossesText(*second), QString());

    // Attribute names are matched without regard to letter case.
    const auto third = root->GetElement(3);
    EXPECT_EQ(SignedText::SpokenText(*third), QStringLiteral("upper"));
    // The existing attribute was found under its own spelling, so no second one in small letters
    // was added.
    EXPECT_EQ(attributeNames(*third), QStringList({ "SPOKEN" }));
}

TEST(SignedText, FileNames)
{
    const struct
    {
        const char *title;
        const char *stripped;
        const char *proposed;
    } cases[] = {
        { "story.xml", "story", "story.orvik" },
        { "story.orvik", "story", "story.orvik" },
        { "STORY.XML", "STORY", "STORY.orvik" },
        { "Story.Orvik", "Story", "Story.orvik" },
        { "story.orvik.xml", "story.orvik", "story.orvik.orvik" },
        { "New Document", "New Document", "New Document.orvik" },
        { "notes.txt", "notes.txt", "notes.txt.orvik" },
        { "../../etc/passwd", "../../etc/passwd", "etcpasswd.orvik" },
        { "..\\up\\name.xml", "..\\up\\name", "upname.orvik" },
        { ".hidden.orvik", ".hidden", "hidden.orvik" },
        { ".orvik", "", "orvik" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SignedText::StripDocumentExtension(QString::fromUtf8(c.title)), QString::fromUtf8(c.stripped))
            << c.title;
        EXPECT_EQ(SignedText::ProposedFileName(QString::fromUtf8(c.title)), QString::fromUtf8(c.proposed)) << c.title;
    }
}

TEST(SignedText, WriteDocumentFileReplacesWholeOrNotAtAll)
{
    TestFolder folder;
    const QString path = folder.write(QStringLiteral("doc.orvik"), "old text");

    // The accented letter takes two bytes in UTF-8, so the comparison below also checks the
    // encoding.
    EXPECT_TRUE(SignedText::WriteDocumentFile(path, QStringLiteral("new text é")));
    EXPECT_EQ(folder.read(QStringLiteral("doc.orvik")), QByteArray("new text \xc3\xa9"));

    // An empty text is a failure and leaves the old file whole.
    EXPECT_FALSE(SignedText::WriteDocumentFile(path, QString()));
    EXPECT_EQ(folder.read(QStringLiteral("doc.orvik")), QByteArray("new text \xc3\xa9"));

    // A file that cannot be created: its folder is a file, or it is a folder.
    EXPECT_FALSE(SignedText::WriteDocumentFile(path + QStringLiteral("/inside.orvik"), QStringLiteral("x")));
    // A folder already bears the target's name, so the document cannot take its place.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.orvik")));
    EXPECT_FALSE(SignedText::WriteDocumentFile(folder.filePath(QStringLiteral("folder.orvik")), QStringLiteral("x")));
    // An empty path is reported as a failure like the others, not thrown.
    EXPECT_FALSE(SignedText::WriteDocumentFile(QString(), QStringLiteral("x")));
    // Nothing but the document (no temporary file) is left in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({ "doc.orvik" }));
}
