#pragma once

#include "platform/Prompter.h"
#include "platform/StackOverflowException.h"
#include "xml/EndTagIndex.h"
#include "xml/MyXMLCDataSection.h"
#include "xml/MyXMLComment.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLDeclaration.h"
#include "xml/MyXMLIncrementEnd.h"
#include "xml/MyXMLPInstruction.h"
#include "xml/MyXMLParsingException.h"
#include "xml/MyXMLTextSection.h"
#include "xml/NestingLimit.h"
#include "xml/ParsePools.h"
#include "xml/ParseText.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <algorithm>
#include <deque>
#include <memory>
#include <type_traits>
#include <vector>

// The recursive-descent reader behind MyXMLContainer: one level per open
// element, reading from the container's text (UTF-16: whole texts and
// pieces) or from the valid UTF-8 bytes of a file. It fills the elements of
// the container and keeps the container's text and position as the
// container's callers see them.
template<typename View>
class ContentReader : public MyXMLContainer::Reading
{
public:
    static constexpr bool utf16 = std::is_same_v<View, QStringView>;

    ContentReader(MyXMLContainer &document, View text, bool incremental, ParsePools *pools)
        : m_document(document)
        , m_text(text)
        , m_relaxed(document.syntaxRelaxed)
        , m_incremental(incremental)
        , m_pools(pools)
        , m_arena(pools ? &pools->nodes : nullptr)
        , m_lastBareEndTags(text.size())
        , m_lastEndTags(text.size())
    {
        static_assert(utf16 || std::is_same_v<View, QByteArrayView>);
        setReadEnd();
        m_scanBudget = 4 * text.size() + 4096;
        m_document.m_reading = this;
    }
    ~ContentReader() override { m_document.m_reading = nullptr; }
    ContentReader(const ContentReader &) = delete;
    ContentReader &operator=(const ContentReader &) = delete;

    // Reads the document's content; true when, in relaxed mode, an end tag
    // closed no open element. A failure passes every open level, innermost
    // first: each keeps what it read (incremental mode) and shows its box.
    bool readDocument()
    {
        try {
            return parseElementContent(m_document);
        } catch (const MyXMLParsingException &) {
            leaveLevels([this](const Level &level) { reportParsingFailure(*level.element, level.lastTag); });
            throw;
        } catch (const MyXMLIncrementEnd &) {
            leaveLevels([this](const Level &) { reportIncrementEnd(); });
            throw;
        } catch (const StackOverflowException &) {
            // The bound shows one box, not one per level.
            Prompter::instance().message(QStringLiteral("stackOverflowException"));
            leaveLevels([](const Level &) {});
            throw;
        } catch (...) {
            leaveLevels([](const Level &) {});
            throw;
        }
    }

    // One level of the recursion.
    bool parseElementContent(MyXMLElement &element) override
    {
        Level &level = m_levels.emplace_back(Level { &element, m_pending.size(), {} });
        const bool endedByOtherEndTag = readContent(element, level.lastTag, level.pendingStart);
        m_levels.pop_back();
        return endedByOtherEndTag;
    }

private:
    using Key = std::conditional_t<utf16, QString, QByteArray>;

    // How much of an unterminated tag a message box shows.
    static constexpr qsizetype shownTagLength = 80;
    // How many levels of a failed parse show a box of their own.
    static constexpr int shownFailedLevels = 10;
    // "&szlig;", the longest reference that the text decoder knows.
    static constexpr qsizetype longestEntityReference = 7;

    // The tag a level read last, as a place in the text: its message box
    // shows it, and only a failure needs it as a string.
    struct TagSpan
    {
        qsizetype from = 0;
        qsizetype length = 0;
        bool cut = false; // an unterminated tag: at most shownTagLength characters
    };

    enum class Item { Read, EndTag, OtherEndTag, StartTag };

    // An open level of the recursion. A failure is handled once for all
    // levels rather than caught and raised again at each (which would cost
    // one more pass of the exception through the stack per level).
    struct Level
    {
        MyXMLElement *element;
        size_t pendingStart;
        TagSpan lastTag;
    };

