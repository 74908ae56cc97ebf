#pragma once

#include "xml/MyXMLObject.h"

// An attribute: its value is held decoded and encoded again when written.
class MyXMLAttribute : public MyXMLObject
{
public:
    MyXMLAttribute(const QString &name, const QVariant &value);

    QString GetXMLString() const override;
    QString GetName() const override;
    void SetName(const QString &name) override;
    // Takes the value in its written form: entity references are decoded.
    void SetData(const QVariant &value) override;
    QVariant GetData() const override;
    QString GetValue() const;
    // The value as written between the quotes: encoded, carriage returns as spaces.
    QString GetXMLValue() const;
    // The value with only its ampersands encoded.
    QString GetURLValue() const;

    void appendXMLString(XmlSink &out) const override;

protected:
    QString name;
    QString data;

private:
    friend class MyXMLElement;
    struct Decoded
    { };

public:
    // For the start-tag parser, which hands over values it has already
    // decoded; only it can name the tag.
    MyXMLAttribute(Decoded, const QString &name, const QString &decodedValue);
};
