/*
 * Holds one name and its value as plain decoded text. Values enter through SetData(), which
 * decodes them, or already decoded through the tagged constructor; writing encodes them again.
 */
#include "xml/MyXMLAttribute.h"
#include "xml/XmlSink.h"

#include "xml/XMLToolkitGlobals.h"

#include <algorithm>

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
{ }

QString MyXMLAttribute::GetXMLString() const
{
    return writtenText();
}

void MyXMLAttribute::appendXMLString(XmlSink &out) const
{
    // Spaces in a name are dropped only in the written form: "a b" is written as ab while the
    // stored name stays. Looking first spares the copy for names without spaces.
    if (std::find(name.cbegin(), name.cend(), u' ') != name.cend()) {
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
    // Because of the decoding, a caller with plain text must encode it first: "&amp;lt;" is stored
    // as "&lt;", but a bare "&lt;" as "<".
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
    XmlSink sink(out);
    appendEncodedXMLText(sink, data, QChar(), QChar(u' '));
    return out;
}

QString MyXMLAttribute::GetURLValue() const
{
    QString result = data;
    return result.replace(u'&', QStringLiteral("&amp;"));
}
