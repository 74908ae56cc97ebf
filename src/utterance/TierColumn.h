#pragma once

#include <QString>

// The 13 columns of an utterance's sign table, from 0. Columns 1 to 8 are
// also the positions of the sign's eight tiers (SignTier).
namespace TierColumn {
enum Column { Gloss = 0, Mouth, SRC, GOL, LOC, Hand, Limbs, Face, HamNoSys, Hold, Stop, URL, Slide, Count };

// "Gloss", "Mouth", "SRC", … "Slide"; "" for a number outside 0 to 12.
QString heading(int column);
// LOC, Hand and HamNoSys show HamNoSys characters.
bool showsHamNoSys(int column);
// SRC, GOL, LOC and Hand hide their text while their tier is locked.
bool canBeLocked(int column);
} // namespace TierColumn
