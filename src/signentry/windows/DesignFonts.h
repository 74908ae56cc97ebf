#pragma once

#include <QFont>

// The fonts the layouts of the sign entry windows name: the system font at
// a size (12 points is the platform's own font, other sizes scale it),
// "Geneva" at a size, and the HamNoSys font at a pixel size.
namespace DesignFonts {
QFont system(int size);
QFont geneva(int size);
QFont hamNoSys(int pixelSize, const QString &family = QStringLiteral("HamNoSysUnicode"));
} // namespace DesignFonts
