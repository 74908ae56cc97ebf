#pragma once

#include "xml/MyXMLObject.h"

// A CDATA section; a "]]>" of its text is stored as "]]&gt;".
class MyXMLCDataSection : public MyXMLObject
{
public:
    explicit MyXMLCDataSection(const QString &text = QString());

    QString GetXMLString() const override;
    QString GetName() const override;
    void SetData(const QVariant &value) override;
    QVariant GetData() const override;
    void SetName(const QString &name) override;

    void appendXMLString(QString &out) const override;

protected:
    QString data;
};
