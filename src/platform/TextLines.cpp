#include "platform/TextLines.h"

#include "platform/MacRoman.h"

#include <QFile>

bool TextLines::read(const QString &path, QStringList &lines, Encoding encoding)
{
    lines.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    lines = split(encoding == Encoding::Latin1 ? QString::fromLatin1(bytes) : MacRoman::decodeUnknown(bytes));
    return true;
}

QStringList TextLines::split(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype length = text.size();
    qsizetype i = 0;
    while (i < length) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < length && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < length)
        lines.append(text.mid(start));
    return lines;
}
