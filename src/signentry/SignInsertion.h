#pragma once

#include <QString>
#include <QVariantList>

class LexiconGateway;

// Entering one new sign into the lexicon table `sign`: its key is one more
// than the largest key (1 in an empty table), worked out by the insert
// statement itself; the texts go in as bound values.
namespace SignInsertion {

struct Entry
{
    QString gloss; // upper-cased by the dialog
    QString pos;
    QString tokens; // the manual form as a token string
    QString mouth;
    bool allowSRC = false;
    bool allowGOL = false;
    bool allowLOC = false;
};

// The statement with its placeholders, and the values bound to them.
QString statement(const Entry &entry);
QVariantList values(const Entry &entry);

struct Outcome
{
    // What to show, ending " (insert " + gloss + ")": the store's reason, or
    // why nothing was tried, or what became of an insert whose answer was
    // lost; empty after a plain success.
    QString message;
    // The sign is in the lexicon.
    bool stored = false;
};

// Inserts the entry. A null gateway counts as no connection.
Outcome insert(LexiconGateway *gateway, const Entry &entry);

} // namespace SignInsertion
