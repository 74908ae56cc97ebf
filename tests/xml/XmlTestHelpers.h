#pragma once

#include "xml/MyXMLContainer.h"
#include "xml/MyXMLElement.h"

#include <QStringList>

#include <ostream>

#include <memory>

// The kinds and names of an element's content in order, e.g. "Text:\n\t",
// "sign", "Comment:c" - a compact picture of a tree level for assertions.
inline QStringList contentPicture(const MyXMLElement &element)
{
    QStringList picture;
    for (int i = 1; i <= element.ContentCount(); ++i) {
        const auto node = element.GetContent(i);
        if (node->isElement())
            picture << node->GetName();
        else
            picture << node->GetName() + QStringLiteral(":") + node->GetData().toString();
    }
    return picture;
}

inline std::shared_ptr<MyXMLElement> element(const QString &tagText)
{
    return std::make_shared<MyXMLElement>(tagText);
}

// A container whose parser state can be looked at.
class InspectableContainer : public MyXMLContainer
{
public:
    using MyXMLContainer::MyXMLContainer;
    QString pendingText() const { return text; }
    qsizetype currentPosition() const { return position; }
    // Puts a node into the content without the checks of AddObject.
    void forceContent(const std::shared_ptr<MyXMLObject> &node)
    {
        content.push_back(node);
        contentChanged();
    }
};

// A document parsed from the bytes of a file.
class FileBytesContainer : public MyXMLContainer
{
public:
    FileBytesContainer(const QByteArray &bytes, bool relaxed) { parseFile(bytes, relaxed); }
};

// An element that lets a test put a null node into its content.
class RawElement : public MyXMLElement
{
public:
    using MyXMLElement::MyXMLElement;
    void forceContent(const std::shared_ptr<MyXMLObject> &node)
    {
        content.push_back(node);
        contentChanged();
    }
};

// The structure of a tree in one line: elements as name(children), text
// sections quoted, other nodes as Kind:data; attributes as [name=value].
// joinTexts shows adjacent text sections as one, as a reader of the text sees them.
inline QString dump(const MyXMLElement &element, bool joinTexts = false)
{
    QString out = element.GetName();
    for (int i = 1; i <= element.AttributeCount(); ++i) {
        const auto attribute = element.GetAttribute(i);
        out += QStringLiteral("[") + attribute->GetName() + QStringLiteral("=") + attribute->GetData().toString()
            + QStringLiteral("]");
    }
    QStringList children;
    bool afterText = false;
    for (int i = 1; i <= element.ContentCount(); ++i) {
        const auto node = element.GetContent(i);
        const bool isText = !node->isElement() && node->GetName() == QStringLiteral("Text");
        if (isText && joinTexts && afterText)
            children.last().insert(children.last().size() - 1, node->GetData().toString());
        else if (isText)
            children << QStringLiteral("\"") + node->GetData().toString() + QStringLiteral("\"");
        afterText = isText;
        if (isText)
            continue;
        if (node->isElement())
            children << dump(static_cast<const MyXMLElement &>(*node), joinTexts);
        else
            children << node->GetName() + QStringLiteral(":") + node->GetData().toString();
    }
    if (!children.isEmpty())
        out += QStringLiteral("(") + children.join(QStringLiteral(",")) + QStringLiteral(")");
    return out;
}

// Readable QString values in assertion messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
