#include "lexicon/LexiconGateway.h"

#include "lexicon/NativeConnection.h"
#include "lexicon/SocketDeadline.h"
#include "lexicon/SqlText.h"
#include "lexicon/StoreFailure.h"
#include "lexicon/StoreType.h"
#include "platform/Folders.h"
#include "platform/NilObjectException.h"
#include "platform/OutsideText.h"
#include "platform/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>

#include <libpq-fe.h>

#include <netinet/in.h>
#include <sys/un.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstring>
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

// The port libpq connects to: the settings' own, or libpq's default.
int postgreSQLPort(int port)
{
    if (port > 0)
        return port;
    int result = 0;
    if (PQconninfoOption *options = PQconndefaults()) {
        for (const PQconninfoOption *option = options; option->keyword; ++option) {
            if (qstrcmp(option->keyword, "port") == 0)
                result = QByteArray(option->val ? option->val : option->compiled).toInt();
        }
        PQconninfoFree(options);
    }
    return result;
}

// Whether a socket leads to the PostgreSQL server on the port: an address of
// that port, or a local socket, which the server names after its port.
SocketDeadline::PeerTest postgreSQLPeer(int port)
{
    return [port](const sockaddr *address, socklen_t length) {
        switch (address->sa_family) {
        case AF_INET:
            return length >= sizeof(sockaddr_in)
                && ntohs(reinterpret_cast<const sockaddr_in *>(address)->sin_port) == port;
        case AF_INET6:
            return length >= sizeof(sockaddr_in6)
                && ntohs(reinterpret_cast<const sockaddr_in6 *>(address)->sin6_port) == port;
        case AF_UNIX: {
            const std::size_t offset = offsetof(sockaddr_un, sun_path);
            if (length <= offset)
                return false;
            const char *path = reinterpret_cast<const sockaddr_un *>(address)->sun_path;
            return QByteArray(path, qsizetype(strnlen(path, length - offset)))
                .endsWith(".s.PGSQL." + QByteArray::number(port));
        }
        default:
            return false;
        }
    };
}
} // namespace

// One call to the store, watched: on PostgreSQL the socket is shut down when
// the server says nothing for the bound (MySQL's client has read and write
// time-outs of its own), and the call's time tells a time-out from a
// connection the server closed.
class LexiconGateway::Exchange
{
public:
    explicit Exchange(LexiconGateway &gateway)
        : m_gateway(gateway)
        , m_watched(gateway.m_deadline && gateway.m_deadline->isWatching())
    {
        m_clock.start();
        if (m_watched)
            gateway.m_deadline->arm(std::chrono::seconds(gateway.m_answerSeconds));
    }
    ~Exchange() { finish(); }
    Exchange(const Exchange &) = delete;
    Exchange &operator=(const Exchange &) = delete;

    // Ends the watch; true when the call ran out of time.
    bool finish()
    {
        if (m_finished)
            return m_outOfTime;
        m_finished = true;
        m_cut = m_watched && m_gateway.m_deadline->disarm();
        // A socket shut down just as the answer came is gone all the same.
        if (m_cut)
            m_gateway.m_lost = true;
        m_outOfTime = m_cut || m_clock.elapsed() >= m_gateway.m_answerSeconds * 1000;
        m_gateway.m_lastExchange.start();
        return m_outOfTime;
    }
    // After finish(): true when the deadline shut the socket down.
    bool cut() const { return m_cut; }

private:
    LexiconGateway &m_gateway;
    const bool m_watched;
    QElapsedTimer m_clock;
    bool m_finished = false;
    bool m_outOfTime = false;
    bool m_cut = false;
};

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
    return m_settings.has_value();
}

QString LexiconGateway::notConnectedMessage()
{
    return QStringLiteral("Not connected to the Database");
}

QString LexiconGateway::busyMessage()
{
    return QStringLiteral("The lexicon is in use by another program");
}

QString LexiconGateway::noAnswerMessage(int seconds)
{
    return QStringLiteral("The lexicon server did not answer within %1 seconds").arg(seconds);
}

QString LexiconGateway::unreachableMessage()
{
    return QStringLiteral("The lexicon server cannot be reached: ");
}

QString LexiconGateway::notALexiconMessage()
{
    return QStringLiteral("file is not a database");
}

QString LexiconGateway::fileMovedMessage()
{
    return QStringLiteral("The lexicon file was moved, replaced or deleted while the program had it open");
}

