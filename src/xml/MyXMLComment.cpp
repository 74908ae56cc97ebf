#include "xml/MyXMLComment.h"

MyXMLComment::MyXMLComment(const QString &text)
    : MyXMLMarkedSection(sectionKind)
{
    SetData(text);
}

QVariant MyXMLComment::GetData() const
{
    return data;
}

// Every run of hyphens becomes one hyphen, and a final hyphen goes, so the
// comment cannot end early or run into its closing delimiter.
void MyXMLComment::SetData(const QVariant &value)
{
    const QString text = value.toString();
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'-' && result.endsWith(u'-'))
            continue;
        result.append(c);
    }
    while (result.endsWith(u'-'))
        result.chop(1);
    data = result;
}
