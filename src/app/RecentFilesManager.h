#pragma once

#include "platform/FolderItem.h"

// The Open Recent list: newest document at the top, kept in the preferences
// under "RecentItems" and bounded by "MaxRecentFiles".
namespace RecentFilesManager {
// Puts the file at the top unless this very reference is listed already,
// then trims the list to the maximum.
void Add(const FolderItemPtr &file);
// The stored maximum; a stored value below 1 (or none) is replaced by 10.
qint32 MaximumRecentFiles();
// Writes the entries, top first, into the preferences.
void Store();
// Lists the stored entries whose files still exist, in their stored order.
void Restore();
// Removes every entry.
void Clear();
// The entries' files, top first.
QList<FolderItemPtr> Files();
} // namespace RecentFilesManager
