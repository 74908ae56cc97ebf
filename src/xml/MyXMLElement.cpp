/*
 * Builds, searches, changes, copies and writes the elements of an XML tree. The text of a start
 * tag becomes name and attributes in parseStartTag(); children follow through appendContent(), and
 * appendXMLString() walks the same lists to write them out. Numbers passed by callers count from
 * 1, stored positions from 0. An index of where child elements stand in content grows as nodes are
 * appended and is rebuilt on demand after other changes. Attributes and text sections shared
 * through a parse's pools are swapped for copies by ownNode() before they are handed out.
 */
#include "xml/MyXMLElement.h"
#include "xml/XmlSink.h"

#include "platform/NilObjectException.h"
#include "platform/OutOfBoundsException.h"
#include "platform/Prompter.h"
#include "platform/StackOverflowException.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLCDataSection.h"
#include "xml/MyXMLComment.h"
#include "xml/MyXMLDeclaration.h"
#include "xml/MyXMLPInstruction.h"
#include "xml/MyXMLParsingException.h"
#include "xml/MyXMLTextSection.h"
#include "xml/NestingLimit.h"
#include "xml/ParsePools.h"
#include "xml/ParseText.h"
#include "xml/XMLToolkitGlobals.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <limits>
#include <type_traits>

using namespace XMLToolkitGlobals;

namespace {
// How many element destructors are nested on this thread; each thread needs its own count, as each
// has its own stack.
thread_local int t_destroyDepth = 0;

// The one rule for comparing names, letter case ignored; GetElement() applies it to attribute
// values too.
bool sameName(const QString &a, const QString &b)
{
    return equalIgnoringCase(a, b);
}

// 0-based scanners over a view; -1 when nothing is found.
template<typename View>
qsizetype firstWhiteSpace(View s, qsizetype from)
{
    for (qsizetype i = from; i < s.size(); ++i) {
        if (isWhiteSpace(ParseText::unitAt(s, i)))
            return i;
    }
    return -1;
}

template<typename View>
qsizetype firstNonWhiteSpace(View s, qsizetype from)
{
    for (qsizetype i = from; i < s.size(); ++i) {
        if (!isWhiteSpace(ParseText::unitAt(s, i)))
            return i;
    }
    return -1;
}

template<typename View>
View trimmed(View s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isWhiteSpace(ParseText::unitAt(s, begin)))
        ++begin;
    while (end > begin && isWhiteSpace(ParseText::unitAt(s, end - 1)))
        --end;
    return ParseText::mid(s, begin, end - begin);
}

// The writer's line breaks of the first levels are made once and then shared.
constexpr int sharedLevels = 32;

// The number a path argument begins with, 0 when it begins with none.
int leadingNumber(QStringView s)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }
    // Digits are read up to the first other character: "12x" gives 12, "-3" gives -3, "x" gives 0.
    // Capping the value at the largest int after each digit keeps the next multiplication by ten
    // far inside 64 bits, however long the number is.
    qint64 value = 0;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        value = value * 10 + (s[i].unicode() - u'0');
        if (value > std::numeric_limits<int>::max())
            value = std::numeric_limits<int>::max();
    }
    return static_cast<int>(negative ? -value : value);
}

// Path escapes are masked by control characters while the path is split.
QString maskPathEscapes(const QString &path)
{
    // In the path "v1\.2.item" the escaped dot becomes character 1, so splitting at dots gives two
    // steps instead of three.
    QString masked = path;
    masked.replace(QStringLiteral("\\."), QString(QChar(1)));
    masked.replace(QStringLiteral("\\("), QString(QChar(2)));
    masked.replace(QStringLiteral("\\)"), QString(QChar(3)));
    masked.replace(QStringLiteral("\\\\"), QString(QChar(4)));
    return masked;
}

// To be applied only after a step has been split: the restored dots and parentheses would
// otherwise count as separators again. The backslash of an escape is gone afterwards, so "v1\.2"
// ends up as the name "v1.2".
QString unmaskPathEscapes(QStringView part)
{
    QString text = part.toString();
    text.replace(QChar(1), u'.');
    text.replace(QChar(2), u'(');
    text.replace(QChar(3), u')');
    text.replace(QChar(4), u'\\');
    return text;
}
} // namespace

