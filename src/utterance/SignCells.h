#pragma once

#include "utterance/TierColumn.h"
#include "xml/MyXMLElement.h"

#include <QString>

#include <array>
#include <functional>

// What the sign table shows of one sign after reading it: the 13 cells of
// its row, by the tiers' names (never their positions), with the notation of
// the HamNoSys column chosen among the notation typed by hand, a number sign
// computed again from its gloss, the lexicon's notation with the sign's own
// location, and the notation stored in the document. Nothing is written.
namespace SignCells {

using Row = std::array<QString, TierColumn::Count>;
// The lexicon's `hamnosys` (a token string) for a sign's `signid` (not
// empty); "" for no row, an empty column, a failed query or a key that the
// lexicon cannot hold.
using NotationLookup = std::function<QString(const QString &signid)>;

// The row of a sign. Without a `hamnosys` tier, HamNoSys, Hold, Stop, URL
// and Slide stay empty.
Row read(const MyXMLElement &sign, const NotationLookup &lexicon);

// The HamNoSys cell of a sign whose LOC cell reads locCell (HamNoSys
// characters): the stored notation when typed by hand; a "$NUM" gloss's
// number sign; the lexicon's notation for the `signid` with the LOC cell's
// location put in, when the lexicon has one; the stored notation otherwise.
QString notation(const MyXMLElement &sign, const QString &locCell, const NotationLookup &lexicon);

// The number and the measure of a "$NUM:" gloss: the number that field 2
// (":"-separated) begins with, 0 when it begins with none; field 3.
std::pair<int, QString> numberSign(const QString &gloss);

// "  +" for a flag that reads "true"; "-" or "..." for a present action
// (hidden or not), "" for none.
QString flagCell(bool set);
QString actionCell(const MyXMLElement *action);

} // namespace SignCells
