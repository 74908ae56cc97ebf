#pragma once

#include "xml/MyXMLObject.h"

// A markup declaration such as the DOCTYPE: its keyword and the rest.
class MyXMLDeclaration : public MyXMLObject
{
public:
    // Splits the text between "<!" and ">" at its first whitespace.
    explicit MyXMLDeclaration(const QString &text = QString());
    MyXMLDeclaration(const QString &type, const QString &data);

    QString GetXMLString() const override;
    QString GetName() const override;
    QVariant GetData() const override;
    void SetData(const QVariant &value) override;
    void SetName(const QString &name) override;

    void appendXMLString(XmlSink &out) const override;

protected:
    QString type;
    QString data;
};