MyXMLElement::MyXMLElement()
    : MyXMLObject(Kind::Element)
{ }

MyXMLElement::MyXMLElement(const QString &tagText, bool relaxed, bool complete)
    : MyXMLObject(Kind::Element)
    , complete(complete)
{
    parseStartTag(QStringView(tagText), relaxed, nullptr);
}

MyXMLElement::MyXMLElement(QStringView tagText, bool relaxed, bool complete, ParsePools *pools)
    : MyXMLObject(Kind::Element)
    , complete(complete)
{
    parseStartTag(tagText, relaxed, pools);
}

MyXMLElement::MyXMLElement(QByteArrayView tagText, bool relaxed, bool complete, ParsePools *pools)
    : MyXMLObject(Kind::Element)
    , complete(complete)
{
    parseStartTag(tagText, relaxed, pools);
}

MyXMLElement::MyXMLElement(const MyXMLElement &other)
    : MyXMLObject(Kind::Element)
{
    copyFrom(other, 0);
}

// Children are released level by level; below a certain depth the levels are
// taken apart one after the other instead of recursively, so that no tree is
// too deep to be freed.
MyXMLElement::~MyXMLElement()
{
    if (t_destroyDepth < NestingLimit::maxDepth) {
        // Clearing content destroys the children that have no other owner, and their destructors
        // arrive here one level deeper. The count must go down only after the clearing, or every
        // level would see the same depth and the limit would never take effect.
        ++t_destroyDepth;
        content.clear();
        --t_destroyDepth;
        return;
    }
    std::vector<std::shared_ptr<MyXMLObject>> pending;
    pending.reserve(content.size());
    for (auto &node : content)
        pending.push_back(std::move(node));
    content.clear();
    while (!pending.empty()) {
        std::shared_ptr<MyXMLObject> node = std::move(pending.back());
        pending.pop_back();
        // Only a node without another owner is taken apart; one that is still held elsewhere keeps
        // its children. Moving the children to the list first leaves the node's own destructor
        // nothing to descend into when the pointer goes at the end of this round.
        if (node && node->isElement() && node.use_count() == 1) {
            auto &element = static_cast<MyXMLElement &>(*node);
            for (auto &child : element.content)
                pending.push_back(std::move(child));
            element.content.clear();
        }
    }
}

void MyXMLElement::copyFrom(const MyXMLElement &other, int depth)
{
    // Stops the recursion before the call stack runs out; callers get an exception instead of a
    // partial copy.
    if (depth >= NestingLimit::maxDepth)
        throw StackOverflowException();
    name = other.name;
    // A copy counts as complete even when its source still waits for its end tag.
    complete = true;
    att.reserve(other.att.size());
    for (const auto &attribute : other.att) {
        if (!attribute)
            throw NilObjectException();
        // The constructor decodes its value, so it must be given the encoded form. A stored text
        // "&lt;" passed as it is would arrive in the copy as "<".
        att.push_back(std::make_shared<MyXMLAttribute>(attribute->GetName(), attribute->GetXMLValue()));
    }
    content.reserve(other.content.size());
    for (const auto &node : other.content) {
        std::shared_ptr<MyXMLObject> copy;
        if (node) {
            switch (node->nodeKind()) {
            case Kind::Element: {
                // Made empty and then filled, as the copy constructor would start counting the
                // depth from 0 again at each level.
                std::shared_ptr<MyXMLElement> element(new MyXMLElement());
                element->copyFrom(static_cast<const MyXMLElement &>(*node), depth + 1);
                copy = std::move(element);
                break;
            }
            case Kind::TextSection:
                // A pooled text never changes: the copy may stand on it too.
                if (node->isPooled())
                    copy = node;
                else
                    copy = std::make_shared<MyXMLTextSection>(static_cast<const MyXMLTextSection &>(*node));
                break;
            case Kind::Comment:
                copy = std::make_shared<MyXMLComment>(static_cast<const MyXMLComment &>(*node));
                break;
            case Kind::CDataSection:
                copy = std::make_shared<MyXMLCDataSection>(static_cast<const MyXMLCDataSection &>(*node));
                break;
            case Kind::PInstruction:
                copy = std::make_shared<MyXMLPInstruction>(static_cast<const MyXMLPInstruction &>(*node));
                break;
            case Kind::Declaration:
                copy = std::make_shared<MyXMLDeclaration>(static_cast<const MyXMLDeclaration &>(*node));
                break;
            case Kind::Attribute: // never in content
                break;
            }
        }
        // A null node (only a subclass can have put one there) is mirrored.
        content.push_back(std::move(copy));
    }
    // The nodes were pushed past appendContent(), which otherwise keeps the element index in step.
    contentChanged();
}

