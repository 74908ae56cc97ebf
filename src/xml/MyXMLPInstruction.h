#pragma once

#include "xml/MyXMLMarkedSection.h"

// A processing instruction (the XML declaration is one): target and content
// as one text; a "?>" of it is stored as "?&gt;".
class MyXMLPInstruction : public MyXMLMarkedSection
{
public:
    static constexpr Kind sectionKind = Kind::PInstruction;

    explicit MyXMLPInstruction(const QString &text = QString());
};
