/*
 * Counts sixtieths of a second from the first reading of the real clock, unless a replacement
 * source is set.
 */
#include "platform/Ticks.h"

#include <QElapsedTimer>

#include <utility>

namespace {
std::function<qint64()> s_source;

QElapsedTimer &startTimer()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}
} // namespace

qint64 Ticks::now()
{
    if (s_source)
        return s_source();
    // Multiplying first keeps the fraction: 50 ms gives 3 ticks, while 50 / 1000 would already be
    // 0.
    return startTimer().elapsed() * 60 / 1000;
}

std::function<qint64()> Ticks::setSource(std::function<qint64()> source)
{
    return std::exchange(s_source, std::move(source));
}
