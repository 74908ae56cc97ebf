#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

// The location code of a sign's location tier, as the location picker edits
// it: two digits (distance 1 to 3 from the signer, lateral 1 to 5 from left to
// right), ":" and a height token, such as "23:hamchest". ":" alone means none.
namespace LocationCode {
inline constexpr const char *DefaultLocation = "23";
inline constexpr const char *DefaultHeight = "hamchest";

struct Parts
{
    QString location; // the two digits
    QString height; // the height token
    bool operator==(const Parts &) const = default;
};

// Pieces 1 and 2 of the code at ":"; a missing piece is empty and a third one
// is dropped.
Parts split(const QString &code);
QString join(const QString &location, const QString &height);

// The two digits for a mouse release on the top view of the signing space.
// A release that hits no zone keeps the previous digits, including a release
// in a gap of the centre column.
QString locationAt(QPoint position, QSize canvas, const QString &previous);
// Top-left corner of the 10-pixel dot that shows the digits; codes outside
// the table show at (0, 0), or at (W \ 2, 0) for lateral 3.
QPoint locationDotCorner(const QString &location, QSize canvas);

// The height token for a release at height y on the body picture; a y on the
// border between two bands keeps the previous token.
QString heightAt(int y, int canvasHeight, const QString &previous);
// Top-left corner of the dot of a height token (letter case ignored); other
// texts show at the top.
QPoint heightDotCorner(const QString &height, QSize canvas);
} // namespace LocationCode
