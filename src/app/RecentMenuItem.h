#pragma once

#include "platform/FolderItem.h"
#include "windowkit/RuntimeMenuEntry.h"

#include <QAction>

// One document of the Open Recent submenu. It shows the file's name, removes
// itself once the file is gone and opens the file when chosen.
class RecentMenuItem
    : public QAction
    , public RuntimeMenuEntry
{
    Q_OBJECT
public:
    // Places the entry at the top of Open Recent when the file exists;
    // otherwise the entry is placed nowhere (check placed()).
    explicit RecentMenuItem(FolderItemPtr file);

    void Event_EnableMenu() override;
    bool Event_Action();
    FolderItemPtr File() const { return pFile; }
    bool placed() const { return pFile != nullptr; }

    // What choosing an entry does with its file: the application opens it
    // as a document.
    static void setOpener(std::function<void(const FolderItemPtr &)> opener);

private:
    FolderItemPtr pFile;
};
