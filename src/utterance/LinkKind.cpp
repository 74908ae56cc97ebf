/*
 * Sorts sign-table columns into link kinds with one switch, so that checking a link's end comes
 * down to comparing two kinds.
 */
#include "utterance/LinkKind.h"

#include "utterance/TierColumn.h"

namespace LinkKind {

Kind ColumnType(int column)
{
    switch (column) {
    case TierColumn::SRC:
    case TierColumn::GOL:
    case TierColumn::LOC:
        return Location;
    case TierColumn::Hand:
        return Hand;
    case TierColumn::Limbs:
        return Limbs;
    case TierColumn::Mouth:
        return Mouth;
    default:
        return None;
    }
}

bool CompatibleWithColumnType(int column, int kind)
{
    // Without the first test, None would match every column that falls to the default, such as
    // Gloss.
    return kind != None && ColumnType(column) == kind;
}

} // namespace LinkKind