QString LexiconGateway::connectionLostMessage()
{
    return QStringLiteral("The connection to the lexicon server was lost");
}

QString LexiconGateway::outcomeUnknownMessage()
{
    return QStringLiteral("The lexicon's answer was lost after the change went out: it may have been stored");
}

QString LexiconGateway::fileUnreachableMessage()
{
    return QStringLiteral("The lexicon file cannot be opened: ");
}

QString LexiconGateway::lostReason(const QString &clientReason)
{
    return connectionLostMessage() + QStringLiteral(": ") + clientReason;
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
    // The prepared queries let go of the connection before it goes.
    for (PreparedValue *value : std::as_const(m_preparedValues))
        value->release();
    for (PreparedStatement *statement : std::as_const(m_preparedStatements))
        statement->release();
    if (m_database.isValid()) {
        const QString name = m_database.connectionName();
        // The client's last word to the server may wait to be sent too.
        if (m_deadline && m_deadline->hasSocket())
            m_deadline->arm(std::chrono::seconds(m_answerSeconds));
        m_database.close();
        if (m_deadline)
            m_deadline->disarm();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    if (m_deadline)
        m_deadline->setSocket(-1);
}

void LexiconGateway::close()
{
    m_settings.reset();
    m_session.clear();
    m_abandonedSessions.clear();
    m_lost = false;
    m_inTransaction = false;
    dropConnection();
    m_databaseType.clear();
    m_databaseReference.clear();
}

bool LexiconGateway::attempt(const ConnectionSettings &settings)
{
    if (!isKnownType(settings.type))
        return false;
    m_settings.reset();
    m_session.clear();
    m_abandonedSessions.clear();
    m_lost = false;
    m_inTransaction = false;
    if (!open(settings)) {
        setError(m_connectionError);
        return false;
    }
    clearError();
    m_settings = settings;
    m_databaseType = settings.type;
    m_databaseReference = isLocalType(settings.type) ? settings.name : settings.host;
    return true;
}

bool LexiconGateway::open(const ConnectionSettings &settings)
{
    dropConnection();
    m_connectionError.clear();
    m_answerSeconds = m_answerBound;
    bool connected = false;
    if (isLocalType(settings.type)) {
        connected = openLocal(settings);
    } else if (isMySQLType(settings.type)) {
        const QString driver = QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL")) ? QStringLiteral("QMYSQL")
                                                                                         : QStringLiteral("QMARIADB");
        const QString options = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;MYSQL_OPT_READ_TIMEOUT=%2;"
                                               "MYSQL_OPT_WRITE_TIMEOUT=%2")
                                    .arg(ConnectSeconds)
                                    .arg(m_answerSeconds);
        Exchange exchange(*this);
        connected = openedInTime(openServer(driver, options, settings) && setUpMySQLSession(), exchange);
    } else {
        // Standard strings are asked for when the session starts: the driver
        // picks its quoting of bound values when it opens, and a later SET
        // would leave it doubling every backslash.
        const QString options
            = QStringLiteral("connect_timeout=%1;options='-c standard_conforming_strings=on -c lock_timeout=%2'")
                  .arg(ConnectSeconds)
                  .arg(LockSeconds * 1000);
        // The driver sends statements of its own before open() returns, and
        // only then tells its socket: the deadline finds the socket itself.
        if (!m_deadline)
            m_deadline = std::make_unique<SocketDeadline>();
        m_deadline->expectSocket(postgreSQLPeer(postgreSQLPort(settings.port)));
        Exchange exchange(*this);
        connected = openedInTime(
            openServer(QStringLiteral("QPSQL"), options, settings) && setUpPostgreSQLSession(), exchange);
        if (connected)
            watchSocket();
        else
            m_deadline->setSocket(-1);
    }
    m_lastExchange.start();
    return connected;
}

bool LexiconGateway::openedInTime(bool connected, Exchange &exchange)
{
    const bool outOfTime = exchange.finish();
    if (connected && !exchange.cut())
        return true;
    if (connected)
        m_database.close();
    if (outOfTime)
        m_connectionError = noAnswerMessage(m_answerSeconds);
    return false;
}

