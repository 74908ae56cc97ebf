/*
 * Lowers the process's file size limit on construction and puts the limit, and any replaced signal
 * handler, back on destruction.
 */
#include "support/FileSizeLimit.h"

#include <cerrno>
#include <cstring>

namespace {
// The limit the handler puts back: the one in force before the test's.
rlimit liftedLimit {};

void liftLimit(int)
{
    setrlimit(RLIMIT_FSIZE, &liftedLimit);
}
} // namespace

FileSizeLimit::FileSizeLimit(rlim_t bytes, AtTheLimit atTheLimit)
    : m_lifts(atTheLimit == AtTheLimit::Lift)
{
    getrlimit(RLIMIT_FSIZE, &m_old);
    if (m_lifts) {
        // Stored before the handler is installed, since the handler receives no object to read it
        // from.
        liftedLimit = m_old;
        struct sigaction action
        { };
        action.sa_handler = liftLimit;
        sigemptyset(&action.sa_mask);
        sigaction(SIGXFSZ, &action, &m_oldAction);
    }
    // The hard limit stays, so an unprivileged process can still raise the soft one again.
    const rlimit limit { bytes, m_old.rlim_max };
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_old);
    if (m_lifts)
        sigaction(SIGXFSZ, &m_oldAction, nullptr);
}

QString FileSizeLimit::reason()
{
    return QString::fromLocal8Bit(std::strerror(EFBIG));
}
