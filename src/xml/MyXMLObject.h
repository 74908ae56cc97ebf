#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class XmlSink;

// The interface of every XML node. Nodes are shared by reference and know
// nothing of their parent.
class MyXMLObject
{
public:
    // The concrete class a node belongs to (subclasses keep their base's
    // kind), so that the tree walks need no dynamic_cast.
    enum class Kind : unsigned char {
        Element,
        Attribute,
        TextSection,
        Comment,
        CDataSection,
        PInstruction,
        Declaration
    };

    virtual ~MyXMLObject();

    virtual QString GetXMLString() const = 0;
    virtual QString GetName() const = 0;
    virtual QVariant GetData() const = 0;
    virtual void SetData(const QVariant &value) = 0;
    virtual void SetName(const QString &name) = 0;

    Kind nodeKind() const { return m_kind; }
    bool isElement() const { return m_kind == Kind::Element; }
    // A node of a parse that stands for every place where the same raw text
    // stood (attributes and text sections that repeat, such as whitespace
    // between elements); it never changes. The element model hands out a
    // private copy in its place, so that no caller sees the sharing.
    bool isPooled() const { return m_pooled; }

    // Appends GetXMLString() to out; the leaf classes write straight into the
    // buffer so that a whole document is built without temporary strings.
    virtual void appendXMLString(XmlSink &out) const;

protected:
    // GetXMLString() of a node that writes itself through appendXMLString().
    QString writtenText() const;

    explicit MyXMLObject(Kind kind)
        : m_kind(kind)
    { }
    // A copy is a node of its own, never pooled.
    MyXMLObject(const MyXMLObject &other)
        : m_kind(other.m_kind)
    { }
    MyXMLObject &operator=(const MyXMLObject &) = delete;

private:
    friend class MyXMLElement;
    template<typename View>
    friend class ContentReader;

    Kind m_kind;
    bool m_pooled = false;
};

using MyXMLObjectRef = std::shared_ptr<MyXMLObject>;