void LexiconGateway::watchSocket()
{
    // libpq has no time-out for an answer: the deadline bounds each call.
    const QVariant handle = m_database.driver()->handle();
    if (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0)
        return;
    auto *connection = *static_cast<PGconn *const *>(handle.constData());
    if (connection)
        m_deadline->setSocket(PQsocket(connection));
}

bool LexiconGateway::reopen()
{
    if (!m_session.isEmpty())
        m_abandonedSessions.append(std::exchange(m_session, {}));
    if (open(*m_settings)) {
        m_lost = false;
        endAbandonedSessions();
        return true;
    }
    setError((isLocalType(m_databaseType) ? fileUnreachableMessage() : unreachableMessage()) + m_connectionError);
    m_unavailable = true;
    return false;
}

void LexiconGateway::endAbandonedSessions()
{
    // A session given up for a silent path may still hold its transaction
    // and its locks on the server. A user may end its own sessions.
    QString statement;
    switch (StoreTypes::fromName(m_databaseType)) {
    case StoreType::MySQL:
        statement = QStringLiteral("KILL ?");
        break;
    case StoreType::PostgreSQL:
    case StoreType::Quenda:
        statement = QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                   "WHERE pid = ? AND backend_start = CAST(? AS timestamp with time zone)");
        break;
    default:
        m_abandonedSessions.clear();
        return;
    }
    for (const QVariantList &session : std::as_const(m_abandonedSessions)) {
        // Connection ids start again with the server: an id of a server that
        // has restarted since names another session.
        if (isMySQLType(m_databaseType)
            && (session.size() < 2 || m_session.size() < 2
                || qAbs(session.value(1).toLongLong() - m_session.value(1).toLongLong()) > 2))
            continue;
        Exchange exchange(*this);
        QSqlQuery end(m_database);
        if (end.prepare(statement)) {
            end.addBindValue(session.value(0));
            if (!isMySQLType(m_databaseType))
                end.addBindValue(session.value(1));
            end.exec();
        }
    }
    m_abandonedSessions.clear();
}

bool LexiconGateway::ensureOpen()
{
    if (!m_settings) {
        setError(notConnectedMessage());
        return false;
    }
    if (isLocalType(m_databaseType)) {
        // Another program may have put another file at the path: what is
        // written to the one open would be lost with it.
        if (!m_lost && native().fileMoved()) {
            noteFileMoved();
            if (m_inTransaction)
                return false;
        }
    } else {
        if (!m_lost && !m_database.isOpen())
            m_lost = true;
        if (!m_lost && !m_inTransaction && m_lastExchange.isValid() && m_lastExchange.elapsed() >= IdleMilliseconds) {
            QSqlQuery probe(m_database);
            Exchange exchange(*this);
            if (!probe.exec(QStringLiteral("SELECT 1"))) {
                // Only a connection the server closed is opened again: a server
                // that let the question wait is not asked once more.
                const StoreFailure failure = setFailure(probe.lastError(), exchange);
                if (failure == StoreFailure::NoAnswer)
                    return false;
                if (failure != StoreFailure::Lost)
                    clearError();
            }
        }
    }
    if (!m_lost)
        return true;
    if (m_inTransaction) {
        // The transaction went with the connection: its statements fail.
        const QString reason = m_error ? m_errorMessage : notConnectedMessage();
        setError(reason);
        endTransaction(isLocalType(m_databaseType) ? reason : lostReason(reason));
        return false;
    }
    return reopen();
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
        // The rest of the row names the session.
        m_session.clear();
        for (int column = 1; column < session.record().count(); ++column)
            m_session.append(session.value(column));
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
    // A lock another client holds is waited for LockSeconds, not the server's
    // default (InnoDB's 50 seconds, a year for a table's metadata lock).
    const bool ready = setUpSession(
        QStringLiteral("SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), "
                       "'NO_BACKSLASH_ESCAPES'), SESSION innodb_lock_wait_timeout = %1, "
                       "SESSION lock_wait_timeout = %1")
            .arg(LockSeconds),
        QStringLiteral("SELECT @@SESSION.sql_mode, CONNECTION_ID(), UNIX_TIMESTAMP()"), [](const QString &modes) {
            return !modes.split(QLatin1Char(',')).contains(QLatin1String("NO_BACKSLASH_ESCAPES"), Qt::CaseInsensitive);
        });
    if (ready)
        noteServerStart();
    return ready;
}

