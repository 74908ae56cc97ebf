#pragma once

#include <QString>
#include <QStringList>

// Plain-text files read line by line, as the tables and word lists beside the
// program are. A line ends at a carriage return, a line feed or both, so files
// written on any system read alike; a line break at the very end adds no line.
namespace TextLines {
enum class Encoding {
    // Valid UTF-8 is read as UTF-8, anything else as Mac Roman.
    Unknown,
    Latin1,
    // Only valid UTF-8 (read with readUtf8()).
    Utf8,
};

// Returns false, leaving lines empty, when the file is missing or cannot be read.
bool read(const QString &path, QStringList &lines, Encoding encoding = Encoding::Unknown);
// Splits text into lines as read() does.
QStringList split(const QString &text);

// A file read as UTF-8 and nothing else.
struct Utf8Lines
{
    // False when the file is missing or cannot be read.
    bool readable = false;
    // The number (from 1) of the first line that is not valid UTF-8; 0 when
    // every line is (lines is then filled).
    int invalidLine = 0;
    QStringList lines;
};
Utf8Lines readUtf8(const QString &path);
} // namespace TextLines
