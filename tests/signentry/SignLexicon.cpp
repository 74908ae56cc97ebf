#include "SignLexicon.h"

#include <QSqlQuery>

using LexiconTestSupport::Direct;

namespace {
// An empty text, never NULL.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}
} // namespace

std::optional<ServerCoordinates> SignLexicon::server(Store store)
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

SignLexicon::SignLexicon(Store store)
    : m_store(store)
{
    const auto coordinates = server(store);
    if (!coordinates) {
        m_error = QStringLiteral("the server is not running");
        return;
    }
    ConnectionSettings settings;
    QString script;
    switch (store) {
    case Store::Local:
        m_direct = std::make_unique<Direct>(QStringLiteral("QSQLITE"), m_folder.filePath(QStringLiteral("signs.rsd")));
        settings.type = QStringLiteral("REALSqlDatabase");
        settings.name = m_folder.filePath(QStringLiteral("signs.rsd"));
        script = QStringLiteral("sqlite-schema.sql");
        break;
    case Store::MySQL:
        m_direct = std::make_unique<Direct>(QStringLiteral("QMYSQL"), coordinates->database, coordinates);
        settings = LexiconTestSupport::serverSettings(QStringLiteral("mySQLDatabase"), *coordinates);
        script = QStringLiteral("mysql-schema.sql");
        break;
    case Store::PostgreSQL:
        m_direct = std::make_unique<Direct>(QStringLiteral("QPSQL"), coordinates->database, coordinates);
        settings = LexiconTestSupport::serverSettings(QStringLiteral("postgreSQLDatabase"), *coordinates);
        script = QStringLiteral("postgresql-schema.sql");
        break;
    }
    if (!m_direct->isOpen()
        || !m_direct->exec({ QStringLiteral("DROP TABLE IF EXISTS sign"), QStringLiteral("DROP TABLE IF EXISTS sampa"),
            QStringLiteral("DROP TABLE IF EXISTS classifier") })
        || !m_direct->runScript(QStringLiteral(ORVIK_LEXICON_SCHEMA_DIR "/") + script)) {
        m_error = m_direct->error();
        return;
    }
    if (!m_gateway.attempt(settings)) {
        m_error = m_gateway.connectionErrorMessage();
        return;
    }
    m_previous = LexiconGateway::setCurrent(&m_gateway);
}

SignLexicon::~SignLexicon()
{
    if (LexiconGateway::current() == &m_gateway)
        LexiconGateway::setCurrent(m_previous);
}

void SignLexicon::add(int id, const QString &gloss, const QString &pos, const QString &tokens, const QString &mouthing,
    bool src, bool gol, bool loc)
{
    m_direct->execBound(
        QStringLiteral("insert into sign(signID,gloss,pos,hamnosys,mouthing,allowSRC,allowGOL,allowLOC) "
                       "values (?,?,?,?,?,?,?,?)"),
        { id, text(gloss), text(pos), text(tokens), text(mouthing), src, gol, loc });
}

QStringList SignLexicon::rows()
{
    QStringList rows = m_direct->column(m_store == Store::Local
            ? QStringLiteral("select signID || '|' || gloss || '|' || hamnosys || '|' || pos || '|' || mouthing || "
                             "'|' || allowSRC || '|' || allowGOL || '|' || allowLOC from sign order by signID")
            : QStringLiteral("select concat(signID, '|', gloss, '|', hamnosys, '|', pos, '|', mouthing, '|', "
                             "allowSRC, '|', allowGOL, '|', allowLOC) from sign order by signID"));
    // Each store writes its flags its own way ("1", "t", "true").
    for (QString &row : rows) {
        QStringList fields = row.split(QLatin1Char('|'));
        for (qsizetype i = 5; i < fields.size(); ++i) {
            const QString flag = fields.at(i).toLower();
            fields[i] = flag == QLatin1String("1") || flag == QLatin1String("t") || flag == QLatin1String("true")
                ? QStringLiteral("true")
                : QStringLiteral("false");
        }
        row = fields.join(QLatin1Char('|'));
    }
    return rows;
}
