#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Large text buffers: where the system offers it, the pages of a big buffer
// are mapped in large units, so that filling tens of megabytes does not take
// one page fault per 4 KB.
namespace LargeBuffer {
// Reserves room for capacity characters in text, which must be empty.
void reserve(QString &text, qsizetype capacity);
// text as UTF-8, the same bytes as text.toUtf8(), built in such a buffer
// (for saving large documents).
QByteArray toUtf8(QStringView text);
} // namespace LargeBuffer
