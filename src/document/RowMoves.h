#pragma once

#include <QList>

// Moving a block of rows by single-row moves, so that a list and the tree
// it shows can follow the very same steps and never differ.
namespace RowMoves {

struct Move
{
    int from; // the row taken out
    int to; // its index once it is back in
    bool operator==(const Move &other) const { return from == other.from && to == other.to; }
};

// The single moves that take the `count` rows from `first` on to the place
// before row `dropBefore` (counted before the move; the row count puts them
// last), keeping their order. Empty when nothing moves: a drop inside the
// block or at either of its edges, an empty block, or a place outside
// 0 to rowCount.
QList<Move> forBlock(int first, int count, int dropBefore, int rowCount);

} // namespace RowMoves
