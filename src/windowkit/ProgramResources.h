#pragma once

#include <QCursor>
#include <QPixmap>

// The program's own pictures and cursors. A picture is read from the
// program's resources once and the same (shared) picture is handed to every
// caller; a missing one gives a null picture and is tried again next time.
namespace ProgramResources {
QPixmap SigningSpace(); // 193 x 107, backdrop of the source/goal chooser
QPixmap arrowdown(); // 16 x 16, arrow buttons of the mouth chooser
QPixmap SigningSpaceLB(); // 193 x 107, signing space seen from above
QPixmap height12(); // 152 x 157, the body heights
QPixmap PellamSiGMLIcon38x38(); // 38 x 38, the avatar buttons
QPixmap PellamSiGMLfreigestellt(); // 297 x 252, the About picture
QPixmap JoinRows(); // 32 x 32
QPixmap Plus(); // 32 x 32
QPixmap Minus(); // 32 x 32

// Read at every call, nothing cached.
QCursor cursorHorizontalAdjust();
QCursor cursorVerticalAdjust();
} // namespace ProgramResources
