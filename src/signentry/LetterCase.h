#pragma once

#include <QString>

// Upper case the way glosses and spelled words need it: letter by letter, so
// that every letter stays one letter ("ß" stays "ß", where a whole-text
// upper-casing would make it "SS").
namespace LetterCase {
QString upper(const QString &text);
} // namespace LetterCase
