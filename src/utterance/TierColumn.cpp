/*
 * Answers questions about table columns from their numbers, so the order of the Column enum
 * carries the rules.
 */
#include "utterance/TierColumn.h"

#include <array>

QString TierColumn::heading(int column)
{
    static const std::array<QString, Count> headings { QStringLiteral("Gloss"), QStringLiteral("Mouth"),
        QStringLiteral("SRC"), QStringLiteral("GOL"), QStringLiteral("LOC"), QStringLiteral("Hand"),
        QStringLiteral("Limbs"), QStringLiteral("Face"), QStringLiteral("HamNoSys"), QStringLiteral("Hold"),
        QStringLiteral("Stop"), QStringLiteral("URL"), QStringLiteral("Slide") };
    // Tested first because at() throws outside the array, as for -1 or for Count itself, which is
    // 13.
    return column >= 0 && column < Count ? headings.at(column) : QString();
}

bool TierColumn::showsHamNoSys(int column)
{
    return column == LOC || column == Hand || column == HamNoSys;
}

bool TierColumn::canBeLocked(int column)
{
    // Covers 2 to 5; a column added between SRC and Hand would become lockable too.
    return column >= SRC && column <= Hand;
}
