#pragma once

#include "xml/MyXMLElement.h"

#include <QFileInfo>
#include <QHash>

#include <deque>

// A document: an element without name whose content is the document's
// top-level nodes (processing instructions, declarations, comments, the
// whitespace between them and the root element). Its parser keeps every
// character between markup as text sections, so a document written by the
// program reads back and saves unchanged inside its root.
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
    QString trimRight(const QString &s) const;

    QString text;           // the text still to read
    qsizetype position = 0; // 1-based position of the next character in text
    bool syntaxRelaxed = false;
    bool incremental = false;

private:
    void parse(const QString &text, bool relaxed);
    bool readContent(MyXMLElement &element, QString &lastTag);
    bool readItems(MyXMLElement &element, std::vector<std::shared_ptr<MyXMLObject>> &items, QString &lastTag);
    bool parseChild(MyXMLElement &child);
    void resumeOpenElement(MyXMLElement &element);
    bool endTagTextFollows(const QString &tagText);
    std::shared_ptr<MyXMLTextSection> textSection(qsizetype from, qsizetype length);
    [[noreturn]] void unterminated(QString &lastTag, qsizetype from);

    struct Search
    {
        qsizetype from;
        qsizetype found;
    };
    // Earlier look-aheads for end tags: a search that started at or before
    // the current place and found nothing before it needs no repeating.
    QHash<QString, Search> m_endTagSearches;
    int m_depth = 0;
    // In a whole parse each level collects its content here and hands it to
    // its element in one piece when the level ends.
    std::deque<std::vector<std::shared_ptr<MyXMLObject>>> m_levelContent;
    // Shared texts of the parse of a whole text (none for pieces).
    ParsePools *m_pools = nullptr;
    // The size of the last text read or written, to reserve room for the next write.
    mutable qsizetype m_sizeHint = 0;
};

using MyXMLContainerRef = std::shared_ptr<MyXMLContainer>;
