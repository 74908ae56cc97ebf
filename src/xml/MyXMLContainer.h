#pragma once

#include "xml/MyXMLElement.h"

#include <QByteArrayView>
#include <QFileInfo>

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

    // What reads a document's text; a reader is at work only during a parse.
    class Reading
    {
    public:
        virtual ~Reading() = default;
        virtual bool parseElementContent(MyXMLElement &element) = 0;
    };

protected:
    // A document inside another tree writes nothing there.
    QString GetXMLString(int level) const override;
    void appendXMLString(XmlSink &out, int level, int depth) const override;

    // Parses from position into element's content up to its end tag or the
    // end of the text. True only when, in relaxed mode, an end tag of another
    // element ended it; position is then on that end tag's "<".
    bool parseElementContent(MyXMLElement &element);
    // s without its trailing whitespace.
    template<typename View>
    View trimRight(View s) const;

    QString text; // the text still to read
    qsizetype position = 0; // 1-based position of the next character in text
    bool syntaxRelaxed = false;
    bool incremental = false;

    // Parses the bytes of a file into this empty container: as UTF-8 when
    // they are valid UTF-8 (read as they are, without a UTF-16 copy of the
    // whole), otherwise as Mac Roman; the same tree as parsing the decoded text.
    void parseFile(QByteArrayView bytes, bool relaxed);

private:
    template<typename View>
    friend class ContentReader;

    void parse(const QString &text, bool relaxed);

    Reading *m_reading = nullptr;
    // The size of the last text read or written, to reserve room for the next write.
    mutable qsizetype m_sizeHint = 0;
};

using MyXMLContainerRef = std::shared_ptr<MyXMLContainer>;
