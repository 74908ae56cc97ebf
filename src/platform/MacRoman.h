#pragma once

#include <QByteArray>
#include <QString>

// Mac OS Roman, the encoding of older lexicon data and dropped text whose
// encoding nobody declared. Qt 6 has no codec for it.
namespace MacRoman {
QString decode(const QByteArray &bytes);
// Characters that Mac Roman cannot hold become '?'.
QByteArray encode(const QString &text);
// Bytes of unknown encoding: valid UTF-8 stays UTF-8, anything else is Mac Roman.
QString decodeUnknown(const QByteArray &bytes);
bool isValidUtf8(const QByteArray &bytes);
} // namespace MacRoman
