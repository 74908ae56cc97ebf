#pragma once

// The kind of a sign-table column for cell links: a link starts in a cell of
// one kind and ends in a cell of the same kind in another row.
namespace LinkKind {
enum Kind { None = -1, Location = 0, Hand = 1, Limbs = 2, Mouth = 3 };

// SRC, GOL and LOC are locations; Hand, Limbs and Mouth are their own kinds;
// every other column, and no column (-1), is none.
Kind ColumnType(int column);
// A link of that kind may end in the column: the column is of that kind, and
// the kind is not none.
bool CompatibleWithColumnType(int column, int kind);
} // namespace LinkKind
