#include "xml/MyXMLCDataSection.h"

#include "xml/XMLToolkitGlobals.h"

MyXMLCDataSection::MyXMLCDataSection(const QString &text)
    : MyXMLObject(Kind::CDataSection)
{
    SetData(text);
}

QString MyXMLCDataSection::GetXMLString() const
{
    QString out;
    appendXMLString(out);
    return out;
}

void MyXMLCDataSection::appendXMLString(QString &out) const
{
    out += u"<![CDATA[";
    out += data;
    out += u"]]>";
}

QString MyXMLCDataSection::GetName() const
{
    return QStringLiteral("CDATA");
}

void MyXMLCDataSection::SetData(const QVariant &value)
{
    data = value.toString();
    if (data.contains(u"]]>"))
        data.replace(QStringLiteral("]]>"), QStringLiteral("]]&gt;"));
}

QVariant MyXMLCDataSection::GetData() const
{
    return XMLToolkitGlobals::replaceIgnoringCase(data, u"]]&gt;", u"]]>");
}

void MyXMLCDataSection::SetName(const QString &)
{
}
