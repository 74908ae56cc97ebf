/*
 * Links the two ways of writing a node: a class whose GetXMLString() calls writtenText() must
 * override appendXMLString(), or the two call each other endlessly.
 */
#include "xml/MyXMLObject.h"
#include "xml/XmlSink.h"

MyXMLObject::~MyXMLObject() = default;

void MyXMLObject::appendXMLString(XmlSink &out) const
{
    out += GetXMLString();
}

QString MyXMLObject::writtenText() const
{
    QString out;
    XmlSink sink(out);
    appendXMLString(sink);
    return out;
}