// The inside of a start tag: the name up to the first whitespace, then
// name="value" pairs separated by whitespace.
template<typename View>
void MyXMLElement::parseStartTag(View tagText, bool relaxed, ParsePools *pools)
{
    const auto pooledName = [pools](View text) {
        return pools ? pools->names.get(text, [](View raw) { return ElementName(ParseText::toString(raw)); })
                     : ElementName(ParseText::toString(text));
    };
    const View s = trimmed(tagText);
    const qsizetype space = firstWhiteSpace(s, 0);
    // A tag without whitespace inside has a name and no attributes.
    if (space < 0) {
        name = pooledName(s);
        return;
    }
    name = pooledName(ParseText::mid(s, 0, space));
    // Most start tags have a few attributes: gathered here first, so that
    // the list is made once in its size.
    QVarLengthArray<std::shared_ptr<MyXMLAttribute>, 8> attributes;
    qsizetype p = firstNonWhiteSpace(s, space + 1);
    // Each round reads one attribute, with p on the first character of its name. In a href="x"
    // id='y' the first round has p at 2, the equals sign at 6, the value from 8 to 9 and resume at
    // 10; the whitespace found there puts p at 11 for the second round.
    while (p >= 0) {
        // The name is everything from p up to the equals sign. Text without one is refused in
        // relaxed mode as well.
        const qsizetype eq = ParseText::find(s, u'=', p);
        if (eq < 0)
            throw MyXMLParsingException();
        // Zero stands for an equals sign at the very end: strict mode refuses it, relaxed mode
        // makes it an empty value.
        const char16_t quote = eq + 1 < s.size() ? ParseText::unitAt(s, eq + 1) : 0;
        qsizetype valueStart;
        qsizetype valueEnd;
        qsizetype resume; // where the search for the next whitespace starts
        if (quote == u'"' || quote == u'\'') {
            valueStart = eq + 2;
            valueEnd = ParseText::find(s, quote, valueStart);
            if (valueEnd < 0)
                throw MyXMLParsingException();
            resume = valueEnd + 1;
        } else {
            if (!relaxed)
                throw MyXMLParsingException();
            valueStart = eq + 1;
            // An unquoted value ends at the next whitespace or with the tag; in the latter case
            // resume is -1, which ends the loop.
            const qsizetype end = firstWhiteSpace(s, valueStart);
            valueEnd = end < 0 ? s.size() : end;
            resume = end;
        }
        const auto make = [&] {
            // The Decoded constructor stores the value untouched. Through the public one it would
            // be decoded twice, and a written "&amp;lt;" would end as "<" instead of "&lt;".
            return MyXMLAttribute(MyXMLAttribute::Decoded {}, pooledName(ParseText::mid(s, p, eq - p)).text(),
                ParseText::decodedText(ParseText::mid(s, valueStart, valueEnd - valueStart)));
        };
        if (pools) {
            // The same name and value written the same way: one attribute for every place.
            attributes.push_back(pools->attributes.get(ParseText::mid(s, p, valueEnd + 1 - p), [&](View) {
                auto attribute = pools->nodes.make<MyXMLAttribute>(make());
                // The mark tells ownNode() that this attribute may stand in many elements and must
                // be copied before a caller can change it.
                attribute->m_pooled = true;
                return attribute;
            }));
        } else {
            attributes.push_back(std::make_shared<MyXMLAttribute>(make()));
        }
        // An attribute glued to the closing quote is skipped: reading goes on
        // after the next whitespace.
        const qsizetype next = resume < 0 ? -1 : firstWhiteSpace(s, resume);
        p = next < 0 ? -1 : firstNonWhiteSpace(s, next + 1);
    }
    att.reserve(std::size_t(attributes.size()));
    for (auto &attribute : attributes)
        att.push_back(std::move(attribute));
}

