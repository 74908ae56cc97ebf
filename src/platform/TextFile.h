#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

// Writing a whole text file at once.
namespace TextFile {
// Opens a save file for writing, unbuffered: a buffered write that only
// fails when the buffer is flushed at commit() can leave the file cut short
// in place of the old one.
bool open(QSaveFile &file);
// Writes all of bytes, or fails with the system's reason in the file's
// errorString() (a short write is tried again, which brings out the reason).
bool writeAll(QSaveFile &file, const QByteArray &bytes);

// Writes text as UTF-8 through a QSaveFile: an existing file stays whole
// until the new text is complete, and a failed write leaves it as it was.
// False when the file cannot be written or put in place; reason (when
// given) then holds why.
bool save(const QString &path, const QString &text, QString *reason = nullptr);

// The message for a failed write: message, then the system's reason as a
// paragraph of its own when there is one.
QString failedMessage(const QString &message, const QString &reason);
} // namespace TextFile
