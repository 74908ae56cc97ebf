// The "Signs Database" window and the sign export on a path to the server
// that fails at a chosen message: a session the path left behind on the
// server, a connection cut while a row's own failure is undone, a result cut
// off on its way. The path is a relay of the test's own in front of the
// servers of the failing-server tests, and the bound on silence is short.

#include "FaultServers.h"
#include "FreshStore.h"
#include "UpdateDBFixture.h"

#include "lexicon/LexiconGateway.h"
#include "lexicon/Maintenance.h"
#include "support/TcpRelay.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <thread>

using namespace LexiconTestSupport;
using namespace std::chrono_literals;

namespace {
constexpr int kBoundSeconds = 2;

const QStringList Edited { QStringLiteral("HAND"), QStringLiteral("HAUS"), QStringLiteral("HAUT") };

class RelayFaultsTest : public UpdateDBFixture
{
protected:
    void SetUp() override
    {
        ORVIK_REQUIRE_SERVER(FaultServers::use(), "The servers of the failing-server tests");
        UpdateDBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const ServerCoordinates server = *FreshStore::server(GetParam());
        relay.emplace(GetParam() == Store::PostgreSQL ? TcpRelay::Protocol::PostgreSQL : TcpRelay::Protocol::MySQL,
            server.host, server.port, 20s);
        ASSERT_NE(relay->port(), 0);
        ConnectionSettings settings = m_settings;
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = relay->port();
        m_gateway.setAnswerSeconds(kBoundSeconds);
        ASSERT_TRUE(m_gateway.attempt(settings)) << m_gateway.connectionErrorMessage().toStdString();
        search(QStringLiteral("ha"));
        ASSERT_EQ(glosses().size(), 4) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
    }

    void TearDown() override
    {
        UpdateDBFixture::TearDown();
        relay.reset();
    }

    // The edited rows in the list's order, which is the order of saving.
    QStringList inListOrder(QStringList rows) const
    {
        std::sort(rows.begin(), rows.end(), [this](const QString &a, const QString &b) { return rowOf(a) < rowOf(b); });
        return rows;
    }

    QStringList storedMouthings() const
    {
        return m_direct->column(QStringLiteral("select mouthing from sign where signID in (1, 2, 3) order by signID"));
    }

    std::optional<TcpRelay> relay;
};

class PostgreSQLRelayFaultsTest : public RelayFaultsTest
{ };

} // namespace