    template<typename Report>
    void leaveLevels(Report report)
    {
        while (!m_levels.empty()) {
            const Level &level = m_levels.back();
            settlePending(*level.element, level.pendingStart);
            report(level);
            m_levels.pop_back();
        }
    }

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

    // A whole parse never starts an item at the very last character (the
    // line break after the root); pieces are read to their end. In UTF-8 the
    // last character is the last UTF-16 unit unless it lies beyond the BMP.
    void setReadEnd()
    {
        const qsizetype size = m_text.size();
        m_readEnd = size;
        if (m_incremental || size == 0)
            return;
        m_readEnd = size - 1;
        if constexpr (!utf16) {
            qsizetype last = size - 1;
            while (last > 0 && (ParseText::unitAt(m_text, last) & 0xC0) == 0x80)
                --last;
            if (ParseText::unitAt(m_text, last) < 0xF0)
                m_readEnd = last;
        }
    }

    char16_t unit(qsizetype i) const { return ParseText::unitAt(m_text, i); }

    // The character position (1-based, in UTF-16 units) of a place.
    qsizetype characterPosition(qsizetype at) const { return ParseText::utf16Length(m_text, at) + 1; }

    QString tagText(TagSpan tag) const
    {
        if (tag.cut)
            return ParseText::leadingUnits(m_text, tag.from, shownTagLength);
        return ParseText::toString(ParseText::mid(m_text, tag.from, tag.length));
    }

    // Moves what a level read, from start on, into its element's content.
    // The content of an element that moved up is taken from that element here.
    void placePending(MyXMLElement &element, size_t start)
    {
        size_t from = start;
        // A resumed element's own earlier content is already in place.
        if (from < m_pending.size() && m_pending[from].earlierContentOf == &element)
            ++from;
        if (m_incremental) {
            element.content.reserve(element.content.size() + (m_pending.size() - from));
            for (size_t i = from; i < m_pending.size(); ++i) {
                Pending &entry = m_pending[i];
                if (entry.earlierContentOf)
                    element.takeContentOf(*entry.earlierContentOf);
                else
                    element.content.push_back(std::move(entry.node));
            }
        } else {
            // Only a resumed element has earlier content to fetch.
            Pending *entries = m_pending.data() + from;
            element.content.appendEach(
                m_pending.size() - from, [entries](size_t i) { return std::move(entries[i].node); });
        }
        m_pending.resize(start);
        element.contentChanged();
    }

    // A level left by an exception: in incremental mode the tree keeps what
    // was read, as the next piece goes on from it; a failed whole parse
    // keeps nothing.
    void settlePending(MyXMLElement &element, size_t start)
    {
        if (start > m_pending.size())
            return;
        if (m_incremental)
            placePending(element, start);
        else
            m_pending.resize(start);
    }

    // One box per level for the innermost levels; a deeply nested document
    // would otherwise show a box for each of hundreds of levels.
    void reportParsingFailure(const MyXMLElement &element, TagSpan lastTag)
    {
        if (m_failedLevels++ == 0) {
            m_document.position = characterPosition(m_at);
            m_failurePosition = QString::number(m_document.position);
        }
        if (m_failedLevels <= shownFailedLevels) {
            Prompter::instance().message(QStringLiteral("MyXMLParsingException. position:") + m_failurePosition
                + QStringLiteral("tag:") + tagText(lastTag));
        }
        // The document's own level is the outermost.
        const int more = m_failedLevels - shownFailedLevels;
        if (&element == &m_document && more > 0) {
            Prompter::instance().message(more == 1 ? QStringLiteral("\u2026 and 1 more open element.")
                                                   : QStringLiteral("\u2026 and %1 more open elements.").arg(more));
        }
    }

    // The innermost level keeps the unread rest for the next piece.
    void reportIncrementEnd()
    {
        if constexpr (utf16) {
            if (m_at > 0) {
                m_document.text = m_document.text.mid(m_at);
                m_text = m_document.text;
                m_at = 0;
                setReadEnd();
                m_endTagIndex.reset();
            }
        }
        m_document.position = 1;
        Prompter::instance().message(QStringLiteral("MyXMLIncrementEnd"));
    }

