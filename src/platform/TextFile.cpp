/*
 * Saves text by writing it to a temporary file that replaces the target only at commit(). save()
 * runs open(), writeAll() and the commit in that order and stops at the first failure.
 */
#include "platform/TextFile.h"

#include "platform/LargeBuffer.h"

#include <QSaveFile>

bool TextFile::open(QSaveFile &file)
{
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool TextFile::writeAll(QSaveFile &file, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        // One write may take only part of the bytes, so the loop goes on from where it stopped. A
        // count of zero also ends it, since it would otherwise never finish.
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

bool TextFile::save(const QString &path, const QString &text, QString *reason)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    const bool saved = open(file) && writeAll(file, LargeBuffer::toUtf8(text)) && file.commit();
    if (!saved) {
        // Read before cancelWriting(), while the error is still that of the failed step.
        if (reason)
            *reason = file.errorString();
        file.cancelWriting();
    }
    return saved;
}

QString TextFile::failedMessage(const QString &message, const QString &reason)
{
    return reason.isEmpty() ? message : message + QStringLiteral("\n\n") + reason;
}