TEST_P(RelayFaultsTest, ASessionThePathLeftOnTheServerIsEndedSoTheKeptRowsSave)
{
    editMouthing(Edited);
    // The first row's update went out and holds its row; then the path dies.
    if (GetParam() == Store::PostgreSQL)
        relay->actAt(TcpRelay::Action::Strand, 'Q', 1, QByteArrayLiteral("RELEASE"));
    else
        relay->actAt(TcpRelay::Action::Strand, 0x17, 2);
    select(Edited);
    window->UpdateSign->click();
    ASSERT_EQ(m_prompter.messages().size(), 1) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(m_prompter.messages().first().contains(LexiconGateway::noAnswerMessage(kBoundSeconds)))
        << m_prompter.messages().first().toStdString();
    EXPECT_EQ(markedRows(), Edited);

    // The row is the program's own: the next save neither waits for it nor
    // calls it another program's.
    m_prompter.clear();
    QElapsedTimer clock;
    clock.start();
    window->UpdateSign->click();
    EXPECT_LT(clock.elapsed(), LexiconGateway::LockSeconds * 1000 / 2);
    EXPECT_TRUE(m_prompter.messages().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(storedMouthings(), (QStringList { QStringLiteral("new"), QStringLiteral("new"), QStringLiteral("new") }));
    EXPECT_EQ(markedRows(), QStringList());
}

TEST_P(PostgreSQLRelayFaultsTest, EachRowSaysItsOwnReasonWhenTheConnectionGoesWhileARowIsUndone)
{
    ASSERT_TRUE(m_direct->exec(QStringLiteral(
        "ALTER TABLE sign ADD CONSTRAINT mouthing_not_refused CHECK (mouthing IS NULL OR mouthing <> 'refused')")))
        << m_direct->error().toStdString();
    // The second row of the save is refused on its own; the connection is
    // cut as its own change is undone.
    const QStringList order = inListOrder(Edited);
    editMouthing({ order.at(0) });
    editMouthing({ order.at(1) }, QStringLiteral("refused"));
    editMouthing({ order.at(2) });
    relay->actAt(TcpRelay::Action::Cut, 'Q', 1, QByteArrayLiteral("ROLLBACK TO"));
    select(Edited);
    window->UpdateSign->click();
    const QStringList messages = m_prompter.messages();
    ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    // A row's line ends with the row; the store's own text may run over lines.
    const QString message = messages.first();
    const QString first = QStringLiteral("(update %1)").arg(order.at(0));
    const QString second = QStringLiteral("(update %1)").arg(order.at(1));
    const qsizetype firstEnd = message.indexOf(first) + first.size();
    const QString firstLine = message.left(firstEnd);
    const QString secondLine = message.mid(firstEnd, message.indexOf(second) + second.size() - firstEnd);
    EXPECT_TRUE(firstLine.startsWith(LexiconGateway::connectionLostMessage())) << message.toStdString();
    EXPECT_FALSE(firstLine.contains(QLatin1String("mouthing_not_refused"))) << message.toStdString();
    EXPECT_TRUE(secondLine.contains(QLatin1String("mouthing_not_refused"))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(second + QStringLiteral("\n1 more row was not saved."))) << message.toStdString();
    EXPECT_EQ(markedRows(), Edited);
    EXPECT_EQ(storedMouthings(), (QStringList { QStringLiteral("haUs"), QStringLiteral("hant"), QString() }));
}

TEST_P(RelayFaultsTest, AnExportWhoseResultIsCutOffWritesNothingAndSaysWhy)
{
    ASSERT_TRUE(m_direct->exec(GetParam() == Store::MySQL
            ? QStringLiteral("INSERT INTO sign (signID, gloss, hamnosys, allowSRC, allowGOL, allowLOC) "
                             "SELECT seq + 100, CONCAT('GLOSS', seq), 'hamfist,hamextfingeru', 0, 0, 0 "
                             "FROM seq_1_to_50000")
            : QStringLiteral("INSERT INTO sign (signID, gloss, hamnosys, allowSRC, allowGOL, allowLOC) "
                             "SELECT g + 100, 'GLOSS' || g, 'hamfist,hamextfingeru', false, false, false "
                             "FROM generate_series(1, 50000) g")))
        << m_direct->error().toStdString();
    const QString path = m_folder->filePath(QStringLiteral("Export1.txt"));
    // A slow path, cut a second into the result; the query is asked once
    // more on a new connection, where there is one.
    for (const bool back : { true, false }) {
        SCOPED_TRACE(back ? "the server reached again" : "the server out of reach");
        QFile::remove(path);
        m_prompter.clear();
        m_prompter.queueFileName(path);
        relay->throttle(512 * 1024);
        std::thread cut([this, back] {
            std::this_thread::sleep_for(1s);
            // Cut before the throttle goes: freed, the rest would pass at once.
            if (back) {
                relay->cutAll();
                relay->throttle(0);
            } else {
                relay.reset();
            }
        });
        Maintenance::ExportSigns(m_folder->path());
        cut.join();
        const QStringList messages = m_prompter.messages();
        if (back) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll().count('\n'), 50008);
        } else {
            EXPECT_FALSE(QFile::exists(path));
            ASSERT_FALSE(messages.isEmpty());
            EXPECT_TRUE(messages.first().startsWith(
                QStringLiteral("Error in SQLSelect: ") + LexiconGateway::unreachableMessage()))
                << messages.join(QLatin1Char('\n')).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, RelayFaultsTest, testing::Values(Store::MySQL, Store::PostgreSQL), storeName);
INSTANTIATE_TEST_SUITE_P(Stores, PostgreSQLRelayFaultsTest, testing::Values(Store::PostgreSQL), storeName);
