#pragma once

#include "notation/SignLanguageVariant.h"

#include <QString>

// The dash form of a word to fingerspell ("H-E-L-L-O"): the letters in upper
// case, one letter per field between dashes, blanks between words kept.
// Characters that are no letter of the language's manual alphabet are
// dropped, except the first character, which always stays. German and Dutch
// write some doubled letters (and the Dutch "IJ") as one letter; German
// writes its first "S-C-H" as the one letter "SCH". A dash form gives itself
// again.
namespace DashForm {
QString hyphenate(const QString &text, SignLanguage language = SignLanguageVariant);
} // namespace DashForm
