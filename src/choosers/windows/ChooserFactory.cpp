/*
 * Keeps a table of creators by class name, shared by the whole program, and makes a chooser window
 * by calling the one registered.
 */
#include "choosers/windows/ChooserFactory.h"

#include <QHash>

namespace {
QHash<QString, ChooserFactory::Creator> &creators()
{
    static QHash<QString, ChooserFactory::Creator> table;
    return table;
}
} // namespace

void ChooserFactory::registerChooser(const QString &className, Creator creator)
{
    creators().insert(className, std::move(creator));
}

void ChooserFactory::unregisterChooser(const QString &className)
{
    creators().remove(className);
}

bool ChooserFactory::isRegistered(const QString &className)
{
    return creators().contains(className);
}

std::unique_ptr<ChooserWindow> ChooserFactory::create(const QString &className)
{
    const auto creator = creators().constFind(className);
    // An empty function counts as none here, although isRegistered still reports its name.
    if (creator == creators().constEnd() || !creator.value())
        return nullptr;
    return creator.value()();
}
