#pragma once

#include <QPoint>
#include <QRect>

// Where the input palette goes when a window's "..." button opens it.
namespace PalettePlace {
// The palette's content origin for a button at `button` within a window's
// content whose origin is `origin` on the screen: one button width right of
// the button's right edge, level with its top.
QPoint besideButton(const QPoint &origin, const QRect &button);
// Where the window frame `frame` goes to lie on `screen`: moved in by the
// least distance, so a frame already on it stays. A frame larger than the
// screen keeps its top-left corner on it.
QPoint keptOnScreen(const QRect &frame, const QRect &screen);
} // namespace PalettePlace
