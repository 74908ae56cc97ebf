#pragma once

#include <QString>

class MyXMLElement;
class SignAppendTarget;

// Appending one chosen or produced sign at the end of an utterance: into its
// XML and as a new last row of its sign table, then the document row is
// refreshed. Each kind of sign carries its own locks on the source, goal,
// location and hand tiers.
namespace SignAppending {

// A row of the lexicon search.
struct LexiconRow
{
    QString gloss;
    QString tokens; // the `hamnosys` column as the lexicon holds it
    QString mouthing;
    QString allowSRC;
    QString allowGOL;
    QString allowLOC;
    QString signID;
};

// The lexicon's sign, its notation stored as the lexicon holds it; src, gol
// and loc locked by the row's flags.
void appendLexiconSign(SignAppendTarget &target, const LexiconRow &row);
// "$PROD" with the typed HamNoSys string; src, gol, loc and hand locked.
void appendFormSign(SignAppendTarget &target, const QString &hamnosys);
// "$ALPHA:" + word, fingerspelled; src, gol and hand locked.
void appendAlphaSign(SignAppendTarget &target, const QString &word);
// The number sign of number (incorporated into the measure word unless that
// is empty), glossed "$NUM:" + text + ":" + measure, with its mouthing; src,
// gol and hand locked.
void appendNumberSign(SignAppendTarget &target, const QString &text, int number, const QString &measure);
// A copy of a sign of an intonation mark: gloss, signid, the eight tiers and
// their locks, each value as the mark holds it. What the sign lacks reads as
// empty.
void appendMarkSign(SignAppendTarget &target, const MyXMLElement &sign);

// The cell borders of the rows from firstRow to the last.
void setBorders(SignAppendTarget &target, int firstRow);

} // namespace SignAppending
