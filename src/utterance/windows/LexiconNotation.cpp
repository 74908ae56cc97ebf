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
    if (!key || !m_gateway)
        return QString();
    // Without a connection every look-up fails alike: the first one says so.
    const bool connected = m_gateway->isConnected();
    if (!connected && m_toldNotConnected)
        return QString();
    m_toldNotConnected = !connected;
    if (!m_query)
        m_query = m_gateway->prepareValue(statement());
    return m_query->value({ *key });
}
