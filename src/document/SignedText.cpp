/*
 * Builds the skeleton of a signed-text document, finds and reads its elements, derives file names
 * and writes the finished text. The functions keep no state: each works on the tree or string it
 * is given. Elements and content are numbered from 1. A missing root comes back from Root as null,
 * which RequireRoot turns into an exception.
 */
#include "document/SignedText.h"

#include "platform/NilObjectException.h"
#include "platform/TextFile.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLDeclaration.h"
#include "xml/MyXMLElement.h"
#include "xml/MyXMLPInstruction.h"

namespace SignedText {

QString doctypeSystemId()
{
    return QStringLiteral("https://orvik-editor.org/Orvik/SignedText.dtd");
}

std::shared_ptr<MyXMLContainer> NewDocument(const QString &databaseReference)
{
    auto container = std::make_shared<MyXMLContainer>();
    container->AddObject(
        std::make_shared<MyXMLPInstruction>(QStringLiteral(R"(xml version="1.0" encoding="UTF-8" standalone="no")")));
    container->AddObject(
        std::make_shared<MyXMLDeclaration>(QStringLiteral("DOCTYPE signedtext SYSTEM \"%1\"").arg(doctypeSystemId())));
    container->AddObject(std::make_shared<MyXMLElement>(QStringLiteral("signedtext")));
    // The root is fetched back from the container, so the attributes go onto the element the tree
    // itself holds.
    const auto root = RequireRoot(*container);
    root->AddObject(std::make_shared<MyXMLAttribute>(QStringLiteral("database"), databaseReference));
    root->AddObject(std::make_shared<MyXMLAttribute>(QStringLiteral("language"), QStringLiteral("sgn-gb")));
    root->AddObject(std::make_shared<MyXMLAttribute>(QStringLiteral("spokenlanguage"), QStringLiteral("en")));
    return container;
}

std::shared_ptr<MyXMLElement> Root(const MyXMLContainer &container)
{
    return container.GetElement(QStringLiteral("signedtext"));
}

std::shared_ptr<MyXMLElement> RequireRoot(const MyXMLContainer &container)
{
    auto root = Root(container);
    if (!root)
        throw NilObjectException();
    return root;
}

bool InsertUtterance(MyXMLElement &root, int pos, const QString &text)
{
    const int count = root.ElementCount();
    // With 3 child elements, 1 to 4 are accepted: 4 appends, 1 to 3 insert at that element. 0 and
    // 5 return before anything is created.
    if (pos < 1 || pos > count + 1)
        return false;
    auto utterance = std::make_shared<MyXMLElement>(QStringLiteral("utterance"));
    utterance->AddObject(std::make_shared<MyXMLAttribute>(QStringLiteral("spoken"), text));
    if (pos == count + 1)
        root.AddObject(utterance);
    else
        root.InsertElement(utterance, pos);
    return true;
}

QString SpokenText(MyXMLElement &utterance)
{
    if (const auto spoken = utterance.GetAttribute(QStringLiteral("spoken")))
        return spoken->GetValue();
    // This changes the tree without a signal or the modified flag, as only the element is known
    // here.
    utterance.AddObject(std::make_shared<MyXMLAttribute>(QStringLiteral("spoken"), QString()));
    return QString();
}

void ForEachChildElement(const MyXMLElement &parent, const std::function<void(MyXMLElement &)> &visit)
{
    // The count is taken once, so visit must not add or remove content of parent while the loop
    // runs.
    const int contentCount = parent.ContentCount();
    for (int i = 1; i <= contentCount; ++i) {
        const auto node = parent.GetContent(i);
        if (node && node->isElement())
            visit(static_cast<MyXMLElement &>(*node));
    }
}

QString GlossesText(const MyXMLElement &utterance)
{
    QString glosses;
    ForEachChildElement(utterance, [&glosses](MyXMLElement &sign) {
        if (sign.GetName().compare(QLatin1String("sign"), Qt::CaseInsensitive) != 0)
            return;
        if (const auto gloss = sign.GetAttribute(QStringLiteral("gloss"))) {
            glosses += gloss->GetValue();
            glosses += QLatin1Char(' ');
        }
    });
    return glosses;
}

QString StripDocumentExtension(const QString &name)
{
    // Only one extension goes: "a.orvik.xml" gives "a.orvik", not "a".
    if (name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        return name.left(name.size() - 4);
    if (name.endsWith(QLatin1String(".orvik"), Qt::CaseInsensitive))
        return name.left(name.size() - 6);
    return name;
}

QString ProposedFileName(const QString &title)
{
    QString name = StripDocumentExtension(title) + QStringLiteral(".orvik");
    name.remove(QLatin1Char('/'));
    name.remove(QLatin1Char('\\'));
    // The dots go last because removing a separator can bring one to the front: the title "/.x"
    // becomes ".x.orvik" and then "x.orvik".
    qsizetype dots = 0;
    while (dots < name.size() && name.at(dots) == QLatin1Char('.'))
        ++dots;
    return name.mid(dots);
}

bool WriteDocumentFile(const QString &path, const QString &text, QString *reason)
{
    // An empty text is a writer that failed, never a document.
    return !text.isEmpty() && TextFile::save(path, text, reason);
}

} // namespace SignedText