    bool parseChild(MyXMLElement &child)
    {
        DepthGuard guard(m_depth);
        return parseElementContent(child);
    }

    // Incremental mode: reading goes on inside the deepest element left open
    // by the pieces before.
    void resumeOpenElement(MyXMLElement &element)
    {
        if (element.content.empty())
            return;
        const auto &lastNode = element.content.back();
        if (!lastNode || !lastNode->isElement())
            return;
        const auto last = std::static_pointer_cast<MyXMLElement>(lastNode);
        if (last->IsComplete())
            return;
        // When another element's end tag ends it, what it read stays pending
        // and its earlier content is fetched when that is placed.
        parseChild(*last);
        last->SetComplete();
    }

    bool readContent(MyXMLElement &element, TagSpan &lastTag, size_t start)
    {
        if (m_incremental) {
            if (!element.content.empty())
                m_pending.push_back(Pending { nullptr, &element });
            resumeOpenElement(element);
        }
        const bool endedByOtherEndTag = readItems(element, lastTag);
        // The document has no parent to move content to.
        if (!endedByOtherEndTag || &element == &m_document)
            placePending(element, start);
        return endedByOtherEndTag;
    }

    // The recursive part of a level: its frame stays small, since every
    // level of nesting adds one; reading an item happens in readItem.
    bool readItems(MyXMLElement &element, TagSpan &lastTag)
    {
        while (m_at < m_readEnd) {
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
            // Content of an element without end tag stays pending and so
            // moves up behind it.
            MyXMLElement &opened = *child;
            m_pending.push_back(Pending { std::move(child) });
            parseChild(opened);
            opened.SetComplete();
            if (!endTagFound)
                throw MyXMLIncrementEnd();
        }
        // The text ran out inside this level. In incremental mode an element
        // stays open for the next piece; otherwise it is closed here, and
        // the levels around it find no text left.
        if (m_incremental && &element != &m_document) {
            m_at = m_text.size();
            throw MyXMLIncrementEnd();
        }
        m_text = View();
        m_at = 0;
        setReadEnd();
        m_endTagIndex.reset();
        return false;
    }

    Item readItem(MyXMLElement &element, TagSpan &lastTag, std::shared_ptr<MyXMLElement> &child, bool &endTagFound)
    {
        const qsizetype at = m_at;
        const char16_t next = at + 1 < m_text.size() ? unit(at + 1) : 0;
        if (unit(at) != u'<')
            readText(at);
        else if (ParseText::startsWithIgnoringCase(m_text, at + 1, QLatin1StringView("![CDATA[")))
            readMarkedSection<MyXMLCDataSection>(lastTag, at);
        else if (next == u'!' && at + 3 < m_text.size() && unit(at + 2) == u'-' && unit(at + 3) == u'-')
            readMarkedSection<MyXMLComment>(lastTag, at);
        else if (next == u'?')
            readMarkedSection<MyXMLPInstruction>(lastTag, at);
        else if (next == u'!')
            readDeclaration(lastTag, at);
        else
            return readTag(element, lastTag, at, child, endTagFound);
        return Item::Read;
    }

    // Character data up to the next "<" or the end of the text.
    void readText(qsizetype at)
    {
        const qsizetype next = ParseText::find(m_text, u'<', at + 1);
        if (next >= 0) {
            m_pending.push_back(Pending { textSection(at, next - at) });
            m_at = next;
            return;
        }
        // The end of a piece: an entity reference or a line end that the
        // next piece may complete is left unread, so that it is decoded as a
        // whole.
        qsizetype end = m_text.size();
        if constexpr (utf16) {
            if (m_incremental)
                end = at + completeTextLength(ParseText::mid(m_text, at));
        }
        if (end > at)
            m_pending.push_back(Pending { textSection(at, end - at) });
        m_at = end;
        if (m_incremental)
            throw MyXMLIncrementEnd();
    }

