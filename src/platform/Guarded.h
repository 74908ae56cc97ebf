#pragma once

#include "platform/RuntimeException.h"

#include <QString>

#include <exception>
#include <functional>

namespace Guard {
// "Internal error: " + message + line end + "Proceed with caution."
QString internalErrorText(const QString &message);

// What happens to an exception that no handler caught. The default shows
// internalErrorText() through the Prompter; the application may install its
// own Event_UnhandledException (nullptr restores the default).
using Handler = std::function<void(const QString &message)>;
void setUnhandledExceptionHandler(Handler handler);
void reportUnhandled(const QString &message);
} // namespace Guard

// Runs an event handler, slot or menu command so that no exception escapes
// into the event loop: an escaping exception is reported and the program goes
// on. Returns false when the action ended in an exception.
template<typename Action>
bool guarded(Action &&action)
{
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const RuntimeException &error) {
        Guard::reportUnhandled(error.message());
    } catch (const std::exception &error) {
        Guard::reportUnhandled(QString::fromUtf8(error.what()));
    } catch (...) {
        Guard::reportUnhandled(QStringLiteral("unknown exception"));
    }
    return false;
}
