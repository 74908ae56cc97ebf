#pragma once

#include "notation/SignLanguageVariant.h"

#include <QString>

// The rules of the Number tab of the New Sign dialog that need no window:
// how a typed number is read, when it may take a measure word, which numbers
// become signs and the gloss a number sign is stored under.
namespace NumberSign {

// The number a text begins with, as a whole number (a fraction is cut off
// toward zero); 0 when it begins with none.
int value(const QString &text);

// Whether a number may be incorporated into a measure word: 1 to 10 under
// German and British rules; never under Dutch rules, which have no
// incorporation.
bool takesMeasure(int number, SignLanguage language = SignLanguageVariant);

// The numbers that become signs: 0 to 9999 under British rules, 1 to 9999
// under German and Dutch rules (which have no sign for 0).
bool inRange(int number, SignLanguage language = SignLanguageVariant);

// "$NUM:" + the number as typed + ":" + the measure word (possibly empty).
QString gloss(const QString &numberText, const QString &measure);

// What an empty or refused number is told.
QString rangeMessage();

} // namespace NumberSign
