#include "lexicon/LexiconGateway.h"

#include "lexicon/SqlText.h"
#include "lexicon/StoreType.h"
#include "platform/Folders.h"
#include "platform/NilObjectException.h"
#include "platform/OutsideText.h"
#include "platform/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>

#include <atomic>
#include <utility>

namespace {
LexiconGateway *s_current = nullptr;
std::atomic<int> s_instances { 0 };

// SQLite's result code for a file that is no database.
constexpr const char *kSqliteNotADatabase = "26";

QString errorText(const QSqlError &error)
{
    // A server may quote a whole statement or value back.
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QStringLiteral("Unknown database error") : OutsideText::bounded(text);
}
} // namespace

LexiconGateway::LexiconGateway()
    : m_connectionPrefix(QStringLiteral("orvik_lexicon_%1_").arg(++s_instances))
{ }

LexiconGateway::~LexiconGateway()
{
    if (s_current == this)
        s_current = nullptr;
    dropConnection();
}

LexiconGateway *LexiconGateway::current()
{
    return s_current;
}

LexiconGateway &LexiconGateway::required()
{
    if (!s_current)
        throw NilObjectException(QStringLiteral("No lexicon gateway"));
    return *s_current;
}

LexiconGateway *LexiconGateway::setCurrent(LexiconGateway *gateway)
{
    return std::exchange(s_current, gateway);
}

bool LexiconGateway::isConnected() const
{
    return m_database.isValid() && m_database.isOpen();
}

QString LexiconGateway::notConnectedMessage()
{
    return QStringLiteral("Not connected to the Database");
}

QString LexiconGateway::notALexiconMessage()
{
    return QStringLiteral("file is not a database");
}

bool LexiconGateway::isLocalType(const QString &type)
{
    return StoreTypes::fromName(type) == StoreType::Local;
}

bool LexiconGateway::isMySQLType(const QString &type)
{
    return StoreTypes::fromName(type) == StoreType::MySQL;
}

bool LexiconGateway::isPostgreSQLType(const QString &type)
{
    return StoreTypes::fromName(type) == StoreType::PostgreSQL;
}

bool LexiconGateway::isQuendaType(const QString &type)
{
    return StoreTypes::fromName(type) == StoreType::Quenda;
}

bool LexiconGateway::isKnownType(const QString &type)
{
    return StoreTypes::fromName(type) != StoreType::Unknown;
}

std::optional<ConnectionSettings> LexiconGateway::startupConfiguration()
{
    if (auto settings = ConnectionSettings::fromFile(Folders::programFile(QStringLiteral("DatabaseConnection.txt"))))
        return settings;
    const QString localFile = QStringLiteral("SignData.rsd");
    if (QFileInfo(Folders::programFile(localFile)).isFile()) {
        ConnectionSettings settings;
        settings.type = StoreTypes::name(StoreType::Local);
        settings.name = localFile;
        return settings;
    }
    return std::nullopt;
}

LexiconGateway::StartupResult LexiconGateway::connectFromConfiguration()
{
    const std::optional<ConnectionSettings> settings = startupConfiguration();
    if (!settings || !isKnownType(settings->type))
        return StartupResult::NotTried;
    return attempt(*settings) ? StartupResult::Connected : StartupResult::Failed;
}

