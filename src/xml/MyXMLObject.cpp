#include "xml/MyXMLObject.h"
#include "xml/XmlSink.h"

MyXMLObject::~MyXMLObject() = default;

void MyXMLObject::appendXMLString(XmlSink &out) const
{
    out += GetXMLString();
}
