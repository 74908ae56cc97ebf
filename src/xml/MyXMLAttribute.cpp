#include "xml/MyXMLAttribute.h"

#include "xml/XMLToolkitGlobals.h"

using namespace XMLToolkitGlobals;

MyXMLAttribute::MyXMLAttribute(const QString &name, const QVariant &value)
    : MyXMLObject(Kind::Attribute)
{
    SetName(name);
    SetData(value);
}

MyXMLAttribute::MyXMLAttribute(Decoded, const QString &name, const QString &decodedValue)
    : MyXMLObject(Kind::Attribute)
    , name(name)
    , data(decodedValue)
{
}

QString MyXMLAttribute::GetXMLString() const
{
    QString out;
    appendXMLString(out);
    return out;
}

void MyXMLAttribute::appendXMLString(QString &out) const
{
    if (name.contains(u' ')) {
        QString written = name;
        out += written.remove(u' ');
    } else {
        out += name;
    }
    out += u"=\"";
    appendEncodedXMLText(out, data, QChar(), QChar(u' '));
    out += u'"';
}

QString MyXMLAttribute::GetName() const
{
    return name;
}

void MyXMLAttribute::SetName(const QString &name)
{
    this->name = name;
}

void MyXMLAttribute::SetData(const QVariant &value)
{
    data = DecodeXMLText(value.toString());
}

QVariant MyXMLAttribute::GetData() const
{
    return data;
}

QString MyXMLAttribute::GetValue() const
{
    return data;
}

QString MyXMLAttribute::GetXMLValue() const
{
    QString out;
    appendEncodedXMLText(out, data, QChar(), QChar(u' '));
    return out;
}

QString MyXMLAttribute::GetURLValue() const
{
    QString result = data;
    return result.replace(u'&', QStringLiteral("&amp;"));
}
