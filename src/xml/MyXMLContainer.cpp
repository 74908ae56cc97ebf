#include "xml/MyXMLContainer.h"

#include "platform/FolderItem.h"
#include "platform/LargeBuffer.h"
#include "platform/MacRoman.h"
#include "platform/NilObjectException.h"
#include "platform/Prompter.h"
#include "platform/StackOverflowException.h"
#include "xml/MyXMLCDataSection.h"
#include "xml/MyXMLComment.h"
#include "xml/MyXMLDeclaration.h"
#include "xml/MyXMLIncrementEnd.h"
#include "xml/MyXMLPInstruction.h"
#include "xml/MyXMLParsingException.h"
#include "xml/MyXMLTextSection.h"
#include "xml/NestingLimit.h"
#include "xml/StringPool.h"
#include "xml/XMLToolkitGlobals.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>

using namespace XMLToolkitGlobals;

namespace {
// How much of an unterminated tag a message box shows.
constexpr qsizetype shownTagLength = 80;
// How many levels of a failed parse show a box of their own.
constexpr int shownFailedLevels = 10;
// "&szlig;", the longest reference that the text decoder knows.
constexpr qsizetype longestEntityReference = 7;

// First occurrence of needle (which starts with "<") at or after from,
// letter case ignored; -1 when there is none.
qsizetype findMarkup(QStringView haystack, QStringView needle, qsizetype from)
{
    const qsizetype length = needle.size();
    while (true) {
        const qsizetype at = haystack.indexOf(u'<', from);
        if (at < 0 || at + length > haystack.size())
            return -1;
        if (equalIgnoringCase(haystack.mid(at, length), needle))
            return at;
        from = at + 1;
    }
}

class DepthGuard
{
public:
    explicit DepthGuard(int &depth)
        : m_depth(depth)
    {
        if (m_depth >= NestingLimit::maxDepth)
            throw StackOverflowException();
        ++m_depth;
    }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;

private:
    int &m_depth;
};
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
    const QByteArray bytes = reader.readAll();
    reader.close();
    const QString fileName = file.fileName();
    const bool relaxed = fileName.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive)
        || fileName.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive);
    parse(MacRoman::decodeUnknown(bytes), relaxed);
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
    startSearches();
    m_depth = 0;
    m_failedLevels = 0;
    m_sizeHint = text.size();
    const auto pools = std::make_unique<ParsePools>();
    m_pools = pools.get();
    try {
        if (parseElementContent(*this))
            throw MyXMLParsingException(); // an end tag that closes no open element
    } catch (...) {
        m_pools = nullptr;
        m_pending = {};
        throw;
    }
    m_pools = nullptr;
    m_pending = {};
    startSearches();
    SetComplete();
}

QString MyXMLContainer::GetXMLString() const
{
    QString out;
    LargeBuffer::reserve(out, m_sizeHint + m_sizeHint / 8);
    qsizetype written = 0; // the top-level nodes written completely
    try {
        for (const auto &node : content) {
            if (!node)
                throw NilObjectException();
            switch (node->nodeKind()) {
            case Kind::Element:
                static_cast<const MyXMLElement &>(*node).appendXMLString(out, 1, 0);
                out += XMLLineBreak();
                break;
            case Kind::TextSection:
                node->appendXMLString(out);
                break;
            default:
                node->appendXMLString(out);
                out += XMLLineBreak();
                break;
            }
            written = out.size();
        }
    } catch (const NilObjectException &) {
        Prompter::instance().message(
            QStringLiteral("Problem beim Sichern: MyXMLContainer.GetXMLString. ") + out.left(written));
        return QString();
    }
    m_sizeHint = out.size();
    return out;
}

QString MyXMLContainer::GetXMLString(int) const
{
    return QString();
}

void MyXMLContainer::appendXMLString(QString &, int, int) const { }

QStringView MyXMLContainer::trimRight(QStringView s) const
{
    return trimRightWhiteSpace(s);
}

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
    startSearches();
    m_depth = 0;
    m_failedLevels = 0;
    m_pending.clear();
    // Nothing stays pending or indexed between pieces.
    const auto release = qScopeGuard([this] {
        m_pending = {};
        m_endTagIndex.reset();
    });
    try {
        // An end tag that closes no open element is refused as in a whole
        // parse: ignoring it would leave the text to be read again.
        if (parseElementContent(*this))
            throw MyXMLParsingException();
    } catch (const MyXMLIncrementEnd &) {
        if (position > 1) {
            text = text.mid(position - 1);
            position = 1;
        }
    } catch (const MyXMLParsingException &) {
        Prompter::instance().message(QStringLiteral("An error occurred while parsing the XML file."));
        Prompter::instance().message(QStringLiteral(
            "If the program crashes after this, it doesn't handle this exception. Please report to the author."));
        throw;
    }
}

