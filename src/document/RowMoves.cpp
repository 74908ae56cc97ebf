#include "document/RowMoves.h"

namespace RowMoves {

QList<Move> forBlock(int first, int count, int dropBefore, int rowCount)
{
    QList<Move> moves;
    if (count < 1 || first < 0 || first + count > rowCount || dropBefore < 0 || dropBefore > rowCount)
        return moves;
    if (dropBefore >= first && dropBefore <= first + count)
        return moves;
    moves.reserve(count);
    if (dropBefore > first) {
        // Down: the block's first row goes to the end of the place each time.
        for (int k = 0; k < count; ++k)
            moves.append({ first, dropBefore - 1 });
    } else {
        // Up: row by row, each behind the one moved before it.
        for (int k = 0; k < count; ++k)
            moves.append({ first + k, dropBefore + k });
    }
    return moves;
}

} // namespace RowMoves
