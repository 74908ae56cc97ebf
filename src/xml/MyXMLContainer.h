#pragma once

#include "xml/EndTagIndex.h"
#include "xml/MyXMLElement.h"

#include <QFileInfo>
#include <QHash>

#include <vector>

// A document: an element without name whose content is the document's
// top-level nodes (processing instructions, declarations, comments, the
// whitespace between them and the root element). Its parser keeps every
// character between markup as text sections, so a document written by the
// program reads back and saves unchanged inside its root.
class FolderItem;

class MyXMLContainer : public MyXMLElement
{
public:
    // An empty document.
    MyXMLContainer();
    // Parses text; relaxed accepts unquoted attribute values and elements
    // without end tags. Malformed text raises MyXMLParsingException after one
    // message box per open element, innermost first.
    MyXMLContainer(const QString &text, bool relaxed);
    // Reads and parses a whole file, as UTF-8 or, when it is not valid UTF-8,
    // as Mac Roman; relaxed only for names ending in ".htm" or ".html". A file
    // that cannot be opened raises NilObjectException.
    explicit MyXMLContainer(const QFileInfo &file);
    explicit MyXMLContainer(const FolderItem &file);
    MyXMLContainer(const MyXMLContainer &) = delete;
    MyXMLContainer &operator=(const MyXMLContainer &) = delete;

    // The whole document. A null node inside shows "Problem beim Sichern: ..."
    // and gives the empty text.
    QString GetXMLString() const override;

    // Appends a piece of text and parses on; a piece that ends inside an item
    // keeps the unread rest for the next one.
    void ParseIncrementally(const QString &text, bool relaxed = false);
    // False when the last top-level node is an element not yet closed.
    bool IsConsistent() const;

protected:
    // A document inside another tree writes nothing there.
    QString GetXMLString(int level) const override;
    void appendXMLString(QString &out, int level, int depth) const override;

    // Parses from position into element's content up to its end tag or the
    // end of the text. True only when, in relaxed mode, an end tag of another
    // element ended it; position is then on that end tag's "<".
    bool parseElementContent(MyXMLElement &element);
    // s without its trailing whitespace.
    QStringView trimRight(QStringView s) const;

    QString text; // the text still to read
    qsizetype position = 0; // 1-based position of the next character in text
    bool syntaxRelaxed = false;
    bool incremental = false;

private:
    // The tag a level read last, as a place in text: its message box shows
    // it, and only a failure needs it as a string.
    struct TagSpan
    {
        qsizetype from = 0;
        qsizetype length = 0;
    };
    void parse(const QString &text, bool relaxed);
    bool readContent(MyXMLElement &element, TagSpan &lastTag, size_t start);
    bool readItems(MyXMLElement &element, TagSpan &lastTag);
    enum class Item { Read, EndTag, OtherEndTag, StartTag };
    Item readItem(MyXMLElement &element, TagSpan &lastTag, std::shared_ptr<MyXMLElement> &child, bool &endTagFound);
    void readText(qsizetype at);
    static qsizetype completeTextLength(QStringView run);
    template<typename Section>
    void readMarkedSection(TagSpan &lastTag, qsizetype at);
    void readDeclaration(TagSpan &lastTag, qsizetype at);
    Item readTag(
        MyXMLElement &element, TagSpan &lastTag, qsizetype at, std::shared_ptr<MyXMLElement> &child, bool &endTagFound);
    void placePending(MyXMLElement &element, size_t start);
    void settlePending(MyXMLElement &element, size_t start);
    void reportParsingFailure(const MyXMLElement &element, TagSpan lastTag);
    void reportIncrementEnd();
    bool parseChild(MyXMLElement &child);
    void resumeOpenElement(MyXMLElement &element);
    bool endTagTextFollows(QStringView tagText);
    qsizetype findEndTag(const QString &sought, qsizetype from);
    void startSearches();
    std::shared_ptr<MyXMLTextSection> textSection(qsizetype from, qsizetype length);
    // An element read from the inside of its start tag.
    std::shared_ptr<MyXMLElement> newElement(QStringView tagText, bool complete);
    [[noreturn]] void unterminated(TagSpan &lastTag, qsizetype from);

    struct Search
    {
        qsizetype from;
        qsizetype found;
    };
    // Earlier look-aheads for end tags: a search that started at or before
    // the current place and found nothing before it needs no repeating.
    QHash<QString, Search> m_endTagSearches;
    QString m_sought;
    // Plain searches go on while their total length stays within this
    // budget; after that the index answers, so that deep nesting with
    // end tags far away costs no search through the text per level.
    qsizetype m_scanBudget = 0;
    std::unique_ptr<EndTagIndex> m_endTagIndex;
    int m_depth = 0;
    // The levels that the failure of the current parse has left so far.
    int m_failedLevels = 0;
    // The content read so far by the open levels, outermost first. A level
    // hands its part to its element when it ends; a level that another
    // element's end tag ends leaves its part here, so that it becomes its
    // parent's content behind it without being moved once per level.
    struct Pending
    {
        std::shared_ptr<MyXMLObject> node;
        // Set instead of node: the content this element had before this
        // piece (incremental mode), which belongs here if it moves up.
        MyXMLElement *earlierContentOf = nullptr;
    };
    std::vector<Pending> m_pending;
    // Shared texts of the parse of a whole text (none for pieces).
    ParsePools *m_pools = nullptr;
    // The size of the last text read or written, to reserve room for the next write.
    mutable qsizetype m_sizeHint = 0;
};

using MyXMLContainerRef = std::shared_ptr<MyXMLContainer>;
