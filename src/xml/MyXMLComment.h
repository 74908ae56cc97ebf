#pragma once

#include "xml/MyXMLMarkedSection.h"

// A comment; its text never holds "--" and never ends in "-".
class MyXMLComment : public MyXMLMarkedSection
{
public:
    static constexpr Kind sectionKind = Kind::Comment;

    explicit MyXMLComment(const QString &text = QString());

    QVariant GetData() const override;
    void SetData(const QVariant &value) override;
};
