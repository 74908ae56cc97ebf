#include "xml/MyXMLPInstruction.h"

#include "xml/XMLToolkitGlobals.h"

MyXMLPInstruction::MyXMLPInstruction(const QString &text)
    : MyXMLObject(Kind::PInstruction)
{
    SetData(text);
}

QString MyXMLPInstruction::GetXMLString() const
{
    QString out;
    appendXMLString(out);
    return out;
}

void MyXMLPInstruction::appendXMLString(QString &out) const
{
    out += u"<?";
    out += data;
    out += u"?>";
}

QString MyXMLPInstruction::GetName() const
{
    return QStringLiteral("Processing Instruction");
}

void MyXMLPInstruction::SetData(const QVariant &value)
{
    data = value.toString();
    if (data.contains(u"?>"))
        data.replace(QStringLiteral("?>"), QStringLiteral("?&gt;"));
}

QVariant MyXMLPInstruction::GetData() const
{
    return XMLToolkitGlobals::replaceIgnoringCase(data, u"?&gt;", u"?>");
}

void MyXMLPInstruction::SetName(const QString &)
{
}