void LexiconGateway::noteServerStart()
{
    // When the server started, to tell a session id of this server from one
    // of a server since restarted; unknown on a server that does not say.
    QSqlQuery uptime(m_database);
    const qlonglong now = m_session.value(1).toLongLong();
    if (uptime.exec(QStringLiteral("SHOW GLOBAL STATUS LIKE 'Uptime'")) && uptime.next())
        m_session[1] = now - uptime.value(1).toLongLong();
    else
        m_session.resize(1);
}

bool LexiconGateway::setUpPostgreSQLSession()
{
    // Should a pooler in between have dropped the start-up setting, the
    // rewrites still read literals as this session does.
    m_quoting = SqlText::Quoting::postgreSQL();
    return setUpSession(QString(),
        QStringLiteral("SELECT current_setting('standard_conforming_strings'), pg_backend_pid(), "
                       "(SELECT CAST(backend_start AS text) FROM pg_stat_activity WHERE pid = pg_backend_pid())"),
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
    m_unavailable = false;
    m_transactionEnded = false;
    m_transactionEndMessage.clear();
    m_outcomeUnknown = false;
}

StoreFailure LexiconGateway::setFailure(const QSqlError &error, Exchange &exchange)
{
    const bool outOfTime = exchange.finish();
    const StoreFailure failure = StoreFailures::classify(
        StoreTypes::fromName(m_databaseType), native().withStoreCode(error), m_database.isOpen(), outOfTime);
    applyFailure(failure, failure == StoreFailure::Lost ? errorText(error) : QString());
    if (failure == StoreFailure::Statement)
        m_errorMessage = errorText(error);
    return failure;
}

void LexiconGateway::applyFailure(StoreFailure failure, const QString &message)
{
    switch (failure) {
    case StoreFailure::Statement:
        setError(message);
        return;
    case StoreFailure::Busy:
        setError(busyMessage());
        break;
    case StoreFailure::NoAnswer:
        m_lost = true;
        setError(noAnswerMessage(m_answerSeconds));
        break;
    case StoreFailure::Lost:
        m_lost = true;
        setError(message);
        break;
    }
    m_unavailable = true;
}

void LexiconGateway::clearError()
{
    m_error = false;
    m_errorMessage.clear();
    m_unavailable = false;
    m_transactionEnded = false;
    m_transactionEndMessage.clear();
    m_outcomeUnknown = false;
}

NativeConnection LexiconGateway::native() const
{
    return NativeConnection(m_database, StoreTypes::fromName(m_databaseType));
}

void LexiconGateway::setFaultSeam(FaultSeam seam)
{
    m_faultSeam = std::move(seam);
    m_faultCalls = 0;
}

LexiconGateway::Fault LexiconGateway::askFaultSeam(int call, bool answered)
{
    if (!m_faultSeam)
        return Fault::None;
    return m_faultSeam({ call, answered, m_lastStatement });
}

std::optional<QSqlError> LexiconGateway::injectedBefore(Fault fault)
{
    const StoreType type = StoreTypes::fromName(m_databaseType);
    // Each as the store's client reports it, so that it is judged as the
    // store's own would be.
    switch (fault) {
    case Fault::Refused:
        return QSqlError(QString(), QStringLiteral("The store refused the statement (a test's fault)"),
            QSqlError::StatementError, QStringLiteral("1"));
    case Fault::Busy: {
        const QString code = type == StoreType::Local ? QStringLiteral("5")
            : type == StoreType::MySQL                ? QStringLiteral("1205")
                                                      : QStringLiteral("55P03");
        return QSqlError(
            QString(), QStringLiteral("The store is busy (a test's fault)"), QSqlError::StatementError, code);
    }
    case Fault::EndsTransaction: {
        // The store's own rollback of everything the transaction wrote.
        if (m_inTransaction) {
            QSqlQuery rollback(m_database);
            rollback.exec(QStringLiteral("ROLLBACK"));
        }
        const QString code = type == StoreType::Local ? QStringLiteral("13")
            : type == StoreType::MySQL                ? QStringLiteral("1213")
                                                      : QStringLiteral("40P01");
        return QSqlError(QString(), QStringLiteral("The store rolled the transaction back (a test's fault)"),
            QSqlError::StatementError, code);
    }
    case Fault::Lost:
        // Nothing reaches the store: the call fails as on a connection the
        // server closed.
        native().sever();
        return std::nullopt;
    case Fault::None:
    case Fault::AnswerLost:
    case Fault::ConnectionDropped:
        break;
    }
    return std::nullopt;
}

template<typename Call>
bool LexiconGateway::call(bool repeatable, Call &&once)
{
    if (!ensureOpen())
        return false;
    const int step = ++m_faultCalls;
    Fault fault = askFaultSeam(step, false);
    for (bool again = repeatable;; again = false) {
        Exchange exchange(*this);
        m_savepointFailure = QSqlError();
        std::optional<QSqlError> error = injectedBefore(fault);
        if (!error)
            error = once();
        StoreFailure failure = StoreFailure::Statement;
        if (error) {
            failure = setFailure(*error, exchange);
            // SQLite refuses to write to a file moved since it was opened.
            if (failure == StoreFailure::Statement && native().fileMoved()) {
                noteFileMoved();
                return false;
            }
        } else if (const Fault after = fault == Fault::None ? askFaultSeam(step, true) : Fault::None;
                   after == Fault::AnswerLost || after == Fault::ConnectionDropped) {
            // The store did it; its answer does not arrive.
            native().sever();
            exchange.finish();
            failure = after == Fault::AnswerLost ? StoreFailure::NoAnswer : StoreFailure::Lost;
            applyFailure(failure, QStringLiteral("server closed the connection (a test's fault)"));
        } else if (!repeatable && !m_inTransaction && native().fileMoved()) {
            // Written to a local file that another program put aside while
            // the write ran: the lexicon now at the path may not hold it.
            noteFileMoved();
            m_outcomeUnknown = true;
            return false;
        } else {
            clearError();
            return true;
        }
        fault = Fault::None;
        // A write that went out and whose answer was lost may have been done.
        // In a transaction it was not: the transaction goes with the
        // connection, and the server ends the session once the gateway opens
        // a new one.
        const bool answerLost = failure == StoreFailure::NoAnswer || failure == StoreFailure::Lost;
        if (m_inTransaction)
            noteTransactionEnd(failure, error.value_or(QSqlError()), exchange);
        else
            m_outcomeUnknown = !repeatable && answerLost;
        // The call found the connection gone. Outside a transaction it is
        // opened again at once: the message then says whether the server can
        // be reached, and a call that may run twice runs once more. One that
        // may not (a write the server may have done before the connection
        // went) fails.
        if (failure != StoreFailure::Lost || m_inTransaction)
            return false;
        const QString lost = m_errorMessage;
        const bool unknown = m_outcomeUnknown;
        const bool reopened = reopen();
        if (reopened && again)
            continue;
        if (reopened) {
            setError(lost);
            m_unavailable = true;
        }
        m_outcomeUnknown = unknown;
        return false;
    }
}

void LexiconGateway::noteTransactionEnd(StoreFailure failure, const QSqlError &error, Exchange &exchange)
{
    if (failure == StoreFailure::NoAnswer || failure == StoreFailure::Lost) {
        endTransaction(
            failure == StoreFailure::NoAnswer ? noAnswerMessage(m_answerSeconds) : lostReason(m_errorMessage));
        return;
    }
    if (m_savepointFailure.isValid()) {
        // The row failed on its own, and then the transaction could not go
        // on: the row keeps its own reason, the rows before it this one.
        const QString own = m_errorMessage;
        const StoreFailure undone = setFailure(m_savepointFailure, exchange);
        const QString reason = undone == StoreFailure::Lost ? lostReason(m_errorMessage)
            : undone == StoreFailure::NoAnswer              ? noAnswerMessage(m_answerSeconds)
                                                            : m_errorMessage;
        setError(own);
        endTransaction(reason);
        return;
    }
    std::optional<bool> open = native().transactionOpen();
    if (!open && StoreTypes::fromName(m_databaseType) == StoreType::MySQL) {
        // The server says whether the failure rolled the transaction back (a
        // deadlock does); a server that cannot tell has it in the error's code.
        Exchange question(*this);
        QSqlQuery probe(m_database);
        if (probe.exec(QStringLiteral("SELECT @@in_transaction")) && probe.next())
            open = probe.value(0).toInt() != 0;
        else
            open = error.nativeErrorCode() != QLatin1String("1213");
    }
    if (!open.value_or(true))
        endTransaction(m_errorMessage);
}

void LexiconGateway::noteFileMoved()
{
    m_lost = true;
    setError(fileMovedMessage());
    m_unavailable = true;
    if (m_inTransaction)
        endTransaction(fileMovedMessage());
}

void LexiconGateway::endTransaction(const QString &reason)
{
    m_transactionEnded = true;
    m_transactionEndMessage = reason;
    m_unavailable = true;
}

bool LexiconGateway::run(const QString &statement, const QVariantList &values, std::unique_ptr<RowSet> *rows)
{
    m_lastStatement = statement;
    // A query may run twice; a write may not.
    return call(rows != nullptr, [&]() -> std::optional<QSqlError> {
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
        if (!ok)
            return query.lastError();
        if (rows) {
            // A MySQL result cut off on its way comes back as a statement
            // without rows; the client kept why.
            if (const QSqlError cut = native().unreportedError(); !query.isSelect() && cut.isValid())
                return cut;
            SocketDeadline *deadline = m_deadline.get();
            *rows = std::make_unique<RowSet>(std::move(query),
                deadline ? std::function<void()>([deadline] { deadline->progress(); }) : std::function<void()>());
            // A store that fails on a row after handing over the ones before
            // it has failed the query: the rows read are no answer.
            if (const QSqlError error = (*rows)->readError(); error.isValid()) {
                rows->reset();
                return error;
            }
        }
        return std::nullopt;
    });
}

std::unique_ptr<RowSet> LexiconGateway::SQLSelect(const QString &query, bool prefixed, const QVariantList &values)
{
    const QString statement
        = prefixed && isQuendaType(m_databaseType) ? SqlText::serverTablePrefix(query, m_quoting) : query;
    std::unique_ptr<RowSet> rows;
    if (!run(statement, values, &rows)) {
        showSelectError(statement);
        return nullptr;
    }
    return rows;
}

std::unique_ptr<RowSet> LexiconGateway::quietSelect(const QString &query, const QVariantList &values)
{
    const QString statement = isQuendaType(m_databaseType) ? SqlText::serverTablePrefix(query, m_quoting) : query;
    std::unique_ptr<RowSet> rows;
    run(statement, values, &rows);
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
    run(rewritten(statement), values, nullptr);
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
{
    gateway.m_preparedValues.append(this);
}

LexiconGateway::PreparedValue::~PreparedValue()
{
    release();
    m_gateway.m_preparedValues.removeOne(this);
}

void LexiconGateway::PreparedValue::release()
{
    if (m_query) {
        // What is left of its rows is read and dropped, and the server is
        // asked to forget the query: both wait for the server.
        Exchange exchange(m_gateway);
        m_query->finish();
        m_query.reset();
    }
    if (std::exchange(m_reading, false))
        m_gateway.m_database.commit();
}

QString LexiconGateway::PreparedValue::value(const QVariantList &values)
{
    LexiconGateway &gateway = m_gateway;
    gateway.m_lastStatement = m_statement;
    QString result;
    const bool answered = gateway.call(true, [&]() -> std::optional<QSqlError> {
        if (!m_query) {
            // Not when a transaction of the caller is open: that one goes on.
            if (isLocalType(gateway.m_databaseType))
                m_reading = gateway.m_database.transaction();
            QSqlQuery query(gateway.m_database);
            query.setForwardOnly(true);
            if (!query.prepare(m_statement))
                return query.lastError();
            m_query = std::move(query);
        }
        for (int i = 0; i < values.size(); ++i)
            m_query->bindValue(i, values.at(i));
        if (!m_query->exec())
            return m_query->lastError();
        result.clear();
        if (m_query->next() && m_query->record().count() > 0 && !m_query->isNull(0))
            result = m_query->value(0).toString();
        // Whatever the driver reads of the other rows here, it reads within
        // the exchange.
        m_query->finish();
        return std::nullopt;
    });
    if (!answered) {
        gateway.showSelectError(m_statement);
        return QString();
    }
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
{
    gateway.m_preparedStatements.append(this);
}

LexiconGateway::PreparedStatement::~PreparedStatement()
{
    release();
    m_gateway.m_preparedStatements.removeOne(this);
}

void LexiconGateway::PreparedStatement::release()
{
    if (!m_query && !m_savepoint)
        return;
    // Freeing the prepared statement waits for the server's answer.
    Exchange exchange(m_gateway);
    m_query.reset();
    m_savepoint.reset();
}

bool LexiconGateway::PreparedStatement::exec(const QVariantList &values)
{
    LexiconGateway &gateway = m_gateway;
    gateway.m_lastStatement = m_statement;
    return gateway.call(false, [&]() -> std::optional<QSqlError> {
        if (!m_query) {
            QSqlQuery query(gateway.m_database);
            if (!query.prepare(m_statement))
                return query.lastError();
            m_query = std::move(query);
        }
        // Savepoints cannot be prepared on PostgreSQL; they are sent as text.
        const bool guarded = isPostgreSQLType(gateway.m_databaseType);
        if (guarded) {
            if (!m_savepoint)
                m_savepoint.emplace(gateway.m_database);
            if (!m_savepoint->exec(QStringLiteral("SAVEPOINT orvik_row")))
                return m_savepoint->lastError();
        }
        for (int i = 0; i < values.size(); ++i)
            m_query->bindValue(i, values.at(i));
        if (!m_query->exec()) {
            const QSqlError error = m_query->lastError();
            if (guarded && !m_savepoint->exec(QStringLiteral("ROLLBACK TO SAVEPOINT orvik_row")))
                gateway.m_savepointFailure = m_savepoint->lastError();
            return error;
        }
        if (guarded && !m_savepoint->exec(QStringLiteral("RELEASE SAVEPOINT orvik_row")))
            return m_savepoint->lastError();
        return std::nullopt;
    });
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
    m_lastStatement = QStringLiteral("BEGIN");
    // Nothing was done yet: beginning may be tried twice.
    const bool begun = call(true, [this]() -> std::optional<QSqlError> {
        if (m_database.transaction())
            return std::nullopt;
        return m_database.lastError();
    });
    m_inTransaction = begun;
    return begun;
}

bool LexiconGateway::commitTransaction()
{
    if (isQuendaType(m_databaseType))
        return true;
    if (!m_inTransaction) {
        setError(QStringLiteral("No transaction is open"));
        return false;
    }
    m_lastStatement = QStringLiteral("COMMIT");
    if (!ensureOpen()) {
        // The transaction went with the connection, or with the file.
        m_inTransaction = false;
        rollbackOnStore();
        return false;
    }
    const int step = ++m_faultCalls;
    const Fault fault = askFaultSeam(step, false);
    Exchange exchange(*this);
    std::optional<QSqlError> error = injectedBefore(fault);
    if (!error && !m_database.commit())
        error = m_database.lastError();
    m_inTransaction = false;
    StoreFailure failure = StoreFailure::Statement;
    if (error) {
        failure = setFailure(*error, exchange);
    } else if (const Fault after = fault == Fault::None ? askFaultSeam(step, true) : Fault::None;
               after == Fault::AnswerLost || after == Fault::ConnectionDropped) {
        native().sever();
        exchange.finish();
        failure = after == Fault::AnswerLost ? StoreFailure::NoAnswer : StoreFailure::Lost;
        applyFailure(failure, QStringLiteral("server closed the connection (a test's fault)"));
    } else {
        exchange.finish();
        if (native().fileMoved()) {
            // Committed to a file that is no longer the lexicon.
            noteFileMoved();
            return false;
        }
        clearError();
        return true;
    }
    if (failure == StoreFailure::NoAnswer || failure == StoreFailure::Lost) {
        // The commit went out: the store may have done it.
        m_outcomeUnknown = true;
        return false;
    }
    // A store may keep the transaction open after a failed commit (a busy
    // file does): nothing of it may stay open for the next action to write on.
    rollbackOnStore();
    return false;
}

void LexiconGateway::rollbackTransaction()
{
    const bool inTransaction = std::exchange(m_inTransaction, false);
    if (isQuendaType(m_databaseType) || !inTransaction)
        return;
    rollbackOnStore();
}

void LexiconGateway::rollbackOnStore()
{
    // A local file moved away is still open, and its journal lies beside
    // the file now at the path: whoever opens that one next would roll the
    // journal into it.
    if ((m_lost && !isLocalType(m_databaseType)) || !m_database.isOpen())
        return;
    Exchange exchange(*this);
    // Also after a failure that ended the transaction: the store says
    // whether one is left, not the gateway.
    if (m_database.rollback() || !native().transactionOpen().value_or(true))
        return;
    // Given up, the connection takes the transaction with it; the next call
    // opens it again.
    dropConnection();
    m_lost = true;
}
