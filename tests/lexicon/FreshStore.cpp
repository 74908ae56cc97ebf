/*
 * Builds an empty lexicon in the chosen kind of store and offers direct access for filling and
 * reading it. The constructor finds the server, opens a connection, drops old tables and runs the
 * schema script that suits the store; the first step to fail leaves its text in the error string.
 * The settings are filled in alongside, so that a test can connect the editor to the same store.
 */
#include "FreshStore.h"

#include "lexicon/LexiconGateway.h"

namespace LexiconTestSupport {

std::optional<ServerCoordinates> FreshStore::server(Store store)
{
    switch (store) {
    case Store::Local:
        return ServerCoordinates();
    case Store::MySQL:
        return TestServers::mariadb();
    case Store::PostgreSQL:
        return TestServers::postgres();
    }
    return std::nullopt;
}

const char *FreshStore::serverName(Store store)
{
    return store == Store::MySQL ? "MariaDB" : store == Store::PostgreSQL ? "PostgreSQL" : "The local store";
}

FreshStore::FreshStore(Store store, const QString &localPath)
{
    const auto coordinates = server(store);
    if (!coordinates) {
        m_error = QStringLiteral("%1 is not running").arg(QLatin1String(serverName(store)));
        // Returns with m_direct still null, so a test must look at error() before it calls
        // direct(), insertSign() or signRows().
        return;
    }
    QString script;
    switch (store) {
    case Store::Local:
        m_direct = std::make_unique<Direct>(QStringLiteral("QSQLITE"), localPath);
        m_settings.type = QStringLiteral("REALSqlDatabase");
        m_settings.name = localPath;
        script = QStringLiteral("sqlite-schema.sql");
        break;
    case Store::MySQL:
        m_direct = std::make_unique<Direct>(QStringLiteral("QMYSQL"), coordinates->database, coordinates);
        m_settings = serverSettings(QStringLiteral("mySQLDatabase"), *coordinates);
        script = QStringLiteral("mysql-schema.sql");
        break;
    case Store::PostgreSQL:
        m_direct = std::make_unique<Direct>(QStringLiteral("QPSQL"), coordinates->database, coordinates);
        m_settings = serverSettings(QStringLiteral("postgreSQLDatabase"), *coordinates);
        script = QStringLiteral("postgresql-schema.sql");
        break;
    }
    // The order matters, and || stops at the first failure, whose error is then kept. A server's
    // database outlives a test, so its old tables have to go before the script makes them again.
    if (!m_direct->isOpen()
        || !m_direct->exec({ QStringLiteral("DROP TABLE IF EXISTS sign"), QStringLiteral("DROP TABLE IF EXISTS sampa"),
            QStringLiteral("DROP TABLE IF EXISTS classifier") })
        || !m_direct->runScript(QStringLiteral(ORVIK_LEXICON_SCHEMA_DIR "/") + script))
        m_error = m_direct->error();
}

FreshStore::~FreshStore() = default;

bool FreshStore::insertSign(int signID, const QString &gloss, const QString &hamnosys, const QString &pos,
    const QString &mouthing, bool src, bool gol, bool loc)
{
    // Values are bound to the placeholders, so quotes in a gloss need no escaping.
    return m_direct->execBound(
        QStringLiteral("insert into sign(signID,gloss,hamnosys,pos,mouthing,allowSRC,allowGOL,allowLOC) "
                       "values (?,?,?,?,?,?,?,?)"),
        { signID, gloss, hamnosys, pos, mouthing, src, gol, loc });
}

QStringList FreshStore::signRows(const QString &yes, const QString &no)
{
    QStringList result;
    const QList<QStringList> rows = m_direct->rows(QStringLiteral(
        "select signID,gloss,hamnosys,pos,mouthing,allowSRC,allowGOL,allowLOC from sign order by signID"));
    for (QStringList fields : rows) {
        // Columns 5 to 7 are the flags. Stores may spell a truth value differently, so each is
        // converted first and the rows compare alike: a sign allowing only LOC ends in
        // "|no|no|yes" when those words are passed.
        for (int i = 5; i < fields.size(); ++i)
            fields[i] = LexiconGateway::Database2Boolean(fields.at(i)) ? yes : no;
        result.append(fields.join(QLatin1Char('|')));
    }
    return result;
}

} // namespace LexiconTestSupport
