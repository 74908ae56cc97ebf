/*
 * Keeps text in a decoded form in which only "]]>" is guarded, and encodes it when written. Raw
 * text is decoded and its line ends unified first; SetData only guards, so carriage returns given
 * there stay.
 */
#include "xml/MyXMLTextSection.h"
#include "xml/XmlSink.h"

#include "xml/XMLToolkitGlobals.h"

using namespace XMLToolkitGlobals;

MyXMLTextSection::MyXMLTextSection(const QString &rawText)
    : MyXMLObject(Kind::TextSection)
{
    data = storedFromRaw(rawText);
}

// Takes the text unchanged, so the caller must pass it already decoded and guarded.
MyXMLTextSection::MyXMLTextSection(Stored, const QString &storedText)
    : MyXMLObject(Kind::TextSection)
    , data(storedText)
{ }

// Decoded, line ends as line feeds, then stored as SetData stores.
QString MyXMLTextSection::storedFromRaw(const QString &rawText)
{
    QString text = DecodeXMLText(rawText);
    if (text.contains(u'\r')) {
        // Pairs go first: replacing single carriage returns before them would turn one "\r\n" into
        // two line feeds.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
    }
    return guardEndMarker(text, u"]]>", u"]]&gt;");
}

QString MyXMLTextSection::GetXMLString() const
{
    return writtenText();
}

void MyXMLTextSection::appendXMLString(XmlSink &out) const
{
    appendEncodedXMLText(out, data, XMLLineBreak().at(0), QChar());
}

QString MyXMLTextSection::GetName() const
{
    return QStringLiteral("Text");
}

QVariant MyXMLTextSection::GetData() const
{
    return GetText();
}

void MyXMLTextSection::SetData(const QVariant &value)
{
    data = guardEndMarker(value.toString(), u"]]>", u"]]&gt;");
}

void MyXMLTextSection::SetName(const QString &) { }

bool MyXMLTextSection::IsWhiteSpace() const
{
    // Empty text counts as white space, as the loop then finds nothing against it.
    for (const QChar c : data) {
        if (!isWhiteSpace(c))
            return false;
    }
    return true;
}

QString MyXMLTextSection::GetText() const
{
    // Undoes the guarding on a copy; data keeps its stored form.
    return replaceIgnoringCase(data, u"]]&gt;", u"]]>");
}
