#include "xml/MyXMLContainer.h"
#include "xml/XmlSink.h"

#include "platform/FolderItem.h"
#include "platform/LargeBuffer.h"
#include "platform/MacRoman.h"
#include "platform/NilObjectException.h"
#include "platform/OutsideText.h"
#include "platform/Prompter.h"
#include "xml/ContentReader.h"
#include "xml/LargePages.h"
#include "xml/MyXMLParsingException.h"
#include "xml/XMLToolkitGlobals.h"
#include "xml/XmlSink.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <vector>

using namespace XMLToolkitGlobals;

namespace {
// Whether the UTF-8 decoder finds no error in bytes. Decoded piece by piece
// into a small buffer, cut only before a byte that begins a character, so
// that no character is split and no copy of the whole is made.
bool isValidUtf8(QByteArrayView bytes)
{
    constexpr qsizetype piece = 64 * 1024;
    std::vector<QChar> buffer(piece + 1);
    for (qsizetype from = 0; from < bytes.size();) {
        qsizetype to = std::min(bytes.size(), from + piece);
        while (to < bytes.size() && (static_cast<unsigned char>(bytes[to]) & 0xC0) == 0x80 && to > from + 1)
            --to;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        decoder.appendToBuffer(buffer.data(), bytes.sliced(from, to - from));
        if (decoder.hasError())
            return false;
        from = to;
    }
    return true;
}
} // namespace

MyXMLContainer::MyXMLContainer() = default;

MyXMLContainer::MyXMLContainer(const QString &text, bool relaxed)
{
    parse(text, relaxed);
}

MyXMLContainer::MyXMLContainer(const QFileInfo &file)
{
    QFile reader(file.filePath());
    if (!file.isFile() || !reader.open(QIODevice::ReadOnly))
        throw NilObjectException();
    const QString fileName = file.fileName();
    const bool relaxed = fileName.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive)
        || fileName.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive);
    // Read into fresh memory of its own (large pages for a large file),
    // given back once the tree is built.
    const qint64 size = reader.size();
    const LargePages::Buffer buffer(std::size_t(std::max<qint64>(size, 0)));
    const qint64 read = size > 0 ? reader.read(buffer.data(), size) : 0;
    if (read < 0)
        throw NilObjectException();
    if (!reader.atEnd()) {
        // The file grew while it was read.
        parseFile(QByteArray(buffer.data(), read) + reader.readAll(), relaxed);
        return;
    }
    reader.close();
    parseFile(QByteArrayView(buffer.data(), read), relaxed);
}

MyXMLContainer::MyXMLContainer(const FolderItem &file)
    : MyXMLContainer(QFileInfo(file.path()))
{ }

void MyXMLContainer::parse(const QString &text, bool relaxed)
{
    incremental = false;
    this->text = text;
    position = 1;
    syntaxRelaxed = relaxed;
    m_sizeHint = text.size();
    {
        ParsePools pools(this->text.size() * qsizetype(sizeof(QChar)));
        ContentReader<QStringView> reader(*this, this->text, false, &pools);
        if (reader.readDocument())
            throw MyXMLParsingException(); // an end tag that closes no open element
    }
    this->text.clear();
    position = 1;
    SetComplete();
}

void MyXMLContainer::parseFile(QByteArrayView bytes, bool relaxed)
{
    if (!isValidUtf8(bytes)) {
        parse(MacRoman::decode(QByteArray::fromRawData(bytes.data(), bytes.size())), relaxed);
        return;
    }
    // The decoder drops a byte order mark at the start.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    incremental = false;
    text.clear();
    position = 1;
    syntaxRelaxed = relaxed;
    m_sizeHint = bytes.size();
    {
        ParsePools pools(bytes.size());
        ContentReader<QByteArrayView> reader(*this, bytes, false, &pools);
        if (reader.readDocument())
            throw MyXMLParsingException(); // an end tag that closes no open element
    }
    position = 1;
    SetComplete();
}

QString MyXMLContainer::GetXMLString() const
{
    QString out;
    LargeBuffer::reserve(out, m_sizeHint + m_sizeHint / 8);
    qsizetype written = 0; // the top-level nodes written completely
    try {
        XmlSink sink(out);
        try {
            for (const auto &node : content) {
                if (!node)
                    throw NilObjectException();
                switch (node->nodeKind()) {
                case Kind::Element:
                    static_cast<const MyXMLElement &>(*node).appendXMLString(sink, 1, 0);
                    sink += XMLLineBreak();
                    break;
                case Kind::TextSection:
                    node->appendXMLString(sink);
                    break;
                default:
                    node->appendXMLString(sink);
                    sink += XMLLineBreak();
                    break;
                }
                written = sink.size();
            }
        } catch (const NilObjectException &) {
            Prompter::instance().message(QStringLiteral("Problem beim Sichern: MyXMLContainer.GetXMLString. ")
                + OutsideText::bounded(sink.written().first(written).toString()));
            throw;
        }
    } catch (const NilObjectException &) {
        return QString();
    }
    m_sizeHint = out.size();
    return out;
}

QString MyXMLContainer::GetXMLString(int) const
{
    return QString();
}

void MyXMLContainer::appendXMLString(XmlSink &, int, int) const { }

template<typename View>
View MyXMLContainer::trimRight(View s) const
{
    qsizetype end = s.size();
    while (end > 0 && isWhiteSpace(ParseText::unitAt(s, end - 1)))
        --end;
    return s.first(end);
}

template QStringView MyXMLContainer::trimRight(QStringView) const;
template QByteArrayView MyXMLContainer::trimRight(QByteArrayView) const;

bool MyXMLContainer::IsConsistent() const
{
    if (content.empty())
        return true;
    const auto &last = content.back();
    if (!last || !last->isElement())
        return true;
    return static_cast<const MyXMLElement &>(*last).IsComplete();
}

void MyXMLContainer::ParseIncrementally(const QString &piece, bool relaxed)
{
    if (IsComplete())
        return;
    if (!incremental) {
        incremental = true;
        syntaxRelaxed = relaxed;
    }
    text += piece;
    position = 1;
    try {
        ContentReader<QStringView> reader(*this, text, true, nullptr);
        // An end tag that closes no open element is refused as in a whole
        // parse: ignoring it would leave the text to be read again.
        if (reader.readDocument())
            throw MyXMLParsingException();
        text.clear();
        position = 1;
    } catch (const MyXMLIncrementEnd &) {
        // The unread rest is kept for the next piece.
    } catch (const MyXMLParsingException &) {
        Prompter::instance().message(QStringLiteral("An error occurred while parsing the XML file."));
        Prompter::instance().message(QStringLiteral(
            "If the program crashes after this, it doesn't handle this exception. Please report to the author."));
        throw;
    }
}

// One level of the reader at work.
bool MyXMLContainer::parseElementContent(MyXMLElement &element)
{
    return m_reading ? m_reading->parseElementContent(element) : false;
}
