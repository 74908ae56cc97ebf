#pragma once

#include <QString>

#include <sys/resource.h>

#include <csignal>

// Files of this process may grow no larger than the limit while it lives.
// With Fail, the limit's signal is left as the process takes it: where the
// process ignores it, as the program does from its start, a write beyond the
// limit fails with the system's reason, as on a full disk; where it does not,
// the write ends the process. With Lift, the signal's handler lifts the limit
// at once instead: the write that reached it comes back short, and the next
// one goes through.
class FileSizeLimit
{
public:
    enum class AtTheLimit { Fail, Lift };
    explicit FileSizeLimit(rlim_t bytes, AtTheLimit atTheLimit = AtTheLimit::Fail);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // What a write beyond the limit fails with.
    static QString reason();

private:
    rlimit m_old {};
    bool m_lifts = false;
    struct sigaction m_oldAction
    { };
};
