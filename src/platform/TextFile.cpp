#include "platform/TextFile.h"

#include "platform/LargeBuffer.h"

#include <QSaveFile>

bool TextFile::save(const QString &path, const QString &text)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = LargeBuffer::toUtf8(text);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
