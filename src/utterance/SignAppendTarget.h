#pragma once

#include <QString>

// Where the New Sign dialog appends signs: the `utterance` element of an
// utterance window, written through that window's own writers, and the
// window's sign table, whose new rows the dialog fills itself. Signs count
// from 1 among the utterance's child elements; table rows from 0.
class SignAppendTarget
{
public:
    virtual ~SignAppendTarget() = default;

    // The utterance's child elements.
    virtual int signCount() const = 0;
    // Appends a `sign` with its gloss and signid and the eight empty tiers,
    // and marks the document modified.
    virtual void AddNewSignToXML(const QString &gloss, const QString &signid) = 0;
    // Writes a tier of sign index as the utterance window's editing does:
    // "hamnosys" and "hand" take HamNoSys characters and store their token
    // string, "limbs" takes a limbs value, any other tier its text.
    virtual void UpdateXML(int index, const QString &tier, const QString &text) = 0;
    // Sets an attribute of a tier of sign index (created when missing).
    virtual void UpdateXML(int index, const QString &tier, const QString &attribute, const QString &value) = 0;
    // Writes a tier's text as it is given, so that a token string keeps every
    // token name, known to the symbol table or not.
    virtual void storeTier(int index, const QString &tier, const QString &text) = 0;

    // The sign table.
    virtual int rowCount() const = 0;
    // A new last row with the gloss in the Gloss column.
    virtual void appendRow(const QString &gloss) = 0;
    virtual void setCell(int row, int column, const QString &text) = 0;
    // The cell borders every sign row of the table has.
    virtual void setRowBorders(int row) = 0;

    // The document window shows the utterance's row anew and marks the
    // document modified.
    virtual void refreshDocumentRow() = 0;
};
