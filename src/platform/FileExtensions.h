#pragma once

#include <QString>

// On this platform a file's type is its extension: a file saved without one
// is hidden by every dialog filter that names its type. The save dialogs give
// a name typed without an extension the one of the file type.
namespace FileExtensions {

// The extension, with its point, of the file type a save dialog writes: the
// first pattern of the filter's first entry ("*.orvik" of "text/orvik (*.orvik
// *.xml)"), or the proposed name's extension when it is one of that entry's
// patterns (letter case ignored), so that the name proposed and the name
// completed agree. "" when the entry names no extension.
QString forSave(const QString &proposedPath, const QString &filter);

// path with extension appended when its file name holds no point at all (as
// the file dialog's own default suffix works); any other path unchanged.
QString completed(const QString &path, const QString &extension);

} // namespace FileExtensions
