#pragma once

#include "xml/MyXMLObject.h"

#include <QStringView>

// What comments, CDATA sections and processing instructions share: one text
// written between an opening and a closing delimiter, a fixed name that
// SetName cannot change, and a stored form that keeps the closing delimiter
// out of the text ("]]>" stored as "]]&gt;", "?>" as "?&gt;").
class MyXMLMarkedSection : public MyXMLObject
{
public:
    QString GetXMLString() const override;
    QString GetName() const override;
    // The text with the guarded end marker given back as it was set.
    QVariant GetData() const override;
    void SetData(const QVariant &value) override;
    void SetName(const QString &name) override;

    void appendXMLString(XmlSink &out) const override;

    // How a node of the given kind is written and stored.
    struct Markup
    {
        QStringView open;
        QStringView close;
        QStringView name;
        QStringView guarded; // how close is stored inside the text
    };
    static const Markup &markup(Kind kind);

protected:
    explicit MyXMLMarkedSection(Kind kind);
    MyXMLMarkedSection(const MyXMLMarkedSection &) = default;
    MyXMLMarkedSection &operator=(const MyXMLMarkedSection &) = delete;

    QString data;
};
