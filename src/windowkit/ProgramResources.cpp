/*
 * Builds pictures and cursors from SVG files in the Qt resource tree; each public function passes
 * its own name as the file's base name, so the two must match exactly. Pictures go through one
 * static hash keyed by that name, while cursors are built directly from their file.
 */
#include "windowkit/ProgramResources.h"

#include <QHash>

namespace {
QPixmap cached(const QString &name)
{
    static QHash<QString, QPixmap> cache;
    auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return it.value();
    const QPixmap picture(QStringLiteral(":/orvik/pictures/") + name + QStringLiteral(".svg"));
    // The hash holds no null pictures, so a hit above can be returned without a check.
    if (!picture.isNull())
        cache.insert(name, picture);
    return picture;
}

QCursor cursor(const QString &name)
{
    const QPixmap picture(QStringLiteral(":/orvik/cursors/") + name + QStringLiteral(".svg"));
    // A default QCursor is the arrow, so a missing file still leaves a visible pointer.
    if (picture.isNull())
        return QCursor();
    // The hot spot is the picture's middle; integer division takes a width of 33 to 16.
    return QCursor(picture, picture.width() / 2, picture.height() / 2);
}
} // namespace

QPixmap ProgramResources::SigningSpace()
{
    return cached(QStringLiteral("SigningSpace"));
}

QPixmap ProgramResources::arrowdown()
{
    return cached(QStringLiteral("arrowdown"));
}

QPixmap ProgramResources::SigningSpaceLB()
{
    return cached(QStringLiteral("SigningSpaceLB"));
}

QPixmap ProgramResources::height12()
{
    return cached(QStringLiteral("height12"));
}

QPixmap ProgramResources::PellamSiGMLIcon38x38()
{
    return cached(QStringLiteral("PellamSiGMLIcon38x38"));
}

QPixmap ProgramResources::PellamSiGMLfreigestellt()
{
    return cached(QStringLiteral("PellamSiGMLfreigestellt"));
}

QPixmap ProgramResources::JoinRows()
{
    return cached(QStringLiteral("JoinRows"));
}

QPixmap ProgramResources::Plus()
{
    return cached(QStringLiteral("Plus"));
}

QPixmap ProgramResources::Minus()
{
    return cached(QStringLiteral("Minus"));
}

QCursor ProgramResources::cursorHorizontalAdjust()
{
    return cursor(QStringLiteral("cursorHorizontalAdjust"));
}

QCursor ProgramResources::cursorVerticalAdjust()
{
    return cursor(QStringLiteral("cursorVerticalAdjust"));
}
