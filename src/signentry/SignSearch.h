#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

// The lexicon search of the New Sign dialog: one statement over the table
// `sign` from a gloss fragment, HamNoSys fragments and a part of speech.
// Every fragment is a bound value, matched anywhere in its column.
namespace SignSearch {

// The eight fields of a result row, in the statement's order.
enum Field { Gloss = 0, POS, HamNoSys, Mouthing, AllowSRC, AllowGOL, AllowLOC, SignID, FieldCount };

struct Query
{
    QString statement; // with "?" placeholders
    QVariantList values;
};

// True when there is something to search for: a gloss fragment or a HamNoSys
// fragment (the part of speech alone is not enough).
bool hasCriteria(const QString &gloss, const QStringList &hamNoSysFragments);

// The statement for a gloss fragment (as it is to be matched: the dialog
// upper-cases it first), HamNoSys fragments as HamNoSys characters (each
// non-empty one matched as its token names joined by the token separator),
// and an item of the part-of-speech menu (its first item, "all", filters
// nothing; any other item filters on its first word).
Query build(
    const QString &gloss, const QStringList &hamNoSysFragments, const QString &partOfSpeechItem, bool allPartsOfSpeech);

// The value an item of the part-of-speech menu stands for: its text up to the
// first blank ("Adj" for "Adj (Adjective)").
QString partOfSpeech(const QString &item);

} // namespace SignSearch
