#pragma once

#include <QString>

// The lexicon's share of the SAMPA module: looking a word up in the table
// "sampa" and replacing that table from "sampa.txt" beside the program. Both
// work on the current lexicon gateway.
namespace SAMPA {

// The stored spoken (SAMPA) form of a written word; the empty text when the
// table has no row for it or the query failed (after the gateway's message).
QString sampa(const QString &written);

// Replaces the rows of "sampa" by the lines of "sampa.txt" (ISO Latin-1):
// written, Tab, spoken. All in one transaction: the first failing line shows
// the store's message with that line's two fields and leaves the old rows.
void ImportSampa();

} // namespace SAMPA
