#include "xml/MyXMLComment.h"

MyXMLComment::MyXMLComment(const QString &text)
    : MyXMLObject(Kind::Comment)
{
    SetData(text);
}

QString MyXMLComment::GetXMLString() const
{
    QString out;
    appendXMLString(out);
    return out;
}

void MyXMLComment::appendXMLString(QString &out) const
{
    out += u"<!--";
    out += comment;
    out += u"-->";
}

QString MyXMLComment::GetName() const
{
    return QStringLiteral("Comment");
}

QVariant MyXMLComment::GetData() const
{
    return comment;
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
    comment = result;
}

void MyXMLComment::SetName(const QString &)
{
}
