/*
 * Looks up one sign's notation per call through a statement that is kept between calls, together
 * with a flag that stops the asking.
 */
#include "utterance/windows/LexiconNotation.h"

#include "lexicon/SignID.h"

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
    // A key reaches SQL only as a whole number, blanks around it removed.
    const auto key = SignID::parse(signid.trimmed());
    if (!key || !m_gateway || m_storeUnavailable)
        return QString();
    if (!m_query)
        m_query = m_gateway->prepareValue(statement());
    const QString notation = m_query->value({ *key });
    // Read after the query, so the call that meets the lost store still runs and only later ones
    // are spared.
    m_storeUnavailable = m_gateway->storeUnavailable() || !m_gateway->isConnected();
    return notation;
}
