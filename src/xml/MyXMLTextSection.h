#pragma once

#include "xml/MyXMLObject.h"

// Character data between markup, held decoded with line feeds as line ends.
// A "]]>" of the text is stored as "]]&gt;" and given back as "]]>".
class MyXMLTextSection : public MyXMLObject
{
public:
    // Takes the text as it stands in a file: entity references are decoded
    // and every line end becomes one line feed.
    explicit MyXMLTextSection(const QString &rawText = QString());

    QString GetXMLString() const override;
    QString GetName() const override;
    QVariant GetData() const override;
    // Takes plain text; nothing is decoded.
    void SetData(const QVariant &value) override;
    void SetName(const QString &name) override;
    bool IsWhiteSpace() const;
    QString GetText() const;

    void appendXMLString(XmlSink &out) const override;

protected:
    QString data;

private:
    friend class MyXMLContainer;
    template<typename View>
    friend class ContentReader;
    struct Stored
    { };
    static QString storedFromRaw(const QString &rawText);

public:
    // For the parser, which hands over texts it has already converted; only
    // it can name the tag.
    MyXMLTextSection(Stored, const QString &storedText);
};
