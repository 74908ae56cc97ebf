#pragma once

#include <QString>

// SAMPA, the ASCII phonetic alphabet in which mouthings are written.
namespace SAMPA {
// The text with every SAMPA character of the conversion table replaced by its
// IPA character; letter case counts, other characters stay as they are.
QString SampaToIPA(const QString &sampa);
} // namespace SAMPA
