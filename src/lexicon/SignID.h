#pragma once

#include <QString>

#include <optional>

// Keys of lexicon rows (a sign's signID, a phrase's id) reach SQL only as
// whole numbers, bound as numbers.
namespace SignID {
// Decimal digits with an optional leading minus and nothing else, within
// the range of a 64-bit number; none for any other text, the empty one
// included.
std::optional<qlonglong> parse(const QString &text);
} // namespace SignID
