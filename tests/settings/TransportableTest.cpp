/*
 * Tests how setting values become XML and are read back. Decoding takes the document's value, with
 * or without the TransportableItem element around it, and picks the class by the tag name; Save()
 * goes the other way and writes a whole document. The helpers follow this path: parse() makes the
 * document, decode() the value, as() gives access to its own class, and elementText() writes one
 * value without its surroundings.
 */
#include "platform/OutOfBoundsException.h"
#include "platform/RuntimeException.h"
#include "settings/TransportManager.h"
#include "settings/TransportableArray.h"
#include "settings/TransportableBoolean.h"
#include "settings/TransportableColor.h"
#include "settings/TransportableDictionary.h"
#include "settings/TransportableDouble.h"
#include "settings/TransportableFolderItem.h"
#include "settings/TransportableInteger.h"
#include "settings/TransportableString.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {
QDomDocument parse(const QString &text)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(text)) << text.toStdString();
    return document;
}

TransportableItemPtr decode(const QString &text)
{
    return TransportManager::DecodeTransportableItem(parse(text));
}

// The cast is not checked, so T must be the class the item really has. The reference belongs to
// the item: with a temporary from decode() it may be used within the same expression, but not
// kept.
template<typename T>
const T &as(const TransportableItemPtr &item)
{
    EXPECT_TRUE(item);
    return static_cast<const T &>(*item);
}

// The text of a value's own element.
QString elementText(const TransportableItemPtr &item)
{
    QDomDocument document;
    // AsXMLElement() makes its element outside this document, so a deep copy is imported before it
    // is appended.
    document.appendChild(document.importNode(item->AsXMLElement(), true));
    // An indent of -1 adds no white space, which lets the tests compare the text exactly.
    return document.toString(-1);
}
} // namespace

TEST(Transportable, ScalarsReadAndWriteTheirTexts)
{
    // A real file starts with an XML declaration, which the parser keeps as
    // the document's first child.
    const QString prolog = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    auto item = decode(prolog + "<TransportableItem><integer>-42</integer></TransportableItem>");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Type(), 2);
    EXPECT_EQ(as<TransportableInteger>(item).Value, -42);
    EXPECT_EQ(elementText(item), "<integer>-42</integer>");

    // A boolean is stored as 1; the word "true" is not that form and reads as false.
    EXPECT_FALSE(as<TransportableBoolean>(decode("<boolean>true</boolean>")).Value);
    item = decode("<boolean>1</boolean>");
    EXPECT_TRUE(as<TransportableBoolean>(item).Value);
    EXPECT_EQ(elementText(item), "<boolean>1</boolean>");

    item = decode("<color>255,128,0</color>");
    EXPECT_EQ(as<TransportableColor>(item).Value, (TransportableColor::Color { 255, 128, 0 }));
    EXPECT_EQ(elementText(item), "<color>255,128,0</color>");
    // An empty colour reads as black, while two parts in place of three are an error.
    EXPECT_EQ(as<TransportableColor>(decode("<color/>")).Value, (TransportableColor::Color { 0, 0, 0 }));
    EXPECT_THROW(decode("<color>1,2</color>"), RuntimeException);

    EXPECT_EQ(as<TransportableString>(decode("<string/>")).Value, QString(""));
    // A null string can be written too, and comes back equal to an empty one.
    const auto empty = std::make_shared<TransportableString>(QString());
    const auto roundTrip = decode(TransportManager::Save(empty));
    EXPECT_EQ(as<TransportableString>(roundTrip).Value, QString(""));

    EXPECT_DOUBLE_EQ(
        as<TransportableDouble>(decode(TransportManager::Save(std::make_shared<TransportableDouble>(0.1)))).Value, 0.1);
    EXPECT_EQ(as<TransportableInteger>(decode("<integer/>")).Value, 0);
    // The fraction is cut off, not rounded: 12.9 gives 12, where rounding would give 13.
    EXPECT_EQ(as<TransportableInteger>(decode("<integer>12.9</integer>")).Value, 12);

    // Names in other letter case decode the same.
    EXPECT_EQ(as<TransportableInteger>(decode("<TRANSPORTABLEITEM><Integer>7</Integer></TRANSPORTABLEITEM>")).Value, 7);
}

