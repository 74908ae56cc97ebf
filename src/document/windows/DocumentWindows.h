#pragma once

#include "platform/FolderItem.h"

// How the application gets document windows: the new-document and
// open-document handling that the application runs through the shell's
// registry, and the registration itself.
namespace DocumentWindows {
// Registers the document window with the shell: the document opener and the
// class of WindowGlobals::CastToTextWindow.
void registerWithShell();

// A window on a new document: the skeleton with the lexicon's reference,
// titled "New Document", not modified.
void NewDocument();
// A window on the document in file (which can be read). A file that does not
// parse, or whose root is no `signedtext`, gets the parse error message and
// no window; false then.
bool OpenDocument(const FolderItemPtr &file);
// The file of the document window nearest the front, or null (none open, or
// its document has no file yet).
FolderItemPtr FrontDocumentFile();
} // namespace DocumentWindows