// The body stands only in this file, so both forms are instantiated here for code elsewhere that
// links against them.
template void MyXMLElement::parseStartTag(QStringView, bool, ParsePools *);
template void MyXMLElement::parseStartTag(QByteArrayView, bool, ParsePools *);

QString MyXMLElement::GetXMLString() const
{
    return GetXMLString(0);
}

QString MyXMLElement::GetXMLString(int level) const
{
    QString out;
    XmlSink sink(out);
    appendXMLString(sink, level, 0);
    return out;
}

void MyXMLElement::appendXMLString(XmlSink &out) const
{
    // Goes through the virtual GetXMLString(), so a subclass that overrides it also decides what
    // is written here.
    out += GetXMLString();
}

// Layout goes only where no text section stands: before comments, CDATA
// sections, processing instructions and declarations, and before the end tag
// unless the content ends with text; never before a child element or text.
void MyXMLElement::appendXMLString(XmlSink &out, int level, int depth) const
{
    // depth counts the recursion and guards the stack; level only sets the indentation and may
    // start at another number.
    if (depth >= NestingLimit::maxDepth)
        throw StackOverflowException();
    out += u'<';
    out += name;
    for (const auto &attribute : att) {
        if (!attribute)
            throw NilObjectException();
        out += u' ';
        attribute->appendXMLString(out);
    }
    // An element without content gets the short form, whichever way it was written when read.
    if (content.empty()) {
        out += u"/>";
        return;
    }
    out += u'>';
    for (const auto &node : content) {
        if (!node) {
            out += getLineBreakAndIndent(level);
            throw NilObjectException();
        }
        switch (node->nodeKind()) {
        case Kind::Element:
            static_cast<const MyXMLElement &>(*node).appendXMLString(out, level + 1, depth + 1);
            break;
        case Kind::TextSection:
            node->appendXMLString(out);
            break;
        default:
            out += getLineBreakAndIndent(level);
            node->appendXMLString(out);
            break;
        }
    }
    const auto &last = content.back();
    // The end tag lines up with the outer level: at level 1 a lone comment is indented by one step
    // and the end tag by none. After text nothing may be added, since a break there would become
    // part of that text when read again.
    if (!last || last->nodeKind() != Kind::TextSection)
        out += getLineBreakAndIndent(level - 1);
    out += u"</";
    out += name;
    out += u'>';
}

QString MyXMLElement::getLineBreakAndIndent(int n) const
{
    const int level = std::max(n, 0);
    if (level >= sharedLevels)
        return XMLLineBreak() + getIndent(level);
    // One set for each thread, so filling it needs no lock; an empty entry means that the level
    // has not been asked for yet.
    thread_local std::array<QString, sharedLevels> made;
    QString &text = made[level];
    if (text.isEmpty())
        text = XMLLineBreak() + getIndent(level);
    return text;
}

QString MyXMLElement::getIndent(int n) const
{
    return n > 0 ? XMLIndentationCharacter().repeated(n) : QString();
}

QString MyXMLElement::GetName() const
{
    return name;
}

void MyXMLElement::SetName(const QString &name)
{
    this->name = name;
}

QVariant MyXMLElement::GetData() const
{
    // An element has no data of its own: reading gives an empty text and SetData() ignores what it
    // gets. Its characters are in the text sections of its content.
    return QString();
}

void MyXMLElement::SetData(const QVariant &) { }

void MyXMLElement::appendContent(const std::shared_ptr<MyXMLObject> &node)
{
    content.push_back(node);
    // A valid index is extended in place, which keeps building a long list cheap; a stale one is
    // left for elementIndex() to rebuild. Valid without a vector means that there are no elements
    // yet, so the vector is made with the first one.
    if (m_elementIndexValid && node && node->isElement()) {
        if (!m_elementIndex)
            m_elementIndex = std::make_unique<std::vector<int>>();
        m_elementIndex->push_back(static_cast<int>(content.size() - 1));
    }
}

