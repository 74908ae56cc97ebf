#pragma once

#include <QString>

// Text from outside the program (a converter's output, a dropped text, a
// database error, a file's contents) as a message embeds it: a message box
// with megabytes of text takes the program down for seconds, so the text is
// cut after MaxCharacters characters (a surrogate pair counts as one and is
// never split) and the cut is said: "… (N more characters)".
namespace OutsideText {
inline constexpr qsizetype MaxCharacters = 2000;

QString bounded(const QString &text);
} // namespace OutsideText