// One level of the recursion: every failure that passes through it shows one
// message box for this level.
bool MyXMLContainer::parseElementContent(MyXMLElement &element)
{
    TagSpan lastTag;
    const size_t start = m_pending.size();
    try {
        return readContent(element, lastTag, start);
    } catch (const MyXMLParsingException &) {
        settlePending(element, start);
        reportParsingFailure(element, lastTag);
        throw;
    } catch (const MyXMLIncrementEnd &) {
        settlePending(element, start);
        reportIncrementEnd();
        throw;
    } catch (const StackOverflowException &) {
        settlePending(element, start);
        // The bound shows one box, not one per level.
        if (m_failedLevels++ == 0)
            Prompter::instance().message(QStringLiteral("stackOverflowException"));
        throw;
    } catch (...) {
        settlePending(element, start);
        throw;
    }
}

// Moves what a level read, from start on, into its element's content. The
// content of an element that moved up is taken from that element here.
void MyXMLContainer::placePending(MyXMLElement &element, size_t start)
{
    size_t from = start;
    // A resumed element's own earlier content is already in place.
    if (from < m_pending.size() && m_pending[from].earlierContentOf == &element)
        ++from;
    element.content.reserve(element.content.size() + (m_pending.size() - from));
    for (size_t i = from; i < m_pending.size(); ++i) {
        Pending &entry = m_pending[i];
        if (entry.earlierContentOf)
            element.takeContentOf(*entry.earlierContentOf);
        else
            element.content.push_back(std::move(entry.node));
    }
    m_pending.resize(start);
    element.contentChanged();
}

// A level left by an exception: in incremental mode the tree keeps what was
// read, as the next piece goes on from it; a failed whole parse keeps nothing.
void MyXMLContainer::settlePending(MyXMLElement &element, size_t start)
{
    if (start > m_pending.size())
        return;
    if (incremental)
        placePending(element, start);
    else
        m_pending.resize(start);
}

// One box per level for the innermost levels; a deeply nested document
// would otherwise show a box for each of hundreds of levels.
void MyXMLContainer::reportParsingFailure(const MyXMLElement &element, TagSpan lastTag)
{
    ++m_failedLevels;
    if (m_failedLevels <= shownFailedLevels) {
        Prompter::instance().message(QStringLiteral("MyXMLParsingException. position:") + QString::number(position)
            + QStringLiteral("tag:") + text.mid(lastTag.from, lastTag.length));
    }
    // The document's own level is the outermost.
    const int more = m_failedLevels - shownFailedLevels;
    if (&element == this && more > 0) {
        Prompter::instance().message(more == 1 ? QStringLiteral("\u2026 and 1 more open element.")
                                               : QStringLiteral("\u2026 and %1 more open elements.").arg(more));
    }
}

// The innermost level keeps the unread rest for the next piece.
void MyXMLContainer::reportIncrementEnd()
{
    if (position > 1) {
        text = text.mid(position - 1);
        position = 1;
        m_endTagIndex.reset();
    }
    Prompter::instance().message(QStringLiteral("MyXMLIncrementEnd"));
}

bool MyXMLContainer::parseChild(MyXMLElement &child)
{
    DepthGuard guard(m_depth);
    return parseElementContent(child);
}

// Incremental mode: reading goes on inside the deepest element left open by
// the pieces before.
void MyXMLContainer::resumeOpenElement(MyXMLElement &element)
{
    if (element.content.empty())
        return;
    const auto &lastNode = element.content.back();
    if (!lastNode || !lastNode->isElement())
        return;
    const auto last = std::static_pointer_cast<MyXMLElement>(lastNode);
    if (last->IsComplete())
        return;
    // When another element's end tag ends it, what it read stays pending and
    // its earlier content is fetched when that is placed.
    parseChild(*last);
    last->SetComplete();
}

// A construct whose terminator is missing: a failure, or in incremental mode
// the end of this piece. For a tag or declaration the message shows the start
// of what follows its "<" (tagFrom), as there is no tag text to show.
void MyXMLContainer::unterminated(TagSpan &lastTag, qsizetype tagFrom)
{
    if (incremental)
        throw MyXMLIncrementEnd();
    if (tagFrom >= 0)
        lastTag = TagSpan { tagFrom, shownTagLength };
    throw MyXMLParsingException();
}

