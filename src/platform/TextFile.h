#pragma once

#include <QString>

// Writing a whole text file at once.
namespace TextFile {
// Writes text as UTF-8 through a QSaveFile: an existing file stays whole
// until the new text is complete, and a failed write leaves it as it was.
// False when the file cannot be written or put in place.
bool save(const QString &path, const QString &text);
} // namespace TextFile
