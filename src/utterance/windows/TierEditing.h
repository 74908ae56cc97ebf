#pragma once

class UtteranceWindow;

// A double-click on a cell of the sign table edits that cell's tier of the
// sign in the given row (the first selected one): a locked SRC, GOL, LOC or
// Hand cell beeps, or is unlocked for good while the Control key is held;
// then the column's tier editor (Editors) opens on the cell's value, and
// what it returns is written into the sign through the window's writers and
// shown in the cells that show it. Hold and Stop toggle without an editor.
// A row without a sign, or whose sign has no gloss, does nothing.
namespace TierEditing {
void DoubleClick(UtteranceWindow &window, int row, int column);
} // namespace TierEditing
