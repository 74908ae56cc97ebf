#pragma once

#include "utterance/SignAppendTarget.h"
#include "xml/MyXMLElement.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// An `utterance` element and a sign table of plain rows, written the way an
// utterance window writes them: what a New Sign dialog appends to, without
// the window. Every call is kept in order.
class PlainUtterance : public SignAppendTarget
{
public:
    PlainUtterance();

    MyXMLElementRef utterance;
    struct Row
    {
        std::array<QString, 13> cells;
        bool bordered = false;
    };
    QList<Row> rows;
    int documentRefreshes = 0;
    int modifications = 0;
    // "AddNewSignToXML gloss", "UpdateXML 1 hamnosys", "editable 1 src=false",
    // "store 1 hamnosys", "row gloss", "refresh", ...
    QStringList calls;

    int signCount() const override;
    void AddNewSignToXML(const QString &gloss, const QString &signid) override;
    void UpdateXML(int index, const QString &tier, const QString &text) override;
    void UpdateXML(int index, const QString &tier, const QString &attribute, const QString &value) override;
    void storeTier(int index, const QString &tier, const QString &text) override;
    int rowCount() const override { return int(rows.size()); }
    void appendRow(const QString &gloss) override;
    void setCell(int row, int column, const QString &text) override;
    void setRowBorders(int row) override;
    void refreshDocumentRow() override;

    // Reading back: a tier's text ("" when missing), an attribute of a tier
    // or of the sign ("<none>" when missing).
    QString tier(int index, const QString &name) const;
    QString tierAttribute(int index, const QString &name, const QString &attribute) const;
    QString signAttribute(int index, const QString &attribute) const;

private:
    MyXMLElementRef tierElement(int index, const QString &name, bool create);
};
