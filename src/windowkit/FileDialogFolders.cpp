/*
 * Chooses a dialog's first folder from candidates tried in order, and feeds the second of them by
 * storing the folder of each chosen file.
 */
#include "windowkit/FileDialogFolders.h"

#include "platform/Folders.h"
#include "settings/Preferences.h"
#include "settings/TransportableFolderItem.h"

#include <QDir>
#include <QFileInfo>

QString FileDialogFolders::startFolder(const FolderItemPtr &documentFile)
{
    if (documentFile) {
        // Only the folder has to exist; the file itself may be gone.
        const QFileInfo file(documentFile->path());
        if (file.dir().exists())
            return file.absolutePath();
    }
    const TransportableItemPtr last = Preferences::ObjectValue(LastFolderKey);
    // The kind is checked first because the static_cast below relies on it.
    if (last && last->Type() == TransportableItem::FolderItemKind) {
        const FolderItemPtr &folder = static_cast<const TransportableFolderItem &>(*last).Value;
        if (folder && QFileInfo(folder->path()).isDir())
            return folder->path();
    }
    return Folders::documentsFolder();
}

void FileDialogFolders::remember(const QString &chosenPath)
{
    // A cancelled dialog gives an empty path, which leaves the remembered folder as it was.
    if (chosenPath.isEmpty())
        return;
    const QString folder = QFileInfo(chosenPath).absolutePath();
    Preferences::SetObjectValue(
        LastFolderKey, std::make_shared<TransportableFolderItem>(std::make_shared<FolderItem>(folder)));
}
