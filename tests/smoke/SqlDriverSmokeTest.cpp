/*
 * Checks the Qt SQL drivers directly, without the lexicon code. Each round-trip test opens a
 * Connection to its database and hands it to roundTrip(), which writes a hostile text through a
 * bound value and finds it again by the same text. The server tests first ask for coordinates and
 * pass them to openServer(). The last test checks that the lexicon server's role is refused when
 * it tries to create a table.
 */
#include "support/TestServers.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace {
// A text that breaks statements built by pasting values together.
const QString kHostile = QStringLiteral("O'Br\\' OR 1=1 -- é ß \\");

class Connection
{
public:
    // Qt keeps connections in a registry by name, and adding a name twice replaces the earlier
    // connection. A fresh UUID keeps them apart.
    explicit Connection(const QString &driver)
        : m_name(QUuid::createUuid().toString())
    {
        m_db = QSqlDatabase::addDatabase(driver, m_name);
    }
    ~Connection()
    {
        m_db.close();
        // removeDatabase() wants no QSqlDatabase left that uses the connection, so the member
        // gives up its handle first. Queries in the tests are declared after the Connection and so
        // are gone by now.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase &db() { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
};

void roundTrip(QSqlDatabase &db)
{
    QSqlQuery query(db);
    // Clears a table that an interrupted run may have left on a server.
    ASSERT_TRUE(query.exec(QStringLiteral("DROP TABLE IF EXISTS smoke"))) << query.lastError().text().toStdString();
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE smoke (id INTEGER, gloss VARCHAR(200))")))
        << query.lastError().text().toStdString();
    ASSERT_TRUE(query.prepare(QStringLiteral("INSERT INTO smoke (id, gloss) VALUES (?, ?)")));
    query.addBindValue(1);
    query.addBindValue(kHostile);
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();

    ASSERT_TRUE(query.prepare(QStringLiteral("SELECT gloss FROM smoke WHERE gloss = ?")));
    // The text is bound in the condition as well, so the row is found only if the stored and the
    // sent text agree.
    query.addBindValue(kHostile);
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), kHostile);
    EXPECT_FALSE(query.next());
    EXPECT_TRUE(query.exec(QStringLiteral("DROP TABLE smoke")));
}

void openServer(QSqlDatabase &db, const ServerCoordinates &server)
{
    db.setHostName(server.host);
    db.setPort(server.port);
    db.setDatabaseName(server.database);
    db.setUserName(server.user);
    db.setPassword(server.password);
    ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
}
} // namespace

TEST(SqlDriverSmoke, DriversArePresent)
{
    const QStringList drivers = QSqlDatabase::drivers();
    for (const char *name : { "QSQLITE", "QPSQL", "QMYSQL" })
        EXPECT_TRUE(drivers.contains(QLatin1String(name))) << name;
}

TEST(SqlDriverSmoke, SqliteFileRoundTripsBoundValues)
{
    // Declared before the connection, so the database file is closed before its folder is removed.
    QTemporaryDir dir;
    Connection connection(QStringLiteral("QSQLITE"));
    connection.db().setDatabaseName(dir.filePath(QStringLiteral("smoke.rsd")));
    ASSERT_TRUE(connection.db().open());
    roundTrip(connection.db());
}

TEST(SqlDriverSmoke, PostgresRoundTripsBoundValues)
{
    const auto server = TestServers::postgres();
    ORVIK_REQUIRE_SERVER(server, "PostgreSQL");
    Connection connection(QStringLiteral("QPSQL"));
    openServer(connection.db(), *server);
    roundTrip(connection.db());
}

TEST(SqlDriverSmoke, MariadbRoundTripsBoundValues)
{
    const auto server = TestServers::mariadb();
    ORVIK_REQUIRE_SERVER(server, "MariaDB");
    Connection connection(QStringLiteral("QMYSQL"));
    connection.db().setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=5"));
    openServer(connection.db(), *server);
    // Sets the character set of the session, as the hostile text holds letters outside ASCII.
    QSqlQuery(connection.db()).exec(QStringLiteral("SET NAMES utf8mb4"));
    roundTrip(connection.db());
}

TEST(SqlDriverSmoke, LexiconServerRoleMayOnlyRead)
{
    const auto server = TestServers::lexiconServer();
    ORVIK_REQUIRE_SERVER(server, "The lexicon-server stand-in");
    Connection connection(QStringLiteral("QPSQL"));
    openServer(connection.db(), *server);
    QSqlQuery query(connection.db());
    EXPECT_FALSE(query.exec(QStringLiteral("CREATE TABLE smoke_write (id INTEGER)")));
}
