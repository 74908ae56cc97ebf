#include "choosers/PalettePlace.h"

#include <algorithm>

QPoint PalettePlace::besideButton(const QPoint &origin, const QRect &button)
{
    return QPoint(origin.x() + button.left() + 2 * button.width(), origin.y() + button.top());
}

QPoint PalettePlace::keptOnScreen(const QRect &frame, const QRect &screen)
{
    // Past the right or bottom edge first, so that the left and top edges win.
    const int left = std::max(screen.left(), std::min(frame.left(), screen.left() + screen.width() - frame.width()));
    const int top = std::max(screen.top(), std::min(frame.top(), screen.top() + screen.height() - frame.height()));
    return QPoint(left, top);
}
