/*
 * Converts between the three limbs codes and the single text that stores them, with the place of a
 * code carrying its meaning.
 */
#include "choosers/LimbsValue.h"

#include "choosers/ChooserText.h"

namespace {
const QString Blank = QStringLiteral(" ");

QString withoutWhiteSpace(const QString &code)
{
    QString result;
    result.reserve(code.size());
    for (const QChar c : code) {
        if (!c.isSpace())
            result += c;
    }
    return result;
}
} // namespace

LimbsValue::Codes LimbsValue::Read(const QString &value)
{
    return { ChooserText::Piece(value, 1, Blank), ChooserText::Piece(value, 2, Blank),
        ChooserText::Piece(value, 3, Blank) };
}

QString LimbsValue::Write(const Codes &codes)
{
    // Both blanks are written even around empty codes: "TL", "" and "N O" give "TL  NO", which
    // Read cuts into "TL", "" and "NO".
    return withoutWhiteSpace(codes.body) + Blank + withoutWhiteSpace(codes.shoulders) + Blank
        + withoutWhiteSpace(codes.head);
}
