#pragma once

#include "xml/MyXMLMarkedSection.h"

// A CDATA section; a "]]>" of its text is stored as "]]&gt;".
class MyXMLCDataSection : public MyXMLMarkedSection
{
public:
    static constexpr Kind sectionKind = Kind::CDataSection;

    explicit MyXMLCDataSection(const QString &text = QString());
};