void MyXMLElement::takeContentOf(MyXMLElement &child)
{
    // Taking from itself would append to the very list being walked and then clear it.
    if (&child == this)
        return;
    content.reserve(content.size() + child.content.size());
    for (auto &node : child.content)
        appendContent(std::move(node));
    // The moved-from slots are null and must go. The child is left with no content and an index
    // that is valid for that; its name and attributes stay.
    child.content.clear();
    child.m_elementIndex.reset();
    child.m_elementIndexValid = true;
}

void MyXMLElement::AddObject(const std::shared_ptr<MyXMLObject> &node)
{
    if (!node)
        throw NilObjectException();
    // Attributes and content are separate lists, so the kind of the node decides which one grows.
    if (node->nodeKind() == Kind::Attribute)
        att.push_back(std::static_pointer_cast<MyXMLAttribute>(node));
    else
        appendContent(node);
}

void MyXMLElement::InsertObject(const std::shared_ptr<MyXMLObject> &node, int i)
{
    if (!node)
        throw NilObjectException();
    // The number i counts attributes for an attribute, and content nodes of every kind otherwise.
    // One past the end is allowed and appends.
    if (node->nodeKind() == Kind::Attribute) {
        if (i < 1 || i > AttributeCount() + 1)
            throw OutOfBoundsException();
        att.insert(att.begin() + (i - 1), std::static_pointer_cast<MyXMLAttribute>(node));
        return;
    }
    if (i < 1 || i > ContentCount() + 1)
        throw OutOfBoundsException();
    if (i == ContentCount() + 1) {
        appendContent(node);
        return;
    }
    // Every later node moves up by one, so the stored element positions no longer hold.
    content.insert(content.begin() + (i - 1), node);
    contentChanged();
}

std::shared_ptr<MyXMLObject> MyXMLElement::GetContent(int i) const
{
    if (i < 1 || i > ContentCount())
        throw OutOfBoundsException();
    return ownNode(content[i - 1]);
}

template<typename Node>
const std::shared_ptr<Node> &MyXMLElement::ownNode(std::shared_ptr<Node> &slot)
{
    // Nodes outside the pools are returned as they stand. For a pooled attribute or text section
    // the copy is stored in the slot itself, so later calls find the same node and see changes
    // made to it, while the other places sharing the pooled one keep theirs. Even a const getter
    // can therefore replace a slot.
    if (!slot || !slot->isPooled())
        return slot;
    if constexpr (std::is_same_v<Node, MyXMLAttribute>)
        slot = std::make_shared<MyXMLAttribute>(*slot);
    else if (slot->nodeKind() == Kind::TextSection)
        slot = std::make_shared<MyXMLTextSection>(static_cast<const MyXMLTextSection &>(*slot));
    return slot;
}

int MyXMLElement::ContentCount() const
{
    return static_cast<int>(content.size());
}

void MyXMLElement::RemoveContent(int i)
{
    if (i < 1 || i > ContentCount())
        throw OutOfBoundsException();
    content.erase(content.begin() + (i - 1));
    contentChanged();
}

std::shared_ptr<MyXMLAttribute> MyXMLElement::GetAttribute(int i) const
{
    if (i < 1 || i > AttributeCount())
        throw OutOfBoundsException();
    return ownNode(att[i - 1]);
}

std::shared_ptr<MyXMLAttribute> MyXMLElement::GetAttribute(const QString &name) const
{
    const int i = attributeNumber(name);
    return i < 0 ? nullptr : ownNode(att[i]);
}

int MyXMLElement::attributeNumber(const QString &name) const
{
    // Gives a position from 0, unlike the public numbers, and -1 when there is none. Of several
    // attributes with the same name the first one wins.
    for (size_t i = 0; i < att.size(); ++i) {
        if (att[i] && sameName(att[i]->name, name))
            return static_cast<int>(i);
    }
    return -1;
}

const MyXMLAttribute *MyXMLElement::findAttribute(const QString &name) const
{
    // For looking only: it skips ownNode(), so searching a tree makes no copies of pooled
    // attributes.
    const int i = attributeNumber(name);
    return i < 0 ? nullptr : att[i].get();
}

int MyXMLElement::AttributeCount() const
{
    return static_cast<int>(att.size());
}

