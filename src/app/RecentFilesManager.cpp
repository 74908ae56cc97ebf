/*
 * Uses the Open Recent submenu itself as the list of files, so the order of the menu is the order
 * that is stored and returned. New entries place themselves at the top, and Add then drops one
 * past the maximum. Store and Restore carry the list through the preferences as an array of folder
 * items.
 */
#include "app/RecentFilesManager.h"

#include "app/RecentMenuItem.h"
#include "settings/Preferences.h"
#include "settings/TransportableArray.h"
#include "settings/TransportableFolderItem.h"
#include "windowkit/Menu.h"

#include <QMenu>

namespace {
const QString MaxRecentFilesKey = QStringLiteral("MaxRecentFiles");
const QString RecentItemsKey = QStringLiteral("RecentItems");

// The entries are every item but the separator and "Clear Menu" at the end.
QList<QAction *> entries()
{
    QList<QAction *> actions = Menu::FileOpenRecent()->actions();
    // With fewer than two actions the difference is negative, which mid() would take as
    // "everything to the end"; the clamp gives an empty list.
    return actions.mid(0, std::max<qsizetype>(0, actions.size() - 2));
}

void removeEntry(QAction *action)
{
    Menu::FileOpenRecent()->removeAction(action);
    // removeAction() only detaches the entry, which would otherwise live on as a child of the
    // menu.
    action->deleteLater();
}
} // namespace

void RecentFilesManager::Add(const FolderItemPtr &file)
{
    for (QAction *action : entries()) {
        if (auto *entry = qobject_cast<RecentMenuItem *>(action); entry && entry->File() == file)
            return; // this very reference is listed: it keeps its place
    }
    auto *entry = new RecentMenuItem(file);
    // An entry for a null or missing file was given no parent, so it has to be deleted here.
    if (!entry->placed()) {
        delete entry;
        return;
    }
    const qint32 maximum = MaximumRecentFiles();
    const QList<QAction *> actions = Menu::FileOpenRecent()->actions();
    // With a maximum of 10, eleven entries and the two fixed items make 13 actions; 13 exceeds 12,
    // so index 10, the eleventh entry, goes.
    if (actions.size() > maximum + 2 && maximum >= 0 && maximum < actions.size() - 2)
        removeEntry(actions.at(maximum));
}

qint32 RecentFilesManager::MaximumRecentFiles()
{
    // Zero, a missing value and (our choice) negative values all mean 10.
    if (Preferences::IntegerValue(MaxRecentFilesKey, 0) < 1)
        Preferences::SetIntegerValue(MaxRecentFilesKey, 10);
    return Preferences::IntegerValue(MaxRecentFilesKey, 0);
}

void RecentFilesManager::Store()
{
    auto array = std::make_shared<TransportableArray>();
    for (QAction *action : entries()) {
        if (auto *entry = qobject_cast<RecentMenuItem *>(action); entry && entry->File())
            array->Append(std::make_shared<TransportableFolderItem>(entry->File()));
    }
    Preferences::SetObjectValue(RecentItemsKey, array);
}

void RecentFilesManager::Restore()
{
    const TransportableItemPtr stored = Preferences::ObjectValue(RecentItemsKey);
    if (!stored || stored->Type() != TransportableItem::ArrayKind)
        return;
    const auto &array = static_cast<const TransportableArray &>(*stored);
    // Each entry is put on top as it is made, so the walk runs backwards: stored A, B, C is
    // inserted as C, B, A and reads A, B, C.
    for (int index = array.Count() - 1; index >= 0; --index) {
        const TransportableItemPtr item = array.Item(index);
        if (!item || item->Type() != TransportableItem::FolderItemKind)
            continue;
        auto *entry = new RecentMenuItem(static_cast<const TransportableFolderItem &>(*item).Value);
        if (!entry->placed())
            delete entry;
    }
}

void RecentFilesManager::Clear()
{
    const QList<QAction *> list = entries();
    for (auto it = list.crbegin(); it != list.crend(); ++it)
        removeEntry(*it);
}

QList<FolderItemPtr> RecentFilesManager::Files()
{
    QList<FolderItemPtr> files;
    for (QAction *action : entries()) {
        if (auto *entry = qobject_cast<RecentMenuItem *>(action))
            files.append(entry->File());
    }
    return files;
}
