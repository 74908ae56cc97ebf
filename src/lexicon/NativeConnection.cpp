/*
 * Reaches past Qt's SQL driver to the client library's own connection handle and asks that library
 * directly. handle() fetches the pointer and checks its type; the other methods pick by m_type
 * which library to ask. Where no handle can be had they fall back to a neutral answer, such as -1
 * or an empty error, so no method needs an open connection.
 */
#include "lexicon/NativeConnection.h"

#include <QSqlDriver>
#include <QVariant>

#include <libpq-fe.h>
#include <mysql.h>
#include <sqlite3.h>

#include <sys/socket.h>

NativeConnection::NativeConnection(const QSqlDatabase &database, StoreType type)
    : m_database(database)
    , m_type(type)
{ }

void *NativeConnection::handle(const char *typeName, const char *otherName) const
{
    if (!m_database.isValid() || !m_database.driver())
        return nullptr;
    // The variant holds the library's pointer itself, so constData() is the address of a pointer.
    // The type name is compared first, because reading a variant of another type this way would
    // yield a meaningless address.
    const QVariant value = m_database.driver()->handle();
    if (!value.isValid()
        || (qstrcmp(value.typeName(), typeName) != 0 && (!otherName || qstrcmp(value.typeName(), otherName) != 0)))
        return nullptr;
    return *static_cast<void *const *>(value.constData());
}

PGconn *NativeConnection::postgreSQL() const
{
    // Qt names a handle's type by its typedef or by the structure behind it.
    return static_cast<PGconn *>(handle("PGconn*", "pg_conn*"));
}

MYSQL *NativeConnection::mySQL() const
{
    return static_cast<MYSQL *>(handle("MYSQL*", "st_mysql*"));
}

int NativeConnection::socket() const
{
    switch (m_type) {
    case StoreType::PostgreSQL:
    case StoreType::Quenda:
        if (auto *connection = postgreSQL())
            return PQsocket(connection);
        return -1;
    case StoreType::MySQL:
        if (auto *connection = mySQL())
            return int(mysql_get_socket(connection));
        return -1;
    case StoreType::Local:
    case StoreType::Unknown:
        break;
    }
    return -1;
}

void NativeConnection::sever() const
{
    // PQsocket() also gives -1 when there is no open connection. The shutdown ends the traffic but
    // leaves the descriptor open: the client library still owns it and closes it.
    const int descriptor = socket();
    if (descriptor >= 0)
        ::shutdown(descriptor, SHUT_RDWR);
}

std::optional<bool> NativeConnection::transactionOpen() const
{
    switch (m_type) {
    case StoreType::Local:
        // SQLite leaves autocommit mode at a begin and returns to it at commit or rollback, so 0
        // means that a transaction is open.
        if (auto *connection = static_cast<sqlite3 *>(handle("sqlite3*")))
            return sqlite3_get_autocommit(connection) == 0;
        return false;
    case StoreType::PostgreSQL:
    case StoreType::Quenda:
        if (auto *connection = postgreSQL()) {
            // A transaction that failed is still open, but a commit of it
            // stores nothing.
            const PGTransactionStatusType status = PQtransactionStatus(connection);
            // A failed transaction has the status PQTRANS_INERROR and so answers false here, just
            // as an idle connection does.
            return status == PQTRANS_INTRANS || status == PQTRANS_ACTIVE;
        }
        return false;
    case StoreType::MySQL:
    case StoreType::Unknown:
        break;
    }
    return std::nullopt;
}

QSqlError NativeConnection::unreportedError() const
{
    if (m_type != StoreType::MySQL)
        return QSqlError();
    // mysql_errno() speaks of the most recent call on the connection, so this has to be asked
    // before another statement runs.
    auto *connection = mySQL();
    if (!connection || mysql_errno(connection) == 0)
        return QSqlError();
    return QSqlError(QStringLiteral("QMYSQL: Unable to store result"), QString::fromUtf8(mysql_error(connection)),
        QSqlError::StatementError, QString::number(mysql_errno(connection)));
}

bool NativeConnection::fileMoved() const
{
    if (m_type != StoreType::Local)
        return false;
    auto *connection = static_cast<sqlite3 *>(handle("sqlite3*"));
    if (!connection)
        return false;
    // If the file control itself fails, the answer is false: only a definite report counts as
    // moved.
    int moved = 0;
    return sqlite3_file_control(connection, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

QSqlError NativeConnection::withStoreCode(const QSqlError &error) const
{
    // An error that already carries a code is passed on as it is. Otherwise SQLite's latest code
    // is taken, so call this before anything else runs on the connection. The extended code keeps
    // the detail: 517 is a busy snapshot, and its low byte 5 is plain busy.
    if (m_type != StoreType::Local || !error.nativeErrorCode().isEmpty())
        return error;
    auto *connection = static_cast<sqlite3 *>(handle("sqlite3*"));
    if (!connection || sqlite3_errcode(connection) == SQLITE_OK)
        return error;
    return QSqlError(
        error.driverText(), error.databaseText(), error.type(), QString::number(sqlite3_extended_errcode(connection)));
}
