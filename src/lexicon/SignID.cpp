/*
 * Checks the characters first and converts afterwards, so that only plain whole numbers get
 * through.
 */
#include "lexicon/SignID.h"

std::optional<qlonglong> SignID::parse(const QString &text)
{
    const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() == start)
        return std::nullopt;
    // toLongLong() alone would also take a leading plus or surrounding blanks.
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return std::nullopt;
    }
    // Digits can still exceed the range: 9223372036854775808 is one too many, and ok turns false.
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    return ok ? std::optional<qlonglong>(value) : std::nullopt;
}
