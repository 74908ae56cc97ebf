#pragma once

#include <QString>

// Number helpers of the signing-space pickers.
namespace PickerArithmetic {
// The nearest integer; halves away from zero.
int rounded(double value);
// Text read as a number and cut to an integer toward zero: leading blanks, a
// sign, digits, a fraction and an exponent as far as they go; 0 when the text
// does not begin with a number.
int leadingInteger(const QString &text);
} // namespace PickerArithmetic