// Strict mode requires the end tag's text somewhere further on: "</" and the
// name when the start tag has attributes, "</name>" when it has none.
bool MyXMLContainer::endTagTextFollows(QStringView tagText)
{
    const QStringView trimmed = trimWhiteSpace(tagText);
    const qsizetype space = trimmed.indexOf(u' ');
    // One string for every search, so that asking allocates nothing.
    QString &sought = m_sought;
    sought.truncate(0);
    sought += u"</";
    if (space >= 0) {
        sought += trimmed.left(space);
    } else {
        sought += trimmed;
        sought += u'>';
    }
    const qsizetype from = position - 1;
    const auto cached = m_endTagSearches.constFind(sought);
    if (cached != m_endTagSearches.cend() && cached->from <= from && (cached->found < 0 || cached->found >= from))
        return cached->found >= 0;
    const qsizetype found = findEndTag(sought, from);
    m_endTagSearches.insert(sought, Search { from, found });
    return found >= 0;
}

// Searches for the text at hand; forgets what earlier searches found.
void MyXMLContainer::startSearches()
{
    m_endTagSearches.clear();
    m_endTagIndex.reset();
    m_scanBudget = 4 * text.size() + 4096;
}

// A place at or after from where sought stands (not always the first), or -1.
qsizetype MyXMLContainer::findEndTag(const QString &sought, qsizetype from)
{
    if (!EndTagIndex::answers(sought))
        return findMarkup(text, sought, from);
    if (!m_endTagIndex) {
        const qsizetype end = std::min(text.size(), from + m_scanBudget + sought.size());
        const qsizetype found = findMarkup(QStringView(text).first(end), sought, from);
        m_scanBudget -= std::min(m_scanBudget, (found >= 0 ? found : end) - from);
        if (found >= 0 || end == text.size())
            return found;
        m_endTagIndex = std::make_unique<EndTagIndex>(text);
    }
    const qsizetype last = m_endTagIndex->lastOccurrence(sought);
    return last >= from ? last : -1;
}

std::shared_ptr<MyXMLTextSection> MyXMLContainer::textSection(qsizetype from, qsizetype length)
{
    const QStringView raw = QStringView(text).mid(from, length);
    const auto convert = [](QStringView run) { return MyXMLTextSection::storedFromRaw(run.toString()); };
    if (!m_pools)
        return std::make_shared<MyXMLTextSection>(MyXMLTextSection::Stored {}, convert(raw));
    return m_pools->nodes.make<MyXMLTextSection>(MyXMLTextSection::Stored {}, m_pools->texts.get(raw, convert));
}

std::shared_ptr<MyXMLElement> MyXMLContainer::newElement(QStringView tagText, bool complete)
{
    if (!m_pools)
        return std::make_shared<MyXMLElement>(tagText, syntaxRelaxed, complete, nullptr);
    return m_pools->nodes.make<MyXMLElement>(tagText, syntaxRelaxed, complete, m_pools);
}

bool MyXMLContainer::readContent(MyXMLElement &element, TagSpan &lastTag, size_t start)
{
    if (incremental) {
        if (!element.content.empty())
            m_pending.push_back(Pending { nullptr, &element });
        resumeOpenElement(element);
    }
    const bool endedByOtherEndTag = readItems(element, lastTag);
    // The document has no parent to move content to.
    if (!endedByOtherEndTag || &element == this)
        placePending(element, start);
    return endedByOtherEndTag;
}

// The recursive part of a level: its frame stays small, since every level of
// nesting adds one; reading an item happens in readItem.
bool MyXMLContainer::readItems(MyXMLElement &element, TagSpan &lastTag)
{
    while (true) {
        const qsizetype length = text.size();
        // A whole parse never starts an item at the very last character (the
        // line break after the root); pieces are read to their end.
        if (incremental ? position > length : position >= length)
            break;
        std::shared_ptr<MyXMLElement> child;
        bool endTagFound = true;
        switch (readItem(element, lastTag, child, endTagFound)) {
        case Item::Read:
            continue;
        case Item::EndTag:
            return false;
        case Item::OtherEndTag:
            return true;
        case Item::StartTag:
            break;
        }
        // Content of an element without end tag stays pending and so moves up behind it.
        m_pending.push_back(Pending { child });
        parseChild(*child);
        child->SetComplete();
        if (!endTagFound)
            throw MyXMLIncrementEnd();
    }
    // The text ran out inside this level. In incremental mode an element
    // stays open for the next piece; otherwise it is closed here.
    if (incremental && &element != this) {
        position = text.size() + 1;
        throw MyXMLIncrementEnd();
    }
    text.clear();
    position = 1;
    m_endTagIndex.reset();
    return false;
}

MyXMLContainer::Item MyXMLContainer::readItem(
    MyXMLElement &element, TagSpan &lastTag, std::shared_ptr<MyXMLElement> &child, bool &endTagFound)
{
    const qsizetype at = position - 1;
    const QStringView rest = QStringView(text).mid(at);
    if (rest[0] != u'<')
        readText(at);
    else if (rest.mid(1, 8).compare(u"![CDATA[", Qt::CaseInsensitive) == 0)
        readMarkedSection<MyXMLCDataSection>(lastTag, at);
    else if (rest.mid(1, 3) == u"!--")
        readMarkedSection<MyXMLComment>(lastTag, at);
    else if (rest.mid(1, 1) == u"?")
        readMarkedSection<MyXMLPInstruction>(lastTag, at);
    else if (rest.mid(1, 1) == u"!")
        readDeclaration(lastTag, at);
    else
        return readTag(element, lastTag, at, child, endTagFound);
    return Item::Read;
}

