#pragma once

#include <QString>

// Signing-space locations: a location code (distance digit, lateral digit,
// ":" and a place token, such as "23:hamchest") and the location tokens that
// notations and the location tier hold.
namespace Locations {
// Location tokens joined by "," to a location code; the empty text stays empty.
QString convertToken2LOC(const QString &tokens);
// A location code to location tokens; the empty text and ":" give the empty text.
QString convertLOC2Token(const QString &code);
} // namespace Locations
