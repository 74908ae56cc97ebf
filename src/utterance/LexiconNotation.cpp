/*
 * Looks up the notation of one sign by its key, through a query prepared at the first valid
 * request and reused afterwards.
 */
#include "utterance/LexiconNotation.h"

#include <optional>

namespace {
// A key reaches SQL only as a whole number: an optional minus and digits,
// blanks around them removed.
std::optional<qlonglong> wholeNumber(const QString &text)
{
    const QString key = text.trimmed();
    const qsizetype start = key.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Rejects empty text and a lone minus.
    if (key.size() == start)
        return std::nullopt;
    for (qsizetype i = start; i < key.size(); ++i) {
        if (key.at(i) < QLatin1Char('0') || key.at(i) > QLatin1Char('9'))
            return std::nullopt;
    }
    // Digits alone do not suffice: a number too large for 64 bits fails here.
    bool ok = false;
    const qlonglong value = key.toLongLong(&ok);
    return ok ? std::optional<qlonglong>(value) : std::nullopt;
}
} // namespace

LexiconNotation::LexiconNotation(LexiconGateway *gateway)
    : m_gateway(gateway)
{ }

LexiconNotation::~LexiconNotation() = default;

QString LexiconNotation::statement()
{
    return QStringLiteral("select hamnosys from sign where signid=?");
}

QString LexiconNotation::operator()(const QString &signid)
{
    const auto key = wholeNumber(signid);
    // An unusable key gives an empty result without reaching the database.
    if (!key || !m_gateway)
        return QString();
    if (!m_query)
        m_query = m_gateway->prepareValue(statement());
    return m_query->value({ *key });
}
