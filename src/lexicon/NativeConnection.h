#pragma once

#include "lexicon/StoreType.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <optional>

// What the store's own client library knows about an open connection and the
// SQL driver does not pass on: its socket, whether the store still holds a
// transaction open, a failure the driver let through, and whether a local
// file is still the one at its path.
class NativeConnection
{
public:
    NativeConnection(const QSqlDatabase &database, StoreType type);

    // The connection's socket on a server; -1 for a local file or none.
    int socket() const;
    // Shuts the socket down: the server sees the connection end, and every
    // later call on it fails at once.
    void sever() const;
    // Whether the store still holds a transaction of this connection open
    // that a commit could store; none when the client cannot tell without
    // asking the server.
    std::optional<bool> transactionOpen() const;
    // A failure the client recorded for the last call, though the driver
    // reported success (a result that did not arrive whole); no error when
    // there is none.
    QSqlError unreportedError() const;
    // A local file that is no longer the file at its path: renamed, replaced
    // or deleted since it was opened.
    bool fileMoved() const;
    // The error with the store's own code where the driver left it out (the
    // local file's commit and rollback).
    QSqlError withStoreCode(const QSqlError &error) const;

private:
    void *handle(const char *typeName, const char *otherName = nullptr) const;
    struct pg_conn *postgreSQL() const;
    struct st_mysql *mySQL() const;

    QSqlDatabase m_database;
    StoreType m_type;
};