    // How much of a text run at the end of a piece reads the same whatever
    // follows: all but a final carriage return (a line feed may follow) and
    // an ampersand without ";" after it that may still begin an entity
    // reference.
    static qsizetype completeTextLength(QStringView run)
    {
        qsizetype length = run.size();
        const qsizetype ampersand = run.lastIndexOf(u'&');
        if (ampersand >= 0 && length - ampersand < longestEntityReference && run.indexOf(u';', ampersand) < 0)
            length = ampersand;
        if (length > 0 && run[length - 1] == u'\r')
            --length;
        return length;
    }

    // A comment, CDATA section or processing instruction: the text between
    // its delimiters, up to the first closing one.
    template<typename Section>
    void readMarkedSection(TagSpan &lastTag, qsizetype at)
    {
        const MyXMLMarkedSection::Markup &markup = MyXMLMarkedSection::markup(Section::sectionKind);
        const qsizetype from = at + markup.open.size();
        const qsizetype end = ParseText::find(m_text, markup.close, from);
        if (end < 0)
            unterminated(lastTag, -1);
        m_pending.push_back(
            Pending { std::make_shared<Section>(ParseText::toString(ParseText::mid(m_text, from, end - from))) });
        m_at = end + markup.close.size();
    }

    // The first ">" outside square brackets ends a declaration, so that an
    // internal subset is read whole.
    void readDeclaration(TagSpan &lastTag, qsizetype at)
    {
        qsizetype close = ParseText::find(m_text, u'>', at + 2);
        if (close < 0)
            unterminated(lastTag, at + 2);
        qsizetype balance = 0;
        qsizetype counted = at + 2;
        while (true) {
            for (; counted < close; ++counted) {
                if (unit(counted) == u'[')
                    ++balance;
                else if (unit(counted) == u']')
                    --balance;
            }
            lastTag = TagSpan { at + 2, close - at - 2 };
            if (balance == 0)
                break;
            close = ParseText::find(m_text, u'>', close + 1);
            if (close < 0) {
                if (m_incremental)
                    throw MyXMLIncrementEnd();
                throw MyXMLParsingException();
            }
        }
        m_pending.push_back(Pending {
            std::make_shared<MyXMLDeclaration>(ParseText::toString(ParseText::mid(m_text, at + 2, close - at - 2))) });
        m_at = close + 1;
    }

    // A start tag, an empty-element tag or an end tag.
    Item readTag(
        MyXMLElement &element, TagSpan &lastTag, qsizetype at, std::shared_ptr<MyXMLElement> &child, bool &endTagFound)
    {
        const qsizetype close = ParseText::find(m_text, u'>', at + 1);
        if (close < 0)
            unterminated(lastTag, at + 1);
        lastTag = TagSpan { at + 1, close - at - 1 };
        const View tag = ParseText::mid(m_text, at + 1, close - at - 1);
        m_at = close + 1;
        if (!tag.empty() && ParseText::unitAt(tag, 0) == u'/') {
            // The document itself has no end tag: an end tag at the top
            // level, even "</>", closes no open element.
            const View closingName = m_document.trimRight(ParseText::mid(tag, 1));
            if (&element != &m_document && ParseText::equalIgnoringCase(closingName, element.name.text()))
                return Item::EndTag;
            if (m_relaxed) {
                m_at = at;
                return Item::OtherEndTag;
            }
            throw MyXMLParsingException();
        }
        if (!tag.empty() && ParseText::unitAt(tag, tag.size() - 1) == u'/') {
            m_pending.push_back(Pending { newElement(tag.chopped(1), true) });
            return Item::Read;
        }
        child = newElement(tag, false);
        endTagFound = m_relaxed || endTagTextFollows(tag);
        if (!endTagFound && !m_incremental)
            throw MyXMLParsingException();
        return Item::StartTag;
    }

    // A construct whose terminator is missing: a failure, or in incremental
    // mode the end of this piece. For a tag or declaration the message shows
    // the start of what follows its "<" (tagFrom), as there is no tag text
    // to show.
    [[noreturn]] void unterminated(TagSpan &lastTag, qsizetype tagFrom)
    {
        if (m_incremental)
            throw MyXMLIncrementEnd();
        if (tagFrom >= 0)
            lastTag = TagSpan { tagFrom, 0, true };
        throw MyXMLParsingException();
    }

