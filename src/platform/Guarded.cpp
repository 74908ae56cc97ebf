/*
 * Passes the message of an uncaught exception to the installed handler, or shows it through the
 * Prompter when there is no handler or the handler itself throws.
 */
#include "platform/Guarded.h"

#include "platform/OutsideText.h"
#include "platform/Prompter.h"

namespace {
Guard::Handler &installedHandler()
{
    // A local static is constructed at first use, so it is ready even for calls made during static
    // initialisation.
    static Guard::Handler handler;
    return handler;
}
} // namespace

QString Guard::internalErrorText(const QString &message)
{
    return QStringLiteral("Internal error: ") + OutsideText::bounded(message) + QLatin1Char('\n')
        + QStringLiteral("Proceed with caution.");
}

void Guard::setUnhandledExceptionHandler(Handler handler)
{
    installedHandler() = std::move(handler);
}

void Guard::reportUnhandled(const QString &message)
{
    if (installedHandler()) {
        // The handler itself must not take the program down.
        try {
            installedHandler()(message);
            return;
        } catch (...) { }
    }
    Prompter::instance().message(internalErrorText(message));
}
