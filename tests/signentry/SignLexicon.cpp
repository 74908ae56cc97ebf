/*
 * Builds a fresh store, connects a gateway to it and makes that gateway the current one until the
 * lexicon goes; a failure on the way ends the setup and is kept as the error text.
 */
#include "SignLexicon.h"

namespace {
// An empty text, never NULL.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}
} // namespace

SignLexicon::SignLexicon(Store store)
    : m_store(std::make_unique<LexiconTestSupport::FreshStore>(store, m_folder.filePath(QStringLiteral("signs.rsd"))))
{
    m_error = m_store->error();
    if (!m_error.isEmpty())
        return;
    if (!m_gateway.attempt(m_store->settings())) {
        m_error = m_gateway.connectionErrorMessage();
        return;
    }
    // Reached only after a successful connection, so a failed setup leaves the current gateway as
    // it was.
    m_previous = LexiconGateway::setCurrent(&m_gateway);
}

SignLexicon::~SignLexicon()
{
    // If another gateway has been made current since, it stays.
    if (LexiconGateway::current() == &m_gateway)
        LexiconGateway::setCurrent(m_previous);
}

void SignLexicon::add(int id, const QString &gloss, const QString &pos, const QString &tokens, const QString &mouthing,
    bool src, bool gol, bool loc)
{
    m_store->insertSign(id, text(gloss), text(tokens), text(pos), text(mouthing), src, gol, loc);
}

QStringList SignLexicon::rows()
{
    return m_store->signRows(QStringLiteral("true"), QStringLiteral("false"));
}