void MyXMLElement::RemoveAttribute(int i)
{
    if (i < 1 || i > AttributeCount())
        throw OutOfBoundsException();
    att.erase(att.begin() + (i - 1));
}

void MyXMLElement::RemoveAttribute(const QString &name)
{
    // Removes the first match only and returns at once, because erasing invalidates the iterator;
    // an unknown name changes nothing.
    for (auto it = att.begin(); it != att.end(); ++it) {
        if (*it && sameName((*it)->GetName(), name)) {
            att.erase(it);
            return;
        }
    }
}

void MyXMLElement::SetAttribute(const QString &name, const QVariant &value)
{
    // GetAttribute() has already replaced a pooled attribute by this element's own, so the change
    // does not reach other elements. Both branches take the value in its written form and decode
    // it.
    if (const auto attribute = GetAttribute(name))
        attribute->SetData(value);
    else
        AddObject(std::make_shared<MyXMLAttribute>(name, value));
}

const std::vector<int> &MyXMLElement::elementIndex() const
{
    if (!m_elementIndex)
        m_elementIndex = std::make_unique<std::vector<int>>();
    // Rebuilt only when asked for after a change. For content of text, a, text, b the index holds
    // 1 and 3.
    if (!m_elementIndexValid) {
        m_elementIndex->clear();
        for (size_t i = 0; i < content.size(); ++i) {
            if (content[i] && content[i]->isElement())
                m_elementIndex->push_back(static_cast<int>(i));
        }
        m_elementIndexValid = true;
    }
    return *m_elementIndex;
}

int MyXMLElement::contentNumberOfElement(int i) const
{
    // The caller must have checked that i lies between 1 and ElementCount(). With the index 1 and
    // 3, element 2 is content number 4.
    return elementIndex()[i - 1] + 1;
}

int MyXMLElement::ElementCount() const
{
    return static_cast<int>(elementIndex().size());
}

int MyXMLElement::ElementCount(const QString &name) const
{
    int count = 0;
    for (const int position : elementIndex()) {
        if (sameName(static_cast<const MyXMLElement &>(*content[position]).name, name))
            ++count;
    }
    return count;
}

std::shared_ptr<MyXMLElement> MyXMLElement::GetElement(int i) const
{
    // A number out of range gives null here, where GetContent() throws.
    if (i < 1 || i > ElementCount())
        return nullptr;
    return std::static_pointer_cast<MyXMLElement>(content[contentNumberOfElement(i) - 1]);
}

std::shared_ptr<MyXMLElement> MyXMLElement::GetElement(const QString &name) const
{
    return GetElement(name, 1);
}

std::shared_ptr<MyXMLElement> MyXMLElement::GetElement(const QString &name, int i) const
{
    if (i < 1)
        return nullptr;
    // Only elements of that name are counted: among a, b, a the second "a" is the third child. Too
    // few matches give null.
    int count = 0;
    for (const int position : elementIndex()) {
        const auto &node = content[position];
        if (sameName(static_cast<const MyXMLElement &>(*node).name, name) && ++count == i)
            return std::static_pointer_cast<MyXMLElement>(node);
    }
    return nullptr;
}

std::shared_ptr<MyXMLElement> MyXMLElement::GetElement(const QString &name, int i, const QString &attr) const
{
    if (i < 1)
        return nullptr;
    int count = 0;
    for (const int position : elementIndex()) {
        const auto &element = static_cast<const MyXMLElement &>(*content[position]);
        // The count rises only when name and attribute both fit, so i numbers the elements that
        // carry attr and not all those of that name.
        if (sameName(element.name, name) && element.findAttribute(attr) && ++count == i)
            return std::static_pointer_cast<MyXMLElement>(content[position]);
    }
    return nullptr;
}

std::shared_ptr<MyXMLElement> MyXMLElement::GetElement(
    const QString &name, int i, const QString &attr, const QString &value) const
{
    if (i < 1)
        return nullptr;
    int count = 0;
    for (const int position : elementIndex()) {
        const auto &element = static_cast<const MyXMLElement &>(*content[position]);
        if (!sameName(element.name, name))
            continue;
        const MyXMLAttribute *attribute = element.findAttribute(attr);
        // The value is compared in its decoded form, letter case ignored.
        if (attribute && sameName(attribute->data, value) && ++count == i)
            return std::static_pointer_cast<MyXMLElement>(content[position]);
    }
    return nullptr;
}

