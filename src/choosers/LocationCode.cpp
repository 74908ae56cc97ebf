/*
 * Translates between mouse positions on two pictures and the two halves of a location code, in
 * both directions. The hit tests scale fractions of the canvas to pixels and fall back on the
 * previous value when nothing is hit; the dot functions scale similar fractions to place the
 * marker. The tables drive both directions, so a changed fraction has to be checked against its
 * counterpart.
 */
#include "choosers/LocationCode.h"

#include "choosers/ChooserText.h"
#include "platform/Numbers.h"

#include <QtGlobal>

#include <array>
#include <limits>

namespace {
// Bottom row: v = Round(f W); a zone holds v - before < X < v + after. Later
// zones win where two overlap.
struct RowZone
{
    double f;
    int before;
    int after;
    const char *code;
};
// The order matters, since the outer zones come last. On a canvas 200 wide, x = 20 lies in zone 21
// (15 to 40) and in zone 31 (-5 to 25), and 31 wins.
const std::array<RowZone, 8> bottomRow = { {
    { 0.4, 10, 10, "12" },
    { 0.6, 10, 10, "14" },
    { 0.28, 10, 10, "11" },
    { 0.7, 10, 10, "15" },
    { 0.15, 15, 10, "21" },
    { 0.8, 15, 10, "25" },
    { 0.05, 15, 15, "31" },
    { 0.9, 15, 15, "35" },
} };

// Upper area: 40 x 20 boxes around (Round(fx W), Round(fy H)); the first wins.
struct Box
{
    double fx;
    double fy;
    const char *code;
};
const std::array<Box, 4> upperBoxes = { {
    { 0.28, 0.48, "22" },
    { 0.18, 0.33, "32" },
    { 0.7, 0.48, "24" },
    { 0.8, 0.33, "34" },
} };

// Dots of the laterals other than the centre, by distance 1 to 3.
struct DotColumn
{
    int lateral;
    std::array<double, 3> x;
    std::array<double, 3> y;
};
// The fractions for laterals 2 and 4 at distances 2 and 3 match the centres in upperBoxes, so a
// dot's corner lands at the middle of the box that selects it.
const std::array<DotColumn, 4> dotColumns = { {
    { 2, { 0.4, 0.28, 0.18 }, { 0.65, 0.48, 0.33 } },
    { 4, { 0.6, 0.7, 0.8 }, { 0.65, 0.48, 0.33 } },
    { 1, { 0.28, 0.15, 0.05 }, { 0.75, 0.7, 0.65 } },
    { 5, { 0.7, 0.8, 0.9 }, { 0.75, 0.7, 0.65 } },
} };

// Height bands from the top and where their dots sit, by fraction of the
// canvas height. The first band is open above, the last one below.
struct Band
{
    const char *token;
    double dot;
};
const std::array<Band, 7> bands = { {
    { "hamheadtop", 0.06 },
    { "hamhead", 0.2 },
    { "hamneck", 0.35 },
    { "hamshoulders", 0.47 },
    { "hamchest", 0.6 },
    { "hamstomach", 0.74 },
    { "hambelowstomach", 0.87 },
} };
// Entry i separates bands[i] from bands[i + 1], so there must be exactly one border fewer than
// there are bands.
const std::array<double, 6> bandBorders = { 0.15, 0.32, 0.44, 0.56, 0.7, 0.83 };
} // namespace

LocationCode::Parts LocationCode::split(const QString &code)
{
    const QString colon = QStringLiteral(":");
    return { ChooserText::Piece(code, 1, colon), ChooserText::Piece(code, 2, colon) };
}

// The colon is written even when both parts are empty, which gives ":".
QString LocationCode::join(const QString &location, const QString &height)
{
    return location + QLatin1Char(':') + height;
}

QString LocationCode::locationAt(QPoint position, QSize canvas, const QString &previous)
{
    const int w = canvas.width();
    const int h = canvas.height();
    const int x = position.x();
    const int y = position.y();
    // On a canvas of 200 x 140, g is 20, c is 100 and b is 91, so the bottom row begins below y =
    // 71.
    const int g = h / 7;
    const int c = w / 2;
    const int b = qRound(0.65 * h);

    // The centre column is tested first and always returns, so the row zones and boxes never see
    // an x within 10 pixels of the middle. With the numbers above, y over 71 gives 13, 30 to 70
    // gives 23 and -5 to 28 gives 33; exactly 71 or 29 keeps the previous digits.
    if (c - 10 < x && x < c + 10) {
        if (y > b - g)
            return QStringLiteral("13");
        if (y < b - g && y > qRound(0.35 * h) - g)
            return QStringLiteral("23");
        if (y < qRound(0.35 * h) - g && y > qRound(0.1 * h) - g)
            return QStringLiteral("33");
        return previous;
    }

    if (y > b - g) {
        QString location = previous;
        for (const RowZone &zone : bottomRow) {
            const int v = qRound(zone.f * w);
            if (v - zone.before < x && x < v + zone.after)
                location = QLatin1String(zone.code);
        }
        return location;
    }

    // Only releases at or above the bottom row's border get here, so the lower part of a box can
    // be cut off: box 22 spans y 58 to 76 in the example, but from 72 on the bottom row decides.
    for (const Box &box : upperBoxes) {
        const int bx = qRound(box.fx * w);
        const int by = qRound(box.fy * h);
        if (bx - 20 < x && x < bx + 20 && by - 10 < y && y < by + 10)
            return QLatin1String(box.code);
    }
    return previous;
}

QPoint LocationCode::locationDotCorner(const QString &location, QSize canvas)
{
    const int w = canvas.width();
    const int h = canvas.height();
    const int n = Numbers::toInteger(Numbers::leadingNumber(location));
    // The tens digit is the distance and the units digit the lateral: 22 gives distance 2, lateral
    // 2 and, on 200 x 140, the corner (56, 67).
    const int lateral = n % 10;
    const int distance = n / 10;
    if (lateral == 3) {
        // The centre line: x stays in the middle whatever the distance.
        const std::array<double, 3> centreY = { 0.65, 0.35, 0.1 };
        return { w / 2, distance >= 1 && distance <= 3 ? qRound(centreY[distance - 1] * h) : 0 };
    }
    for (const DotColumn &column : dotColumns) {
        // The distance check also guards the array index, as a code such as 42 or 2 would read
        // outside the three entries.
        if (column.lateral == lateral && distance >= 1 && distance <= 3)
            return { qRound(column.x[distance - 1] * w), qRound(column.y[distance - 1] * h) };
    }
    return {};
}

QString LocationCode::heightAt(int y, int canvasHeight, const QString &previous)
{
    // Infinite outer limits let a release dragged beyond the top or bottom of the picture still
    // select the first or last band.
    constexpr double open = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const double above = i == 0 ? -open : bandBorders[i - 1] * canvasHeight;
        const double below = i == bandBorders.size() ? open : bandBorders[i] * canvasHeight;
        // Both comparisons are strict. With a height of 100, y = 50 lies between 44 and 56 and
        // gives hamshoulders.
        if (above < y && y < below)
            return QLatin1String(bands[i].token);
    }
    return previous;
}

QPoint LocationCode::heightDotCorner(const QString &height, QSize canvas)
{
    const int x = qRound(0.7 * canvas.width());
    for (const Band &band : bands) {
        if (height.compare(QLatin1String(band.token), Qt::CaseInsensitive) == 0)
            return { x, qRound(band.dot * canvas.height()) };
    }
    return { x, 0 };
}
