#pragma once

#include "platform/FolderItem.h"

#include <QString>

#include <functional>

// What the application object needs of the windows of later subsystems. The
// windows' own code registers it when the program starts (program/
// ProgramWindows.cpp), so the application includes none of their headers and
// a command works because its window is linked, not because a file exists.
namespace ShellRegistry {
// How documents get their windows.
struct DocumentOpener
{
    // Opens a window on a new, empty document.
    std::function<void()> newDocument;
    // Opens a window on a file that can be read; false when it holds no
    // document that a window can show (the opener has told the person why).
    std::function<bool(const FolderItemPtr &file)> openDocument;
    // The file of the document window nearest the front; null when no
    // document window is open or that document has no file yet.
    std::function<FolderItemPtr()> frontDocumentFile;
};
void setDocumentOpener(DocumentOpener opener);
// Holds empty functions while no document window is registered.
const DocumentOpener &documentOpener();

// An application menu command that shows a window of a later subsystem
// ("Database Maintenance", "Signs Database"), by the item's name. Returns the
// command it replaces.
std::function<void()> setWindowCommand(const QString &itemName, std::function<void()> command);
// Runs the command registered for the item; false when there is none.
bool runWindowCommand(const QString &itemName);
} // namespace ShellRegistry
