#include "platform/Ticks.h"

#include <QElapsedTimer>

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
    return startTimer().elapsed() * 60 / 1000;
}

void Ticks::setSource(std::function<qint64()> source)
{
    s_source = std::move(source);
}
