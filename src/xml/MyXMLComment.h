#pragma once

#include "xml/MyXMLObject.h"

// A comment; its text never holds "--" and never ends in "-".
class MyXMLComment : public MyXMLObject
{
public:
    explicit MyXMLComment(const QString &text = QString());

    QString GetXMLString() const override;
    QString GetName() const override;
    QVariant GetData() const override;
    void SetData(const QVariant &value) override;
    void SetName(const QString &name) override;

    void appendXMLString(QString &out) const override;

protected:
    QString comment;
};
