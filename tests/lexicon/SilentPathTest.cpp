// The lexicon on a server whose path goes silent or slow: every call that
// can reach the server, the opening and the clean-up included, ends once the
// server said nothing for the bound on silence, and a result that keeps
// arriving is read whole however long it takes. The path is a relay of the
// test's own in front of the servers of the failing-server tests.

#include "FaultServers.h"
#include "FreshStore.h"

#include "lexicon/LexiconGateway.h"
#include "platform/windows/RecordingPrompter.h"
#include "support/TcpRelay.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <thread>

using namespace LexiconTestSupport;

namespace {
constexpr int kBoundSeconds = 2;
// What an action that ends within the bound may take beyond it: opening a
// connection, the sanitizers.
constexpr qint64 kWithinBound = (kBoundSeconds + 2) * 1000;
// A client that waits without end is let go after this, so that it fails
// the test instead of stopping the suite.
constexpr auto kLongestSilence = std::chrono::seconds(20);

// How a store's client talks: its message for a query sent as text, and the
// one that frees a prepared statement.
struct ClientMessages
{
    TcpRelay::Protocol protocol;
    char query;
    char release;
    QByteArray releaseBeginning;
};

// Where the PostgreSQL server of the pair takes local connections.
QString localSocketFolder()
{
    return qEnvironmentVariable("ORVIK_TEST_SERVERS_DIR") + QStringLiteral("/pg/sockets");
}

ClientMessages clientMessages(Store store)
{
    if (store == Store::PostgreSQL)
        return { TcpRelay::Protocol::PostgreSQL, 'Q', 'Q', QByteArrayLiteral("DEALLOCATE") };
    return { TcpRelay::Protocol::MySQL, 0x03, 0x19, {} };
}

class SilentPathFixture
{
protected:
    // A fresh store of the failing-server pair, a relay in front of it and
    // settings that lead through the relay; the gateway's bound is short.
    void setUp(Store store)
    {
        ORVIK_REQUIRE_SERVER(FaultServers::use(), "The servers of the failing-server tests");
        m_store = std::make_unique<FreshStore>(store, QString());
        ASSERT_TRUE(m_store->error().isEmpty()) << m_store->error().toStdString();
        const ServerCoordinates server = *FreshStore::server(store);
        m_relay.emplace(clientMessages(store).protocol, server.host, server.port, kLongestSilence);
        ASSERT_NE(m_relay->port(), 0);
        m_settings = m_store->settings();
        m_settings.host = QStringLiteral("127.0.0.1");
        m_settings.port = m_relay->port();
        m_gateway.setAnswerSeconds(kBoundSeconds);
    }

    QString messages() const { return m_prompter.messages().join(QLatin1Char('\n')); }

    RecordingPrompter m_prompter;
    std::unique_ptr<FreshStore> m_store;
    std::optional<TcpRelay> m_relay;
    ConnectionSettings m_settings;
    LexiconGateway m_gateway;
};

class SilentPath
    : public SilentPathFixture
    , public testing::TestWithParam<Store>
{
protected:
    void SetUp() override { setUp(GetParam()); }
};

// How the rows of a long result come: the relay passes the server's bytes
// slowly, or the server pauses before each row on a local socket (where the
// kernel does not tell when data came).
struct LongResult
{
    const char *name;
    Store store;
    bool localSocket;
};

void PrintTo(const LongResult &value, std::ostream *out)
{
    *out << value.name;
}

class LongResults
    : public SilentPathFixture
    , public testing::TestWithParam<LongResult>
{
protected:
    void SetUp() override { setUp(GetParam().store); }
};
} // namespace

TEST_P(LongResults, AResultThatKeepsArrivingIsReadWhole)
{
    QString statement;
    int rows = 0;
    if (GetParam().localSocket) {
        m_settings.host = localSocketFolder();
        m_settings.port = FreshStore::server(Store::PostgreSQL)->port;
        // Rows larger than the server's send buffer go out as they are made;
        // the pause depends on the row, so it is taken before each.
        statement = QStringLiteral("select g, repeat('x', 9000) from generate_series(1, 8) g "
                                   "where exists (select from pg_sleep(0.4 + 0 * g))");
        rows = 8;
    } else {
        m_relay->throttle(100 * 1024);
        statement = QStringLiteral("with recursive g(n) as (select 1 union all select n + 1 from g where n < 300) "
                                   "select n, repeat('x', 1000) from g");
        rows = 300;
    }
    ASSERT_TRUE(m_gateway.attempt(m_settings)) << m_gateway.connectionErrorMessage().toStdString();
    QElapsedTimer clock;
    clock.start();
    const std::unique_ptr<RowSet> result = m_gateway.SQLSelect(statement, false);
    ASSERT_NE(result, nullptr) << messages().toStdString();
    // The rows came for longer than the bound.
    EXPECT_GT(clock.elapsed(), kBoundSeconds * 1000);
    EXPECT_EQ(result->rowCount(), rows);
    EXPECT_TRUE(m_prompter.messages().isEmpty()) << messages().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paths, LongResults,
    testing::Values(LongResult { "MySQLThrottled", Store::MySQL, false },
        LongResult { "PostgreSQLThrottled", Store::PostgreSQL, false },
        LongResult { "PostgreSQLLocalSocket", Store::PostgreSQL, true }),
    [](const testing::TestParamInfo<LongResult> &info) { return std::string(info.param.name); });