void LexiconGateway::dropConnection()
{
    if (!m_database.isValid())
        return;
    const QString name = m_database.connectionName();
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

void LexiconGateway::close()
{
    dropConnection();
    m_databaseType.clear();
    m_databaseReference.clear();
}

bool LexiconGateway::attempt(const ConnectionSettings &settings)
{
    if (!isKnownType(settings.type))
        return false;
    dropConnection();
    m_connectionError.clear();
    bool connected = false;
    if (isLocalType(settings.type)) {
        connected = openLocal(settings);
    } else if (isMySQLType(settings.type)) {
        const QString driver = QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL")) ? QStringLiteral("QMYSQL")
                                                                                         : QStringLiteral("QMARIADB");
        connected = openServer(driver, QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10"), settings) && setUpMySQLSession();
    } else {
        // Standard strings are asked for when the session starts: the driver
        // picks its quoting of bound values when it opens, and a later SET
        // would leave it doubling every backslash.
        connected = openServer(QStringLiteral("QPSQL"),
                        QStringLiteral("connect_timeout=10;options='-c standard_conforming_strings=on'"), settings)
            && setUpPostgreSQLSession();
    }
    if (!connected) {
        setError(m_connectionError);
        return false;
    }
    clearError();
    m_databaseType = settings.type;
    m_databaseReference = isLocalType(settings.type) ? settings.name : settings.host;
    return true;
}

bool LexiconGateway::openLocal(const ConnectionSettings &settings)
{
    // A bare name means a file beside the program; a relative path is taken
    // from there too.
    const QFileInfo info(settings.name);
    const QString path = info.isAbsolute() ? settings.name : Folders::programFile(settings.name);
    m_database
        = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionPrefix + QString::number(++m_attempts));
    // Opened read-write without "create": a missing file is a failed connection,
    // never a new empty lexicon.
    m_database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    m_database.setDatabaseName(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)
        + QStringLiteral("?mode=rw"));
    if (!m_database.open()) {
        m_connectionError = errorText(m_database.lastError());
        return false;
    }
    m_quoting = SqlText::Quoting::sqlite();
    // SQLite reads the file lazily; a file that is no database fails here, and
    // so does one without the lexicon's sign table (an empty file is an empty
    // database to SQLite).
    QSqlQuery probe(m_database);
    const bool read = probe.exec(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'sign' COLLATE NOCASE"));
    if (read && probe.next() && probe.value(0).toInt() > 0)
        return true;
    m_connectionError = !read && probe.lastError().nativeErrorCode() != QLatin1String(kSqliteNotADatabase)
        ? errorText(probe.lastError())
        : notALexiconMessage();
    probe = QSqlQuery();
    m_database.close();
    return false;
}

bool LexiconGateway::setUpSession(
    const QString &statement, const QString &query, bool backslashEscapes(const QString &))
{
    QSqlQuery session(m_database);
    const bool ok = (statement.isEmpty() || session.exec(statement)) && session.exec(query) && session.next();
    if (ok) {
        m_quoting.backslashEscapes = backslashEscapes(session.value(0).toString());
        return true;
    }
    m_connectionError = errorText(session.lastError());
    session = QSqlQuery();
    m_database.close();
    return false;
}

bool LexiconGateway::setUpMySQLSession()
{
    // Values are bound; with backslashes read as plain characters a literal
    // in a statement cannot be ended early by one either. The other modes of
    // the server stay.
    m_quoting = SqlText::Quoting::mySQL(true);
    return setUpSession(QStringLiteral("SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), "
                                       "'NO_BACKSLASH_ESCAPES')"),
        QStringLiteral("SELECT @@SESSION.sql_mode"), [](const QString &modes) {
            return !modes.split(QLatin1Char(',')).contains(QLatin1String("NO_BACKSLASH_ESCAPES"), Qt::CaseInsensitive);
        });
}

bool LexiconGateway::setUpPostgreSQLSession()
{
    // Should a pooler in between have dropped the start-up setting, the
    // rewrites still read literals as this session does.
    m_quoting = SqlText::Quoting::postgreSQL();
    return setUpSession(QString(), QStringLiteral("SHOW standard_conforming_strings"),
        [](const QString &value) { return value.compare(QLatin1String("on"), Qt::CaseInsensitive) != 0; });
}

bool LexiconGateway::openServer(const QString &driver, const QString &options, const ConnectionSettings &settings)
{
    m_database = QSqlDatabase::addDatabase(driver, m_connectionPrefix + QString::number(++m_attempts));
    m_database.setConnectOptions(options);
    m_database.setDatabaseName(settings.name);
    m_database.setHostName(settings.host);
    // Port 0 leaves the client's own default in force.
    if (settings.port > 0)
        m_database.setPort(settings.port);
    // This form of open() keeps the password out of the connection object. An
    // empty password is passed as none, so the client's own credential file
    // (libpq's .pgpass) applies.
    if (!m_database.open(settings.user, settings.password)) {
        m_connectionError = errorText(m_database.lastError());
        return false;
    }
    return true;
}

void LexiconGateway::setError(const QString &message)
{
    m_error = true;
    m_errorMessage = message;
}

void LexiconGateway::clearError()
{
    m_error = false;
    m_errorMessage.clear();
}

std::optional<QSqlQuery> LexiconGateway::run(const QString &statement, const QVariantList &values)
{
    m_lastStatement = statement;
    if (!isConnected()) {
        setError(notConnectedMessage());
        return std::nullopt;
    }
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    bool ok;
    if (values.isEmpty()) {
        ok = query.exec(statement);
    } else {
        ok = query.prepare(statement);
        if (ok) {
            for (const QVariant &value : values)
                query.addBindValue(value);
            ok = query.exec();
        }
    }
    if (!ok) {
        setError(errorText(query.lastError()));
        return std::nullopt;
    }
    clearError();
    return query;
}

std::unique_ptr<RowSet> LexiconGateway::SQLSelect(const QString &query, bool prefixed, const QVariantList &values)
{
    const QString statement
        = prefixed && isQuendaType(m_databaseType) ? SqlText::serverTablePrefix(query, m_quoting) : query;
    std::optional<QSqlQuery> result = run(statement, values);
    if (!result) {
        showSelectError(statement);
        return nullptr;
    }
    auto rows = std::make_unique<RowSet>(std::move(*result));
    // A store that fails on a row after handing over the ones before it has
    // failed the query: the rows read are no answer.
    if (rows->readError().isValid()) {
        setError(errorText(rows->readError()));
        showSelectError(statement);
        return nullptr;
    }
    return rows;
}

void LexiconGateway::showSelectError(const QString &statement) const
{
    Prompter::instance().message(
        QStringLiteral("Error in SQLSelect: ") + m_errorMessage + QStringLiteral(": ") + statement);
}

void LexiconGateway::SQLExecute(const QString &statement, const QVariantList &values)
{
    // The lexicon server is never written; the error state stays as it was.
    if (isQuendaType(m_databaseType)) {
        m_lastStatement.clear();
        return;
    }
    run(rewritten(statement), values);
}

QString LexiconGateway::rewritten(const QString &statement) const
{
    QString result = statement;
    const bool mySQL = isMySQLType(m_databaseType);
    if (mySQL && !m_database.databaseName().isEmpty())
        result = SqlText::qualifyInserts(result, m_database.databaseName(), m_quoting);
    if (mySQL || isLocalType(m_databaseType))
        result = SqlText::booleansToDigits(result, m_quoting);
    return result;
}

bool LexiconGateway::Database2Boolean(const QString &text)
{
    return !(
        text.isEmpty() || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0"));
}

QString LexiconGateway::Boolean2DatabaseString(const QString &text) const
{
    const bool value = Database2Boolean(text);
    if (isMySQLType(m_databaseType))
        return value ? QStringLiteral("1") : QStringLiteral("0");
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString LexiconGateway::BooleanString(const QString &text)
{
    return Database2Boolean(text) ? QStringLiteral("true") : QStringLiteral("false");
}

QString LexiconGateway::SQLValue(const QString &query, const QVariantList &values)
{
    std::unique_ptr<RowSet> rows = SQLSelect(query, true, values);
    if (!rows)
        return QString();
    QString result;
    if (!rows->atEnd() && rows->fieldCount() > 0)
        result = rows->field(1);
    rows->close();
    return result;
}

std::unique_ptr<LexiconGateway::PreparedValue> LexiconGateway::prepareValue(const QString &query)
{
    const QString statement = isQuendaType(m_databaseType) ? SqlText::serverTablePrefix(query, m_quoting) : query;
    return std::unique_ptr<PreparedValue>(new PreparedValue(*this, statement));
}

LexiconGateway::PreparedValue::PreparedValue(LexiconGateway &gateway, const QString &statement)
    : m_gateway(gateway)
    , m_statement(statement)
{ }

LexiconGateway::PreparedValue::~PreparedValue()
{
    if (m_query)
        m_query->finish();
    if (m_reading)
        m_gateway.m_database.commit();
}

QString LexiconGateway::PreparedValue::value(const QVariantList &values)
{
    LexiconGateway &gateway = m_gateway;
    gateway.m_lastStatement = m_statement;
    const auto fail = [&](const QString &message) {
        gateway.setError(message);
        gateway.showSelectError(m_statement);
        return QString();
    };
    if (!gateway.isConnected())
        return fail(notConnectedMessage());
    if (!m_query) {
        // Not when a transaction of the caller is open: that one goes on.
        if (isLocalType(gateway.m_databaseType))
            m_reading = gateway.m_database.transaction();
        QSqlQuery query(gateway.m_database);
        query.setForwardOnly(true);
        if (!query.prepare(m_statement))
            return fail(errorText(query.lastError()));
        m_query = std::move(query);
    }
    for (int i = 0; i < values.size(); ++i)
        m_query->bindValue(i, values.at(i));
    if (!m_query->exec())
        return fail(errorText(m_query->lastError()));
    gateway.clearError();
    QString result;
    if (m_query->next() && m_query->record().count() > 0 && !m_query->isNull(0))
        result = m_query->value(0).toString();
    m_query->finish();
    return result;
}

std::unique_ptr<LexiconGateway::PreparedStatement> LexiconGateway::prepareStatement(const QString &statement)
{
    if (isQuendaType(m_databaseType))
        return nullptr;
    return std::unique_ptr<PreparedStatement>(new PreparedStatement(*this, rewritten(statement)));
}

LexiconGateway::PreparedStatement::PreparedStatement(LexiconGateway &gateway, const QString &statement)
    : m_gateway(gateway)
    , m_statement(statement)
{ }

LexiconGateway::PreparedStatement::~PreparedStatement() = default;

bool LexiconGateway::PreparedStatement::fail(const QString &message)
{
    m_gateway.setError(message);
    return false;
}

bool LexiconGateway::PreparedStatement::exec(const QVariantList &values)
{
    LexiconGateway &gateway = m_gateway;
    gateway.m_lastStatement = m_statement;
    if (!gateway.isConnected())
        return fail(notConnectedMessage());
    if (!m_query) {
        QSqlQuery query(gateway.m_database);
        if (!query.prepare(m_statement))
            return fail(errorText(query.lastError()));
        m_query = std::move(query);
    }
    // Savepoints cannot be prepared on PostgreSQL; they are sent as text.
    const bool guarded = isPostgreSQLType(gateway.m_databaseType);
    if (guarded) {
        if (!m_savepoint)
            m_savepoint.emplace(gateway.m_database);
        if (!m_savepoint->exec(QStringLiteral("SAVEPOINT orvik_row")))
            return fail(errorText(m_savepoint->lastError()));
    }
    for (int i = 0; i < values.size(); ++i)
        m_query->bindValue(i, values.at(i));
    if (!m_query->exec()) {
        const QString message = errorText(m_query->lastError());
        if (guarded)
            m_savepoint->exec(QStringLiteral("ROLLBACK TO SAVEPOINT orvik_row"));
        return fail(message);
    }
    if (guarded && !m_savepoint->exec(QStringLiteral("RELEASE SAVEPOINT orvik_row")))
        return fail(errorText(m_savepoint->lastError()));
    gateway.clearError();
    return true;
}

bool LexiconGateway::supportsHelper() const
{
    return isQuendaType(m_databaseType);
}

bool LexiconGateway::isReadOnly() const
{
    return isQuendaType(m_databaseType);
}

QString LexiconGateway::readOnlyMessage()
{
    return QStringLiteral("The lexicon server is only read: nothing was written.");
}

bool LexiconGateway::refuseIfReadOnly() const
{
    if (!isReadOnly())
        return false;
    Prompter::instance().message(readOnlyMessage());
    return true;
}

bool LexiconGateway::GaranteesUTF8() const
{
    return isQuendaType(m_databaseType) || isPostgreSQLType(m_databaseType);
}

bool LexiconGateway::beginTransaction()
{
    if (isQuendaType(m_databaseType))
        return true;
    if (!isConnected()) {
        setError(notConnectedMessage());
        return false;
    }
    if (!m_database.transaction()) {
        setError(errorText(m_database.lastError()));
        return false;
    }
    return true;
}

bool LexiconGateway::commitTransaction()
{
    if (isQuendaType(m_databaseType))
        return true;
    if (!isConnected() || !m_database.commit()) {
        setError(isConnected() ? errorText(m_database.lastError()) : notConnectedMessage());
        return false;
    }
    return true;
}

void LexiconGateway::rollbackTransaction()
{
    if (!isQuendaType(m_databaseType) && isConnected())
        m_database.rollback();
}
