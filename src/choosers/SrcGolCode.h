#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

// The text of a sign's source and goal tiers, picked on the signing-space
// picture: "1" near the signer, "2" across from the signer, "3" to the right
// and "3c" to the left; empty after Delete. Any other text is kept as it is.
namespace SrcGolCode {
// What an empty code is shown (and selected) as.
inline constexpr const char *DefaultCode = "1";

// The code for a mouse release at (x, y) on a canvas of the given size; every
// point, inside the canvas or not, gives one of the four codes.
QString codeAt(QPoint position, QSize canvas);
// Top-left corner of the 10-pixel dot that shows a (non-empty) code; texts
// that are none of the four codes show at the place of "3c".
QPoint dotCorner(const QString &code, QSize canvas);
} // namespace SrcGolCode