TEST_P(SilentPath, APathSilentRightAfterLogInEndsWithinTheBound)
{
    const char query = clientMessages(GetParam()).query;
    // The first query after the log-in is the client's own, inside the opening.
    m_relay->silenceAt(query);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(m_gateway.attempt(m_settings));
    EXPECT_LT(clock.elapsed(), kWithinBound);
    EXPECT_TRUE(m_relay->isSilent());
    EXPECT_EQ(m_gateway.connectionErrorMessage(), LexiconGateway::noAnswerMessage(kBoundSeconds));

    // Connected, then the connection is lost, and the path is silent at the
    // opening of the next one.
    m_relay->resume();
    ASSERT_TRUE(m_gateway.attempt(m_settings)) << m_gateway.connectionErrorMessage().toStdString();
    m_relay->cutAll();
    m_relay->silenceAt(query);
    m_prompter.clear();
    clock.restart();
    EXPECT_EQ(m_gateway.SQLSelect(QStringLiteral("select 1"), false), nullptr);
    EXPECT_LT(clock.elapsed(), kWithinBound);
    EXPECT_TRUE(m_relay->isSilent());
    EXPECT_EQ(m_prompter.messages(),
        QStringList { QStringLiteral("Error in SQLSelect: ") + LexiconGateway::unreachableMessage()
            + LexiconGateway::noAnswerMessage(kBoundSeconds) + QStringLiteral(": select 1") });

    m_relay->resume();
    m_prompter.clear();
    EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("select 2")), QStringLiteral("2"));
    EXPECT_TRUE(m_prompter.messages().isEmpty()) << messages().toStdString();
}

// Save Changes frees its prepared statement after the commit.
TEST_P(SilentPath, FreeingAPreparedStatementOnASilentPathEndsWithinTheBound)
{
    ASSERT_TRUE(m_store->insertSign(
        1, QStringLiteral("HAUS"), QString(), QString(), QStringLiteral("old"), false, false, false))
        << m_store->direct().error().toStdString();
    ASSERT_TRUE(m_gateway.attempt(m_settings)) << m_gateway.connectionErrorMessage().toStdString();
    const ClientMessages client = clientMessages(GetParam());
    QElapsedTimer clock;
    {
        ASSERT_TRUE(m_gateway.beginTransaction());
        const std::unique_ptr<LexiconGateway::PreparedStatement> update
            = m_gateway.prepareStatement(QStringLiteral("update sign set mouthing=? where signID=?"));
        ASSERT_TRUE(update->exec({ QStringLiteral("new"), 1 })) << m_gateway.DatabaseErrorMessage().toStdString();
        ASSERT_TRUE(m_gateway.commitTransaction()) << m_gateway.DatabaseErrorMessage().toStdString();
        m_relay->silenceAt(client.release, 1, client.releaseBeginning);
        clock.start();
    }
    EXPECT_LT(clock.elapsed(), kWithinBound);
    // MySQL's client does not wait for an answer to the freeing: it may still
    // be on its way to the relay.
    QElapsedTimer waited;
    waited.start();
    while (!m_relay->isSilent() && waited.elapsed() < kWithinBound)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(m_relay->isSilent());
    EXPECT_EQ(
        m_store->direct().value(QStringLiteral("select mouthing from sign where signID = 1")), QStringLiteral("new"));

    m_relay->resume();
    EXPECT_EQ(
        m_gateway.SQLValue(QStringLiteral("select mouthing from sign where signID = ?"), { 1 }), QStringLiteral("new"));
    EXPECT_TRUE(m_prompter.messages().isEmpty()) << messages().toStdString();
}

// A prepared value reads its first row; the rest is dropped when it is freed,
// and on PostgreSQL it may still be on the way then (MySQL's client has every
// row before the first is handed over).
TEST_P(SilentPath, FreeingAPreparedValueOnASilentPathEndsWithinTheBound)
{
    ASSERT_TRUE(m_gateway.attempt(m_settings)) << m_gateway.connectionErrorMessage().toStdString();
    m_relay->throttle(20 * 1024);
    std::unique_ptr<LexiconGateway::PreparedValue> value
        = m_gateway.prepareValue(QStringLiteral("with recursive g(n) as (select 1 union all select n + 1 from g "
                                                "where n < 3) select concat(n, repeat('x', 9000)) from g"));
    const QString first = value->value({});
    EXPECT_TRUE(first == QLatin1Char('1') + QString(9000, QLatin1Char('x'))) << first.left(20).toStdString();
    m_relay->silence();
    QElapsedTimer clock;
    clock.start();
    value.reset();
    EXPECT_LT(clock.elapsed(), kWithinBound);

    m_relay->resume();
    m_relay->throttle(0);
    EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("select 2")), QStringLiteral("2"));
    EXPECT_TRUE(m_prompter.messages().isEmpty()) << messages().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Stores, SilentPath, testing::Values(Store::MySQL, Store::PostgreSQL), storeName);

namespace {
class SilentPostgreSQL
    : public SilentPathFixture
    , public testing::Test
{
protected:
    void SetUp() override { setUp(Store::PostgreSQL); }
};
} // namespace

// A local socket has no address and port: the one the opening makes is
// known by the name the server gave its own.
TEST_F(SilentPostgreSQL, OpeningOnALocalSocketToAServerThatSaysNothingEndsWithinTheBound)
{
    m_settings.host = localSocketFolder();
    m_settings.port = FreshStore::server(Store::PostgreSQL)->port;
    FaultServers server(Store::PostgreSQL);
    server.pause();
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(m_gateway.attempt(m_settings));
    EXPECT_LT(clock.elapsed(), kWithinBound);
    EXPECT_EQ(m_gateway.connectionErrorMessage(), LexiconGateway::noAnswerMessage(kBoundSeconds));
    server.resume();
    EXPECT_TRUE(m_gateway.attempt(m_settings)) << m_gateway.connectionErrorMessage().toStdString();
}
