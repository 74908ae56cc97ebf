/*
 * Ties a menu action to a file: an entry puts itself at the top of Open Recent, and choosing it
 * passes the file to one opener shared by all entries. Until setOpener() has been called, choosing
 * an entry does nothing.
 */
#include "app/RecentMenuItem.h"

#include "platform/Guarded.h"
#include "windowkit/Menu.h"

#include <QMenu>

namespace {
std::function<void(const FolderItemPtr &)> &opener()
{
    static std::function<void(const FolderItemPtr &)> function;
    return function;
}
} // namespace

RecentMenuItem::RecentMenuItem(FolderItemPtr file)
{
    if (!file || !file->exists())
        return;
    pFile = std::move(file);
    setText(pFile->name());
    QMenu *menu = Menu::FileOpenRecent();
    setParent(menu);
    const QList<QAction *> actions = menu->actions();
    menu->insertAction(actions.isEmpty() ? nullptr : actions.first(), this);
    connect(this, &QAction::triggered, this, [this] { guarded([this] { Event_Action(); }); });
}

void RecentMenuItem::setOpener(std::function<void(const FolderItemPtr &)> function)
{
    opener() = std::move(function);
}

void RecentMenuItem::Event_EnableMenu()
{
    if (!pFile || !pFile->exists()) {
        if (QMenu *menu = Menu::FileOpenRecent())
            menu->removeAction(this);
        // The deletion is deferred because the entry is still running its own method.
        deleteLater();
        return;
    }
    setEnabled(true);
}

bool RecentMenuItem::Event_Action()
{
    if (pFile && opener())
        opener()(pFile);
    return false;
}