    // Strict mode requires the end tag's text somewhere further on: "</"
    // and the name when the start tag has attributes, "</name>" when it has
    // none. It does when the text's last occurrence of it lies ahead, which
    // is found once per name.
    bool endTagTextFollows(View tagText)
    {
        qsizetype begin = 0;
        qsizetype end = tagText.size();
        while (begin < end && XMLToolkitGlobals::isWhiteSpace(ParseText::unitAt(tagText, begin)))
            ++begin;
        while (end > begin && XMLToolkitGlobals::isWhiteSpace(ParseText::unitAt(tagText, end - 1)))
            --end;
        const View trimmed = ParseText::mid(tagText, begin, end - begin);
        const qsizetype space = ParseText::find(trimmed, u' ', 0);
        const bool bare = space < 0;
        const View name = bare ? trimmed : ParseText::mid(trimmed, 0, space);
        if (ParseText::find(name, u'<', 0) < 0) {
            ParseCache<qsizetype> &lastPlaces = bare ? m_lastBareEndTags : m_lastEndTags;
            return lastPlaces.get(name, [&](View) { return lastOccurrence(sought(name, bare)); }) >= m_at;
        }
        // No index knows texts with "<" inside: a search from here on, which
        // a later start of the same search may take over.
        const Key &text = sought(name, bare);
        const qsizetype from = m_at;
        const auto cached = m_endTagSearches.constFind(text);
        if (cached != m_endTagSearches.cend() && cached->from <= from && (cached->found < 0 || cached->found >= from))
            return cached->found >= 0;
        const qsizetype found = findMarkup(m_text, View(text), from);
        m_endTagSearches.insert(text, Search { from, found });
        return found >= 0;
    }

    // "</" and name, and ">" when bare; one string for every question.
    const Key &sought(View name, bool bare)
    {
        m_sought.truncate(0);
        m_sought += "</";
        m_sought.append(name);
        if (bare)
            m_sought += '>';
        return m_sought;
    }

    // The last place of sought in the text, -1 when there is none. Searched
    // from the end while the searches' total length stays within a budget;
    // after that the index answers, so that many names whose end tags lie
    // far from the end cost no search through the text each.
    qsizetype lastOccurrence(const Key &sought)
    {
        if (!m_endTagIndex) {
            const qsizetype limit = std::max<qsizetype>(0, m_text.size() - m_scanBudget);
            const qsizetype found = findLastMarkup(m_text, View(sought), limit);
            m_scanBudget -= std::min(m_scanBudget, m_text.size() - std::max(found, limit));
            if (found >= 0 || limit == 0)
                return found;
            m_endTagIndex = std::make_unique<EndTagIndex>(m_text);
        }
        return m_endTagIndex->lastOccurrence(View(sought));
    }

    enum class Match { Yes, No, TooShort };

    // Whether needle (which starts with "<") stands at at, letter case ignored.
    static Match matchAt(QStringView haystack, qsizetype at, QStringView needle, QString &)
    {
        if (at + needle.size() > haystack.size())
            return Match::TooShort;
        return XMLToolkitGlobals::equalIgnoringCase(haystack.mid(at, needle.size()), needle) ? Match::Yes : Match::No;
    }

    // The same over UTF-8: where ASCII alone cannot decide, the place is
    // compared in its UTF-16 form (needle16, made when first needed).
    static Match matchAt(QByteArrayView haystack, qsizetype at, QByteArrayView needle, QString &needle16)
    {
        const QByteArrayView candidate = ParseText::mid(haystack, at, needle.size());
        if (ParseText::isAscii(needle) && ParseText::isAscii(candidate)) {
            if (candidate.size() < needle.size())
                return Match::TooShort;
            return ParseText::asciiEqualIgnoringCase(candidate, needle) ? Match::Yes : Match::No;
        }
        if (needle16.isNull())
            needle16 = ParseText::toString(needle);
        const QString units = ParseText::leadingUnits(haystack, at, needle16.size());
        if (units.size() < needle16.size())
            return Match::TooShort;
        return XMLToolkitGlobals::equalIgnoringCase(units, needle16) ? Match::Yes : Match::No;
    }

