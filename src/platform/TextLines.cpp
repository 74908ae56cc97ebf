/*
 * Reads a whole file and cuts it into lines at CR, LF or CR LF. read() picks the decoding: strict
 * UTF-8 through readUtf8(), Latin-1, or a guess between UTF-8 and Mac Roman. For strict UTF-8 a
 * decoding error yields no lines but the number of the first bad line, found by a second pass over
 * the bytes.
 */
#include "platform/TextLines.h"

#include "platform/MacRoman.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {
// The file's bytes; none when it is missing or cannot be read.
std::optional<QByteArray> readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll() returns what it got even after an error, so only error() tells a cut-off read from
    // a complete one.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}
} // namespace

bool TextLines::read(const QString &path, QStringList &lines, Encoding encoding)
{
    // Cleared first, so a failed read leaves the caller with no old lines.
    lines.clear();
    if (encoding == Encoding::Utf8) {
        Utf8Lines read = readUtf8(path);
        if (read.invalidLine > 0)
            return false;
        lines = std::move(read.lines);
        return read.readable;
    }
    const std::optional<QByteArray> bytes = readBytes(path);
    if (!bytes)
        return false;
    lines = split(encoding == Encoding::Latin1 ? QString::fromLatin1(*bytes) : MacRoman::decodeUnknown(*bytes));
    return true;
}

// A line end closes a line and does not open another: "a\r\n\nb\n" gives "a", "" and "b", and
// empty text gives no lines.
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
            // Without this step CR LF would count as two line ends and add an empty line.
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

namespace {
bool isUtf8(QByteArrayView bytes)
{
    // Stateless, so a sequence cut off at the end counts as an error instead of being held back
    // for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works only when its result is turned into a QString, so this must come before
    // hasError(), though the text itself is not used.
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

// The number of the first line that is not UTF-8, the lines cut as split()
// cuts them (line ends are single bytes that no UTF-8 sequence holds).
int firstInvalidLine(const QByteArray &bytes)
{
    int number = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        const bool end = i == bytes.size();
        if (!end && bytes.at(i) != '\r' && bytes.at(i) != '\n')
            continue;
        if (!isUtf8(QByteArrayView(bytes).sliced(start, i - start)))
            return number;
        if (!end && bytes.at(i) == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
        ++number;
    }
    return 0;
}
} // namespace

TextLines::Utf8Lines TextLines::readUtf8(const QString &path)
{
    Utf8Lines result;
    const std::optional<QByteArray> bytes = readBytes(path);
    if (!bytes)
        return result;
    result.readable = true;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(*bytes);
    // firstInvalidLine() returns 0 when each line passes by itself; the result is raised to at
    // least 1 because read() takes only a positive number as an error.
    if (decoder.hasError())
        result.invalidLine = std::max(1, firstInvalidLine(*bytes));
    else
        result.lines = split(text);
    return result;
}
