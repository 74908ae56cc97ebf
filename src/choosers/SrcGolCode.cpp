/*
 * Maps a point on the signing-space canvas to a tier code, and a code back to the corner of its
 * dot, both from the canvas size.
 */
#include "choosers/SrcGolCode.h"

#include <QtGlobal>

QString SrcGolCode::codeAt(QPoint position, QSize canvas)
{
    const int w = canvas.width();
    const int h = canvas.height();
    const int c = w / 2;
    const qint64 dx = position.x() - c;
    const qint64 dx2 = dx * dx;
    const double dy = position.y() - qRound(0.75 * h);
    // The disc around "1" is limited by 9 H \ 64 itself, not by its square.
    const int r = (9 * h) / 64;
    if (double(dx2) + dy * dy < r)
        return QStringLiteral("1");
    // Tested after the disc, so "1" wins where both match. The strip is 13 pixels wide whatever
    // the canvas: dx from -6 to 6.
    if (dx2 < 49)
        return QStringLiteral("2");
    if (position.x() > c)
        return QStringLiteral("3");
    return QStringLiteral("3c");
}

QPoint SrcGolCode::dotCorner(const QString &code, QSize canvas)
{
    const int w = canvas.width();
    const int h = canvas.height();
    if (code == QLatin1String("1"))
        return { w / 2, qRound(0.75 * h) };
    if (code == QLatin1String("2"))
        return { w / 2, qRound(0.05 * h) };
    const int y = qRound(0.2 * h);
    return { code == QLatin1String("3") ? qRound(0.8 * w) : qRound(0.2 * w), y };
}
