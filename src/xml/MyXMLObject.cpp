#include "xml/MyXMLObject.h"

MyXMLObject::~MyXMLObject() = default;

void MyXMLObject::appendXMLString(QString &out) const
{
    out += GetXMLString();
}
