#include "platform/OutsideText.h"

namespace {
// A high surrogate followed by its low one: one character in two code units.
bool isPair(const QString &text, qsizetype i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
}
} // namespace

QString OutsideText::bounded(const QString &text)
{
    // Most texts are short: no count at all.
    if (text.size() <= MaxCharacters)
        return text;
    qsizetype end = 0;
    for (qsizetype kept = 0; kept < MaxCharacters && end < text.size(); ++kept)
        end += isPair(text, end) ? 2 : 1;
    qsizetype rest = 0;
    for (qsizetype i = end; i < text.size(); ++rest)
        i += isPair(text, i) ? 2 : 1;
    if (rest == 0)
        return text;
    return text.first(end)
        + (rest == 1 ? QStringLiteral("\u2026 (1 more character)")
                     : QStringLiteral("\u2026 (%1 more characters)").arg(rest));
}
