#pragma once

#include <QString>

// The text that carries a sign's gloss (or a productive sign's name) and its
// description into the sign description window and back: part 1, ";",
// part 2. Only the first ";" divides, so a description keeps any ";" of its own.
namespace DescriptionPair {
QString part1(const QString &pair);
// Everything after the first ";", line ends included; empty without one.
QString part2(const QString &pair);
QString join(const QString &name, const QString &description);
// The name of a named productive sign: the gloss after "$PROD:" (letter case
// ignored); the empty text for any other gloss.
QString productiveName(const QString &gloss);
} // namespace DescriptionPair
