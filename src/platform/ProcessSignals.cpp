/*
 * Makes ignoring SIGXFSZ the setting for the whole process.
 */
#include "platform/ProcessSignals.h"

#include <csignal>

void ProcessSignals::ignoreFileSizeLimitSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
