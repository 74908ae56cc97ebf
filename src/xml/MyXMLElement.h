#pragma once

#include "xml/ElementName.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLObject.h"
#include "xml/MyXMLTextSection.h"
#include "xml/NodeList.h"

#include <QByteArrayView>

#include <memory>
#include <vector>

struct ParsePools;

// An element: its name, its attributes and its content (child elements, text
// sections, comments, CDATA sections, processing instructions,
// declarations). Names are compared without regard to letter case. Three
// numberings, each from 1: content numbers count every content node,
// attribute numbers the attributes, element numbers the child elements only.
// Look-ups that find nothing return an empty pointer; a content or attribute
// number outside its list raises OutOfBoundsException.
class MyXMLElement : public MyXMLObject
{
public:
    // Reads the inside of a start tag ("sign", or a name with attributes);
    // relaxed also accepts unquoted attribute values. Malformed text raises
    // MyXMLParsingException.
    explicit MyXMLElement(const QString &tagText, bool relaxed = false, bool complete = true);
    // For the parser: the same from UTF-16 or UTF-8 text, sharing repeated
    // names and attributes through pools.
    MyXMLElement(QStringView tagText, bool relaxed, bool complete, ParsePools *pools);
    MyXMLElement(QByteArrayView tagText, bool relaxed, bool complete, ParsePools *pools);
    // A deep copy: no node is shared with other.
    MyXMLElement(const MyXMLElement &other);
    MyXMLElement &operator=(const MyXMLElement &) = delete;
    ~MyXMLElement() override;

    QString GetXMLString() const override;
    virtual QString GetXMLString(int level) const;
    QString GetName() const override;
    void SetName(const QString &name) override;
    // An element carries no data of its own.
    QVariant GetData() const override;
    void SetData(const QVariant &value) override;

    // Attributes go to the attribute list, every other node to the content.
    // A null node raises NilObjectException.
    void AddObject(const std::shared_ptr<MyXMLObject> &node);
    void InsertObject(const std::shared_ptr<MyXMLObject> &node, int i);
    std::shared_ptr<MyXMLObject> GetContent(int i) const;
    int ContentCount() const;
    void RemoveContent(int i);

    std::shared_ptr<MyXMLAttribute> GetAttribute(int i) const;
    std::shared_ptr<MyXMLAttribute> GetAttribute(const QString &name) const;
    int AttributeCount() const;
    void RemoveAttribute(int i);
    void RemoveAttribute(const QString &name);
    void SetAttribute(const QString &name, const QVariant &value);

    int ElementCount() const;
    int ElementCount(const QString &name) const;
    std::shared_ptr<MyXMLElement> GetElement(int i) const;
    std::shared_ptr<MyXMLElement> GetElement(const QString &name) const;
    std::shared_ptr<MyXMLElement> GetElement(const QString &name, int i) const;
    std::shared_ptr<MyXMLElement> GetElement(const QString &name, int i, const QString &attr) const;
    std::shared_ptr<MyXMLElement> GetElement(
        const QString &name, int i, const QString &attr, const QString &value) const;
    // Follows a path such as "utterance(2).sign(1,gloss,house)".
    std::shared_ptr<MyXMLElement> GetDeepElement(const QString &path) const;
    std::shared_ptr<MyXMLTextSection> GetTextSection() const;
    std::shared_ptr<MyXMLTextSection> GetTextSection(int i) const;

    // Out-of-range numbers are ignored.
    void InsertElement(const std::shared_ptr<MyXMLElement> &e, int i);
    void RemoveElement(int i);
    void DragReorderElements(int from, int to);

    bool IsComplete() const;
    void SetComplete();

protected:
    // An element before any constructor: no name, empty lists, not complete.
    MyXMLElement();

    QString getLineBreakAndIndent(int n) const;
    QString getIndent(int n) const;

    // Appends GetXMLString(level) to out; depth counts the levels written so far.
    virtual void appendXMLString(XmlSink &out, int level, int depth) const;
    void appendXMLString(XmlSink &out) const override;

    // Content changes go through these so that the element numbering stays
    // right; a subclass that changes content directly calls contentChanged().
    void appendContent(const std::shared_ptr<MyXMLObject> &node);
    void contentChanged() const { m_elementIndexValid = false; }
    // Moves every content node of child to the end of this element's content.
    void takeContentOf(MyXMLElement &child);

    // Kept small, as a large document has hundreds of thousands of elements:
    // the flags first (they share the room after the node kind), lists and
    // name of one pointer each.
    bool complete = false;

private:
    // Whether m_elementIndex is up to date.
    mutable bool m_elementIndexValid = false;

protected:
    // Pooled nodes of a parse (see MyXMLObject::isPooled()) stand here for
    // many places; whatever hands a node out hands out a private copy, which
    // takes its place (so even a const look-up may change the lists).
    mutable NodeList<std::shared_ptr<MyXMLObject>> content;
    mutable NodeList<std::shared_ptr<MyXMLAttribute>> att;
    ElementName name;

private:
    // The parser fills elements of every level.
    friend class MyXMLContainer;
    template<typename View>
    friend class ContentReader;

    template<typename View>
    void parseStartTag(View tagText, bool relaxed, ParsePools *pools);
    // The node in slot, made private first when it is pooled.
    template<typename Node>
    static const std::shared_ptr<Node> &ownNode(std::shared_ptr<Node> &slot);
    // The first attribute named name, without making it private (for look-ups
    // that hand out no attribute).
    const MyXMLAttribute *findAttribute(const QString &name) const;
    int attributeNumber(const QString &name) const;
    void copyFrom(const MyXMLElement &other, int depth);
    const std::vector<int> &elementIndex() const;
    int contentNumberOfElement(int i) const;

    // Content position of every child element, so that GetElement(i) and
    // ElementCount() need no walk; rebuilt after a change in the middle.
    // Made when first needed (most elements are never asked), so that an
    // element of a parsed document stays small. No index counts as empty.
    mutable std::unique_ptr<std::vector<int>> m_elementIndex;
};

using MyXMLElementRef = std::shared_ptr<MyXMLElement>;
