/*
 * Prepares a Qt process that needs no display: the constructor picks the platform, start() then
 * loads tables and font, and reportMessages() prints what the prompter recorded.
 */
#include "OffscreenProgram.h"

#include "notation/HamNoSysTokens.h"
#include "platform/windows/HamNoSysFont.h"

#include <cstdio>

namespace {
// The platform is chosen before the application exists.
int &offscreen(int &argc)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}
} // namespace

// QApplication keeps a reference to argc, so offscreen() passes on the caller's own variable,
// which must outlive this object.
OffscreenProgram::OffscreenProgram(int &argc, char **argv)
    : m_application(offscreen(argc), argv)
{ }

bool OffscreenProgram::start(bool withFont)
{
    // A failure here returns before any font is loaded.
    if (!HamNoSysTokens::InitHamNosysTokens()) {
        std::fprintf(stderr, "the HamNoSys tables beside the program could not be read\n");
        return false;
    }
    if (withFont)
        HamNoSysFont::load();
    return true;
}

void OffscreenProgram::reportMessages() const
{
    if (!m_prompter.messages().isEmpty())
        std::fprintf(stderr, "messages: %s\n", qPrintable(m_prompter.messages().join(QLatin1Char('\n'))));
}
