/*
 * Writes and stores comments, CDATA sections and processing instructions from one table of
 * delimiters, picked by node kind. SetData guards the closing delimiter in the text, GetData turns
 * the guarded form back, and output puts the stored text between the delimiters as it stands.
 */
#include "xml/MyXMLMarkedSection.h"
#include "xml/XmlSink.h"

#include "xml/XMLToolkitGlobals.h"

namespace {
const MyXMLMarkedSection::Markup s_comment { u"<!--", u"-->", u"Comment", {} };
const MyXMLMarkedSection::Markup s_cdata { u"<![CDATA[", u"]]>", u"CDATA", u"]]&gt;" };
const MyXMLMarkedSection::Markup s_instruction { u"<?", u"?>", u"Processing Instruction", u"?&gt;" };
} // namespace

MyXMLMarkedSection::MyXMLMarkedSection(Kind kind)
    : MyXMLObject(kind)
{ }

// The markup comes from the kind, so that a node carries no pointer to it.
const MyXMLMarkedSection::Markup &MyXMLMarkedSection::markup(Kind kind)
{
    switch (kind) {
    case Kind::CDataSection:
        return s_cdata;
    case Kind::PInstruction:
        return s_instruction;
    default:
        // Every kind not named above gets the comment markup, so a new marked kind needs its own
        // case.
        return s_comment;
    }
}

QString MyXMLMarkedSection::GetXMLString() const
{
    return writtenText();
}

void MyXMLMarkedSection::appendXMLString(XmlSink &out) const
{
    const Markup &m = markup(nodeKind());
    out += m.open;
    out += data;
    out += m.close;
}

QString MyXMLMarkedSection::GetName() const
{
    return markup(nodeKind()).name.toString();
}

QVariant MyXMLMarkedSection::GetData() const
{
    const Markup &m = markup(nodeKind());
    return XMLToolkitGlobals::replaceIgnoringCase(data, m.guarded, m.close);
}

void MyXMLMarkedSection::SetData(const QVariant &value)
{
    const Markup &m = markup(nodeKind());
    // In a CDATA section "a]]>b" is stored as "a]]&gt;b", so the text cannot close its section
    // early.
    data = XMLToolkitGlobals::guardEndMarker(value.toString(), m.close, m.guarded);
}

void MyXMLMarkedSection::SetName(const QString &) { }
