#include "lexicon/StoreFailure.h"

#include <QLatin1String>

#include <algorithm>
#include <array>

namespace {
// SQLite's primary result codes for a file another connection holds
// (extended codes carry them in the low byte).
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;

// MySQL and MariaDB: a lock waited for beyond innodb_lock_wait_timeout or
// lock_wait_timeout.
constexpr int kMySQLLockWaitTimeout = 1205;
// The client's and the server's codes for a connection that is gone: server
// gone away, lost during a query, lost (extended), killed, the server
// shutting down, and an idle session ended by the server.
constexpr std::array kMySQLConnectionGone { 2006, 2013, 2055, 1927, 1053, 4031 };

// PostgreSQL's SQLSTATE of a lock not had within lock_timeout, and the
// classes of a connection that failed or that the server ended (shutting
// down, the session terminated).
const QLatin1String kPostgreSQLLockNotAvailable("55P03");
const QLatin1String kPostgreSQLConnectionException("08");
const QLatin1String kPostgreSQLOperatorIntervention("57P");

bool isSqliteBusy(const QString &code)
{
    bool number = false;
    const int value = code.toInt(&number) & 0xff;
    return number && (value == kSqliteBusy || value == kSqliteLocked);
}
} // namespace

StoreFailure StoreFailures::classify(StoreType type, const QSqlError &error, bool connectionOpen, bool outOfTime)
{
    const QString code = error.nativeErrorCode();
    switch (type) {
    case StoreType::Local:
        return isSqliteBusy(code) ? StoreFailure::Busy : StoreFailure::Statement;
    case StoreType::MySQL: {
        bool number = false;
        const int value = code.toInt(&number);
        if (number && value == kMySQLLockWaitTimeout)
            return StoreFailure::Busy;
        const bool gone = !connectionOpen
            || (number
                && std::find(kMySQLConnectionGone.begin(), kMySQLConnectionGone.end(), value)
                    != kMySQLConnectionGone.end());
        if (gone)
            return outOfTime ? StoreFailure::NoAnswer : StoreFailure::Lost;
        return StoreFailure::Statement;
    }
    case StoreType::PostgreSQL:
    case StoreType::Quenda:
        // A failure the server reported for the statement is the statement's,
        // even when the connection broke afterwards (a later rollback to its
        // savepoint failing); the connection classes are the server ending it.
        if (code == kPostgreSQLLockNotAvailable)
            return StoreFailure::Busy;
        if (!code.isEmpty() && !code.startsWith(kPostgreSQLConnectionException)
            && !code.startsWith(kPostgreSQLOperatorIntervention))
            return StoreFailure::Statement;
        if (!connectionOpen || !code.isEmpty())
            return outOfTime ? StoreFailure::NoAnswer : StoreFailure::Lost;
        return StoreFailure::Statement;
    case StoreType::Unknown:
        break;
    }
    return StoreFailure::Statement;
}
