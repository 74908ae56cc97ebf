/*
 * Reads the processor clock of the calling thread, so start() and elapsed() must run on the same
 * thread.
 */
#include "CpuTimer.h"

#include <ctime>

namespace {
qint64 threadNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
} // namespace

void CpuTimer::start()
{
    m_start = threadNanoseconds();
}

qint64 CpuTimer::elapsed() const
{
    return (threadNanoseconds() - m_start) / 1000000;
}
