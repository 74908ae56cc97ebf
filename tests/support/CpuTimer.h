#pragma once

#include <QtGlobal>

// The processor time the calling thread has used since start(). Bounds on
// work that must not hang are checked against it rather than the wall clock:
// a test runner that shares the machine with other tests delays a thread but
// adds nothing to its processor time.
class CpuTimer
{
public:
    void start();
    qint64 elapsed() const; // milliseconds

private:
    qint64 m_start = 0;
};
