/*
 * Builds a CDATA node, passing its text through SetData().
 */
#include "xml/MyXMLCDataSection.h"

MyXMLCDataSection::MyXMLCDataSection(const QString &text)
    : MyXMLMarkedSection(sectionKind)
{
    SetData(text);
}
