/*
 * PrintTo overloads that GoogleTest finds by argument type when it prints a failed comparison; a 3
 * by 4 rectangle at (1, 2) reads QRect(1, 2, 3 x 4).
 */
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ')';
}

inline void PrintTo(const QSize &size, std::ostream *out)
{
    *out << "QSize(" << size.width() << " x " << size.height() << ')';
}