std::shared_ptr<MyXMLElement> MyXMLElement::GetDeepElement(const QString &path) const
{
    const QString masked = maskPathEscapes(path);
    const MyXMLElement *current = this;
    std::shared_ptr<MyXMLElement> found;
    // Each step searches the children of the element found by the step before. In
    // "book.chapter(2).note(1,lang,en)" the first book is taken, then its second chapter, then in
    // that the first note whose lang is en. An argument that does not begin with a number counts
    // as 0 and finds nothing.
    for (const QStringView step : QStringView(masked).split(u'.')) {
        const qsizetype open = step.indexOf(u'(');
        if (open < 0) {
            found = current->GetElement(unmaskPathEscapes(step));
        } else {
            const QString name = unmaskPathEscapes(step.left(open));
            // A step without ")" after its "(" takes the rest of the step as arguments.
            const qsizetype close = step.indexOf(u')', open + 1);
            const QStringView arguments = close < 0 ? step.mid(open + 1) : step.mid(open + 1, close - open - 1);
            if (arguments.isEmpty()) {
                found = current->GetElement(name);
            } else {
                const QList<QStringView> parts = arguments.split(u',');
                const int i = leadingNumber(trimWhiteSpace(parts[0]));
                if (parts.size() == 1) {
                    found = current->GetElement(name, i);
                } else {
                    const QString attr = unmaskPathEscapes(trimWhiteSpace(parts[1]));
                    if (parts.size() == 2)
                        found = current->GetElement(name, i, attr);
                    else
                        found = current->GetElement(name, i, attr, unmaskPathEscapes(trimWhiteSpace(parts[2])));
                }
            }
        }
        if (!found)
            return nullptr;
        // A plain pointer is enough, as the element is also held by its parent's content while the
        // path is followed.
        current = found.get();
    }
    return found;
}

std::shared_ptr<MyXMLTextSection> MyXMLElement::GetTextSection() const
{
    return GetTextSection(1);
}

std::shared_ptr<MyXMLTextSection> MyXMLElement::GetTextSection(int i) const
{
    if (i < 1)
        return nullptr;
    int count = 0;
    // Taken by reference, so that ownNode() can put its copy into the list itself.
    for (auto &node : content) {
        if (node && node->nodeKind() == Kind::TextSection && ++count == i)
            return std::static_pointer_cast<MyXMLTextSection>(ownNode(node));
    }
    return nullptr;
}

void MyXMLElement::InsertElement(const std::shared_ptr<MyXMLElement> &e, int i)
{
    if (!e)
        throw NilObjectException();
    const int count = ElementCount();
    if (i < 1 || i > count + 1)
        return;
    if (i == count + 1) {
        AddObject(e);
        return;
    }
    // The new element goes directly before the i-th one: putting e at 2 into text, a, text, b
    // gives text, a, text, e, b. Numbers out of range were ignored above without an exception.
    content.insert(content.begin() + (contentNumberOfElement(i) - 1), e);
    contentChanged();
}

void MyXMLElement::RemoveElement(int i)
{
    if (i < 1 || i > ElementCount())
        return;
    // Text and other nodes around the element stay where they are.
    RemoveContent(contentNumberOfElement(i));
}

void MyXMLElement::DragReorderElements(int from, int to)
{
    if (from == to)
        return;
    const int count = ElementCount();
    if (from < 1 || from > count) {
        Prompter::instance().message(
            QStringLiteral(" the ") + QString::number(from) + QStringLiteral("-th element doesn't exist"));
        return;
    }
    if (to < 1 || to > count)
        return;
    // Holding the element here keeps it alive between removal and insertion. The target counts in
    // the list without it: moving 1 to 3 in A, B, C gives B, C, A, and moving 3 to 1 gives C, A,
    // B.
    const auto e = GetElement(from);
    RemoveElement(from);
    InsertElement(e, to);
}

bool MyXMLElement::IsComplete() const
{
    return complete;
}

void MyXMLElement::SetComplete()
{
    complete = true;
}
