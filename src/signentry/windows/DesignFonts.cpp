/*
 * Builds the fonts for the sign entry windows, scaling the application's font where a size other
 * than 12 is asked for.
 */
#include "signentry/windows/DesignFonts.h"

#include <QApplication>

QFont DesignFonts::system(int size)
{
    QFont font = QApplication::font();
    // A font sized in pixels reports -1 points and stays unscaled. A 10 point font asked for at
    // size 9 becomes 7.5 points.
    if (size != 12 && font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * size / 12.0);
    return font;
}

QFont DesignFonts::geneva(int size)
{
    return QFont(QStringLiteral("Geneva"), size);
}

QFont DesignFonts::hamNoSys(int pixelSize, const QString &family)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}
