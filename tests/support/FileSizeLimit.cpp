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
{
    getrlimit(RLIMIT_FSIZE, &m_old);
    liftedLimit = m_old;
    struct sigaction action
    { };
    action.sa_handler = atTheLimit == AtTheLimit::Lift ? liftLimit : SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGXFSZ, &action, &m_oldAction);
    const rlimit limit { bytes, m_old.rlim_max };
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_old);
    sigaction(SIGXFSZ, &m_oldAction, nullptr);
}

QString FileSizeLimit::reason()
{
    return QString::fromLocal8Bit(std::strerror(EFBIG));
}