    // First occurrence of needle at or after from; -1 when there is none.
    static qsizetype findMarkup(View haystack, View needle, qsizetype from)
    {
        QString needle16;
        for (qsizetype at = ParseText::find(haystack, u'<', from); at >= 0;
             at = ParseText::find(haystack, u'<', at + 1)) {
            switch (matchAt(haystack, at, needle, needle16)) {
            case Match::Yes:
                return at;
            case Match::TooShort:
                return -1;
            case Match::No:
                break;
            }
        }
        return -1;
    }

    // Last occurrence of needle at or after limit; -1 when there is none.
    static qsizetype findLastMarkup(View haystack, View needle, qsizetype limit)
    {
        QString needle16;
        for (qsizetype at = ParseText::findLast(haystack, u'<', haystack.size()); at >= limit;
             at = ParseText::findLast(haystack, u'<', at)) {
            if (matchAt(haystack, at, needle, needle16) == Match::Yes)
                return at;
        }
        return -1;
    }

    std::shared_ptr<MyXMLTextSection> textSection(qsizetype from, qsizetype length)
    {
        const View raw = ParseText::mid(m_text, from, length);
        const auto stored = [](View run) { return storedText(run); };
        if (!m_pools)
            return std::make_shared<MyXMLTextSection>(MyXMLTextSection::Stored {}, stored(raw));
        // The same raw text: one node for every place.
        return m_pools->texts.get(raw, [&](View run) {
            auto node = m_pools->nodes.make<MyXMLTextSection>(MyXMLTextSection::Stored {}, stored(run));
            node->m_pooled = true;
            return node;
        });
    }

    // A text run as a text section stores it. Most runs hold no entity
    // reference, no carriage return and no "]": those are stored as they
    // stand, without the passes that decoding them would take.
    static QString storedText(View run)
    {
        char16_t any = 0;
        for (qsizetype i = 0; i < run.size(); ++i) {
            const char16_t c = ParseText::unitAt(run, i);
            if (c == u'&' || c == u'\r' || c == u']')
                return MyXMLTextSection::storedFromRaw(ParseText::toString(run));
            any |= c;
        }
        if constexpr (utf16) {
            Q_UNUSED(any)
            return run.toString();
        } else {
            // ASCII: every byte is its own character.
            return any < 0x80 ? QString::fromLatin1(run.data(), run.size()) : ParseText::toString(run);
        }
    }

    // An element read from the inside of its start tag.
    std::shared_ptr<MyXMLElement> newElement(View tagText, bool complete)
    {
        if (!m_pools)
            return std::make_shared<MyXMLElement>(tagText, m_relaxed, complete, nullptr);
        return m_pools->nodes.make<MyXMLElement>(tagText, m_relaxed, complete, m_pools);
    }

    MyXMLContainer &m_document;
    View m_text;
    qsizetype m_at = 0; // 0-based place of the next unit to read
    qsizetype m_readEnd = 0; // items start before this place
    const bool m_relaxed;
    const bool m_incremental;
    ParsePools *const m_pools;
    // The lists of the elements lie beside the nodes.
    NodeArena::Current m_arena;
    int m_depth = 0;
    // The levels that the failure has left so far, and its position as shown.
    int m_failedLevels = 0;
    QString m_failurePosition;

    // The last place of each end tag text asked for, by the name as it
    // stands in the start tag: "</name>" for bare start tags, "</name" for
    // those with attributes.
    ParseCache<qsizetype> m_lastBareEndTags;
    ParseCache<qsizetype> m_lastEndTags;
    struct Search
    {
        qsizetype from;
        qsizetype found;
    };
    // Earlier searches for end tag texts that no index knows: a search that
    // started at or before the current place and found nothing before it
    // needs no repeating.
    QHash<Key, Search> m_endTagSearches;
    Key m_sought;
    // Searches from the end go on while their total length stays within
    // this budget; after that the index answers.
    qsizetype m_scanBudget = 0;
    std::unique_ptr<EndTagIndex> m_endTagIndex;
    std::vector<Pending> m_pending;
    // Innermost last; a deque, as each level keeps a reference to its own.
    std::deque<Level> m_levels;
};