TEST(Transportable, ArraysKeepUnknownItemsAsNullAndWriteThemOut)
{
    auto item = decode("<array><integer>1</integer><frobnicate/><string>x</string></array>");
    ASSERT_TRUE(item);
    const auto &array = as<TransportableArray>(item);
    ASSERT_EQ(array.Count(), 3);
    // The unknown element keeps its place as null, so the string after it stays at index 2 and the
    // count is 3.
    EXPECT_EQ(array.Item(1), nullptr);
    // The search ignores letter case: "X" finds "x".
    EXPECT_TRUE(array.HasString("X"));
    EXPECT_FALSE(array.HasString("y"));
    // The null is left out in writing, so the positions after it move up: read back, this array
    // would have two items.
    EXPECT_EQ(elementText(item), "<array><integer>1</integer><string>x</string></array>");
    // Valid indexes run from 0 to 2 here; the count itself is already outside.
    EXPECT_THROW(array.Item(3), OutOfBoundsException);
    EXPECT_THROW(array.Item(-1), OutOfBoundsException);
}

TEST(Transportable, DictionariesReadEntriesAndLeaveNullValuesOut)
{
    // Three entries but two keys: "a" comes twice, the second time in an element called entry, and
    // "b" has a value of no known kind.
    auto item = decode("<dictionary><item><key>a</key><integer>1</integer></item>"
                       "<item><key>b</key><unknown/></item><entry><key>a</key><integer>2</integer></entry>"
                       "</dictionary>");
    ASSERT_TRUE(item);
    const auto &dictionary = as<TransportableDictionary>(item);
    EXPECT_EQ(dictionary.Count(), 2);
    EXPECT_TRUE(dictionary.HasKey("b"));
    EXPECT_EQ(dictionary.Value("b"), nullptr);
    // The later entry of a key wins.
    EXPECT_EQ(as<TransportableInteger>(dictionary.Value("a")).Value, 2);
    // "b" counts as a key above but is not written, having no value. "a" is written as an item,
    // although the value that won came from an entry.
    EXPECT_EQ(elementText(item), "<dictionary><item><key>a</key><integer>2</integer></item></dictionary>");

    // An entry needs a key with text in it: a missing key and an empty one both raise.
    EXPECT_THROW(decode("<dictionary><item><integer>1</integer></item></dictionary>"), RuntimeException);
    EXPECT_THROW(decode("<dictionary><item><key/><integer>1</integer></item></dictionary>"), RuntimeException);
}

TEST(Transportable, SaveWritesTheDocumentAndDecodeFindsTheRoot)
{
    auto dictionary = std::make_shared<TransportableDictionary>();
    dictionary->SetValue("MaxRecentFiles", std::make_shared<TransportableInteger>(10));
    const QString text = TransportManager::Save(dictionary);
    EXPECT_TRUE(text.startsWith("<?xml"));
    const QDomDocument document = parse(text);
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.tagName(), "TransportableItem");
    EXPECT_EQ(root.childNodes().size(), 1);
    const QDomElement entry = root.firstChildElement("dictionary").firstChildElement("item");
    EXPECT_EQ(entry.firstChildElement("key").text(), "MaxRecentFiles");
    EXPECT_EQ(entry.firstChildElement("integer").text(), "10");

    // Only the first child counts: a comment before the root gives nothing.
    EXPECT_EQ(decode("<!-- note --><TransportableItem><integer>1</integer></TransportableItem>"), nullptr);
    // A root with nothing in it is an error, not a null value.
    EXPECT_THROW(decode("<TransportableItem/>"), RuntimeException);
    EXPECT_THROW(TransportManager::Save(nullptr), RuntimeException);
}

TEST(Transportable, FilesTravelAsBase64LinesAndReadBackWithoutTheBreaks)
{
    // Long enough for several lines: in UTF-8 the path has 5 + 200 + 15 = 220 bytes, and base64
    // makes 296 characters of these alone, at 76 to a line.
    const QString path = "/tmp/" + QString(100, QChar(u'é')) + "/document.orvik";
    auto file = std::make_shared<TransportableFolderItem>(std::make_shared<FolderItem>(path));
    const QDomElement element = file->AsXMLElement();
    const QStringList lines = element.text().split('\n');
    ASSERT_GT(lines.size(), 1);
    // The last line is left out of the check, as it holds whatever remains.
    for (int i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines.at(i).size(), 76);
    const auto back = decode(TransportManager::Save(file));
    ASSERT_TRUE(as<TransportableFolderItem>(back).Value);
    EXPECT_EQ(as<TransportableFolderItem>(back).Value->path(), path);

    // A file value without a file cannot be written.
    EXPECT_THROW(TransportableFolderItem(FolderItemPtr()).AsXMLElement(), RuntimeException);
}
