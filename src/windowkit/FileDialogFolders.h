#pragma once

#include "platform/FolderItem.h"

#include <QString>

// Where the Open and Save dialogs start: in the folder of the document in
// front, else in the folder last chosen in such a dialog (kept in the
// preferences, so it outlives the run), else in the user's documents folder.
namespace FileDialogFolders {
// The folder a file dialog starts in; documentFile is the front document's
// file, null for a document without one. Folders that no longer exist are
// passed over.
QString startFolder(const FolderItemPtr &documentFile);
// Keeps the folder of a file chosen in a file dialog for the next dialog.
void remember(const QString &chosenPath);

// The preferences key of the last folder.
inline const QString LastFolderKey = QStringLiteral("LastFolder");
} // namespace FileDialogFolders