// Character data up to the next "<" or the end of the text.
void MyXMLContainer::readText(qsizetype at)
{
    const qsizetype next = text.indexOf(u'<', at + 1);
    if (next >= 0) {
        m_pending.push_back(Pending { textSection(at, next - at) });
        position = next + 1;
        return;
    }
    // The end of a piece: an entity reference or a line end that the next
    // piece may complete is left unread, so that it is decoded as a whole.
    const qsizetype end = incremental ? at + completeTextLength(QStringView(text).mid(at)) : text.size();
    if (end > at)
        m_pending.push_back(Pending { textSection(at, end - at) });
    position = end + 1;
    if (incremental)
        throw MyXMLIncrementEnd();
}

// How much of a text run at the end of a piece reads the same whatever
// follows: all but a final carriage return (a line feed may follow) and an
// ampersand without ";" after it that may still begin an entity reference.
qsizetype MyXMLContainer::completeTextLength(QStringView run)
{
    qsizetype length = run.size();
    const qsizetype ampersand = run.lastIndexOf(u'&');
    if (ampersand >= 0 && length - ampersand < longestEntityReference && !run.mid(ampersand).contains(u';'))
        length = ampersand;
    if (length > 0 && run[length - 1] == u'\r')
        --length;
    return length;
}

// A comment, CDATA section or processing instruction: the text between its
// delimiters, up to the first closing one.
template<typename Section>
void MyXMLContainer::readMarkedSection(TagSpan &lastTag, qsizetype at)
{
    const MyXMLMarkedSection::Markup &markup = MyXMLMarkedSection::markup(Section::sectionKind);
    const qsizetype from = at + markup.open.size();
    const qsizetype end = text.indexOf(markup.close, from);
    if (end < 0)
        unterminated(lastTag, -1);
    m_pending.push_back(Pending { std::make_shared<Section>(text.mid(from, end - from)) });
    position = end + markup.close.size() + 1;
}

// The first ">" outside square brackets ends a declaration, so that an
// internal subset is read whole.
void MyXMLContainer::readDeclaration(TagSpan &lastTag, qsizetype at)
{
    qsizetype close = text.indexOf(u'>', at + 2);
    if (close < 0)
        unterminated(lastTag, at + 2);
    const QStringView view(text); // a write access would copy the whole text
    qsizetype balance = 0;
    qsizetype counted = at + 2;
    while (true) {
        for (; counted < close; ++counted) {
            if (view[counted] == u'[')
                ++balance;
            else if (view[counted] == u']')
                --balance;
        }
        lastTag = TagSpan { at + 2, close - at - 2 };
        if (balance == 0)
            break;
        close = text.indexOf(u'>', close + 1);
        if (close < 0) {
            if (incremental)
                throw MyXMLIncrementEnd();
            throw MyXMLParsingException();
        }
    }
    m_pending.push_back(Pending { std::make_shared<MyXMLDeclaration>(text.mid(at + 2, close - at - 2)) });
    position = close + 2;
}

// A start tag, an empty-element tag or an end tag.
MyXMLContainer::Item MyXMLContainer::readTag(
    MyXMLElement &element, TagSpan &lastTag, qsizetype at, std::shared_ptr<MyXMLElement> &child, bool &endTagFound)
{
    const qsizetype close = text.indexOf(u'>', at + 1);
    if (close < 0)
        unterminated(lastTag, at + 1);
    lastTag = TagSpan { at + 1, close - at - 1 };
    const QStringView tag = QStringView(text).mid(at + 1, close - at - 1);
    position = close + 2;
    if (tag.startsWith(u'/')) {
        // The document itself has no end tag: an end tag at the top level,
        // even "</>", closes no open element.
        const QStringView closingName = trimRight(tag.mid(1));
        if (&element != this && equalIgnoringCase(closingName, element.name))
            return Item::EndTag;
        if (syntaxRelaxed) {
            position = at + 1;
            return Item::OtherEndTag;
        }
        throw MyXMLParsingException();
    }
    if (tag.endsWith(u'/')) {
        m_pending.push_back(Pending { newElement(tag.chopped(1), true) });
        return Item::Read;
    }
    child = newElement(tag, false);
    endTagFound = syntaxRelaxed || endTagTextFollows(tag);
    if (!endTagFound && !incremental)
        throw MyXMLParsingException();
    return Item::StartTag;
}
