/*
 * Splits a declaration into keyword and remaining text, and joins them again between "<!" and ">"
 * when writing.
 */
#include "xml/MyXMLDeclaration.h"
#include "xml/XmlSink.h"

#include "xml/XMLToolkitGlobals.h"

using namespace XMLToolkitGlobals;

MyXMLDeclaration::MyXMLDeclaration(const QString &text)
    : MyXMLObject(Kind::Declaration)
{
    // Positions count from 1, with 0 for nothing found. In "DOCTYPE  html" the space is at 8, so
    // the type is the first 7 characters; the rest starts at 10 and is cut with mid(9). Without
    // whitespace the whole text is the type and data stays empty.
    const qsizetype space = WhiteSpaceInStr(text, 1);
    if (space == 0) {
        type = text;
        return;
    }
    type = text.left(space - 1);
    const qsizetype rest = NonWhiteSpaceInStr(text, space + 1);
    if (rest > 0)
        data = text.mid(rest - 1);
}

MyXMLDeclaration::MyXMLDeclaration(const QString &type, const QString &data)
    : MyXMLObject(Kind::Declaration)
    , type(type)
    , data(data)
{ }

QString MyXMLDeclaration::GetXMLString() const
{
    return writtenText();
}

// The keyword in capitals, letter by letter (a whole-text upper-casing would
// turn "ß" into "SS").
void MyXMLDeclaration::appendXMLString(XmlSink &out) const
{
    out += u"<!";
    for (const QChar c : type)
        out.append(c.toUpper());
    out += u' ';
    out += data;
    out += u'>';
}

QString MyXMLDeclaration::GetName() const
{
    return type;
}

QVariant MyXMLDeclaration::GetData() const
{
    return data;
}

void MyXMLDeclaration::SetData(const QVariant &value)
{
    data = value.toString();
}

void MyXMLDeclaration::SetName(const QString &name)
{
    type = name;
}
