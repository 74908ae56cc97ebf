#pragma once

#include "xml/MyXMLObject.h"

// A processing instruction (the XML declaration is one): target and content
// as one text; a "?>" of it is stored as "?&gt;".
class MyXMLPInstruction : public MyXMLObject
{
public:
    explicit MyXMLPInstruction(const QString &text = QString());

    QString GetXMLString() const override;
    QString GetName() const override;
    void SetData(const QVariant &value) override;
    QVariant GetData() const override;
    void SetName(const QString &name) override;

    void appendXMLString(QString &out) const override;

protected:
    QString data;
};
