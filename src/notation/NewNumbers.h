#pragma once

#include "notation/SignLanguageVariant.h"

#include <QString>

#include <cstdint>

// Number signs: the token string of a number, alone or incorporated into the
// sign of a measure word, with the SAMPA mouthing that goes with it.
namespace NewNumbers {

// The token string of the number sign by the rules of SignLanguageVariant:
// with an empty measure the plain number, otherwise the number incorporated
// into the measure's sign. Starts from a clean state and refills the mouthing.
QString ComputeNumberIncorporationHNS(std::int32_t number, const QString &measure);
// The same by the rules of the given sign language.
QString ComputeNumberIncorporationHNS(std::int32_t number, const QString &measure, SignLanguage language);
// The mouthing built by the last ComputeNumberIncorporationHNS.
QString GetMouth();

// A template of the table with its placeholders filled from the current
// digit; its mouthing is appended. A key that is not in the table is
// reported and gives the empty text.
QString signObject(const QString &key);

// British rules.
void NumberIncorporationUK(std::int32_t number);
QString GetNumberMouthUK(std::int32_t number);
QString SignNumberUK(std::int32_t number);
// Hand (handshape and orientation) of a digit 0..9 in a digit sequence.
QString ComputeHand(int digit);
QString ComputeMov(int digit);
QString ComputeBackMov(int digit);

// German rules.
void NumberIncorporationDE(std::int32_t number);
QString GetNumberMouthDE(std::int32_t number);
QString SignNumberDE(std::int32_t number);

// Dutch rules.
void NumberIncorporationNL(std::int32_t number);
QString GetNumberMouthNL(std::int32_t number);
QString SignNumberNL(std::int32_t number);

} // namespace NewNumbers
