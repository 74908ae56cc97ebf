/*
 * Keeps the document callbacks and the named window commands in function-local statics. They are
 * built on first use, so registration works even from another file's static initialiser.
 */
#include "windowkit/ShellRegistry.h"

#include <QHash>

#include <utility>

namespace {
ShellRegistry::DocumentOpener &opener()
{
    static ShellRegistry::DocumentOpener registered;
    return registered;
}

QHash<QString, std::function<void()>> &windowCommands()
{
    static QHash<QString, std::function<void()>> commands;
    return commands;
}
} // namespace

void ShellRegistry::setDocumentOpener(DocumentOpener documentOpener)
{
    opener() = std::move(documentOpener);
}

const ShellRegistry::DocumentOpener &ShellRegistry::documentOpener()
{
    return opener();
}

std::function<void()> ShellRegistry::setWindowCommand(const QString &itemName, std::function<void()> command)
{
    // A new name gets an empty function first, which is then returned; runWindowCommand treats an
    // empty function as no command.
    return std::exchange(windowCommands()[itemName], std::move(command));
}

bool ShellRegistry::runWindowCommand(const QString &itemName)
{
    const auto command = windowCommands().constFind(itemName);
    if (command == windowCommands().constEnd() || !command.value())
        return false;
    command.value()();
    return true;
}
