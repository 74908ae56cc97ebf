/*
 * Fills the node through SetData, so initial text is guarded like later changes.
 */
#include "xml/MyXMLPInstruction.h"

MyXMLPInstruction::MyXMLPInstruction(const QString &text)
    : MyXMLMarkedSection(sectionKind)
{
    SetData(text);
}
