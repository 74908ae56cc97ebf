/*
 * Walks the registered windows and ends the program only if each one agrees to close.
 */
#include "platform/windows/Quit.h"

#include "platform/windows/WindowRegistry.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
bool s_quitting = false;
std::function<void()> s_beforeQuit;
} // namespace

bool Quit::requestQuit()
{
    // A close may run a dialog with its own event loop; a second request from there is refused.
    if (s_quitting)
        return false;
    s_quitting = true;
    const QList<QWidget *> windows = WindowRegistry::instance().windows();
    for (QWidget *window : windows) {
        QPointer<QWidget> guard(window);
        if (guard && !guard->close()) {
            // Windows closed before the refusal stay closed.
            s_quitting = false;
            return false;
        }
    }
    // isQuitting() still answers true during this action.
    if (s_beforeQuit)
        s_beforeQuit();
    s_quitting = false;
    QCoreApplication::quit();
    return true;
}

bool Quit::isQuitting()
{
    return s_quitting;
}

void Quit::setBeforeQuit(std::function<void()> action)
{
    s_beforeQuit = std::move(action);
}
