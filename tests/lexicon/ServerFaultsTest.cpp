// The "Signs Database" window and the lexicon look-ups while the server
// fails: a server that takes connections but answers nothing (its processes
// stopped), rows that another client holds, and a server stopped and started
// again. Every action ends within the bound with one message, and no unsaved
// row loses its mark.

#include "FaultServers.h"
#include "FreshStore.h"
#include "UpdateDBFixture.h"

#include "lexicon/LexiconGateway.h"
#include "utterance/windows/LexiconNotation.h"

#include <QElapsedTimer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

using namespace LexiconTestSupport;

namespace {
// Whatever the server does, an action ends within this.
constexpr qint64 kBoundMilliseconds = 30000;

const QStringList Edited { QStringLiteral("HAUS"), QStringLiteral("HAND"), QStringLiteral("HAUT") };
// Their mouthings, in signID order, as stored before and after Save Changes.
const QStringList Before { QStringLiteral("haUs"), QStringLiteral("hant"), QString() };
const QStringList Saved { QStringLiteral("new"), QStringLiteral("new"), QStringLiteral("new") };

QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

class ServerFaultsTest : public UpdateDBFixture
{
protected:
    void SetUp() override
    {
        ORVIK_REQUIRE_SERVER(FaultServers::use(), "The servers of the failing-server tests");
        UpdateDBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        server.emplace(GetParam());
        search(QStringLiteral("ha"));
        ASSERT_EQ(glosses().size(), 4) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
    }

    void TearDown() override
    {
        server.reset();
        UpdateDBFixture::TearDown();
    }

    // Save Changes of the rows. Returns the milliseconds it took.
    qint64 saveChanges(const QStringList &rows)
    {
        select(rows);
        QElapsedTimer clock;
        clock.start();
        window->UpdateSign->click();
        return clock.elapsed();
    }

    qint64 timedSearch(const QString &text)
    {
        QElapsedTimer clock;
        clock.start();
        search(text);
        return clock.elapsed();
    }

    // A connection of the test's own, opened now (the fixture's may be one
    // the server dropped).
    std::unique_ptr<Direct> connection() const
    {
        const auto coordinates = FreshStore::server(GetParam());
        return std::make_unique<Direct>(
            GetParam() == Store::PostgreSQL ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL"), coordinates->database,
            coordinates);
    }

    // The stored mouthings of the edited rows, in signID order.
    QStringList storedMouthings() const
    {
        return connection()->column(
            QStringLiteral("select mouthing from sign where signID in (1, 2, 3) order by signID"));
    }

    // The only message shown, or a failure naming all of them.
    QString onlyMessage() const
    {
        const QStringList messages = m_prompter.messages();
        EXPECT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
        return messages.value(0);
    }

    // A search that failed reports as the list reports any failed query: the
    // gateway's message, the list's, and the reason once more.
    void expectFailedSearch(const QString &reason) const
    {
        const QStringList messages = m_prompter.messages();
        ASSERT_EQ(messages.size(), 3) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(messages.at(0).startsWith(QStringLiteral("Error in SQLSelect: ") + reason))
            << messages.at(0).toStdString();
        EXPECT_TRUE(messages.at(1).startsWith(QStringLiteral("QueryListBox::RunQuery: SQL error? ")))
            << messages.at(1).toStdString();
        EXPECT_TRUE(messages.at(2).startsWith(reason)) << messages.at(2).toStdString();
    }

    // Save Changes of the edited rows fails within the bound, says why once,
    // and leaves every row marked and stored as it was.
    void expectSaveFails(const QString &reason)
    {
        m_prompter.clear();
        EXPECT_LT(saveChanges(Edited), kBoundMilliseconds);
        EXPECT_TRUE(onlyMessage().contains(reason)) << onlyMessage().toStdString();
        EXPECT_EQ(markedRows(), sorted(Edited));
    }

    // Save Changes of the edited rows, the store serving again, writes them.
    void expectSaved()
    {
        EXPECT_EQ(storedMouthings(), Before);
        m_prompter.clear();
        saveChanges(Edited);
        EXPECT_TRUE(m_prompter.messages().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(storedMouthings(), Saved);
        EXPECT_FALSE(marked());
    }

    std::optional<FaultServers> server;
};

} // namespace

TEST_P(ServerFaultsTest, ASearchOnAServerThatDoesNotAnswerEndsWithinTheBound)
{
    server->pause();
    m_prompter.clear();
    EXPECT_LT(timedSearch(QStringLiteral("ha")), kBoundMilliseconds);
    expectFailedSearch(LexiconGateway::noAnswerMessage());

    // Asked again while it still answers nothing: opening the connection
    // again is bounded too.
    m_prompter.clear();
    EXPECT_LT(timedSearch(QStringLiteral("ha")), kBoundMilliseconds);
    expectFailedSearch(LexiconGateway::unreachableMessage());

    server->resume();
    m_prompter.clear();
    search(QStringLiteral("ha"));
    EXPECT_TRUE(m_prompter.messages().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(glosses().size(), 4);
}

TEST_P(ServerFaultsTest, SaveChangesOnAServerThatDoesNotAnswerKeepsEveryMark)
{
    editMouthing(Edited);
    server->pause();
    expectSaveFails(LexiconGateway::noAnswerMessage());
    server->resume();
    expectSaved();
}

TEST_P(ServerFaultsTest, SaveChangesOfRowsAnotherClientHoldsKeepsEveryMark)
{
    editMouthing(Edited);
    const std::unique_ptr<Direct> other = connection();
    ASSERT_TRUE(other->exec({ QStringLiteral("START TRANSACTION"),
        QStringLiteral("UPDATE sign SET mouthing = mouthing WHERE signID IN (1, 2, 3)") }))
        << other->error().toStdString();
    expectSaveFails(LexiconGateway::busyMessage());
    // Once the other client is done, they are saved.
    ASSERT_TRUE(other->exec(QStringLiteral("ROLLBACK"))) << other->error().toStdString();
    expectSaved();
}

TEST_P(ServerFaultsTest, AfterTheServerIsBackTheKeptRowsAreSaved)
{
    editMouthing(Edited);
    server->down();
    // Each action while it is gone fails once, and says so.
    expectSaveFails(LexiconGateway::unreachableMessage());
    expectSaveFails(LexiconGateway::unreachableMessage());
    server->up();
    expectSaved();
    search(QStringLiteral("ha"));
    EXPECT_EQ(glosses(),
        (QStringList {
            QStringLiteral("HALLO"), QStringLiteral("HAND"), QStringLiteral("HAUS"), QStringLiteral("HAUT") }));

    // Stopped and started again while nothing was asked: the first action works.
    server->down();
    server->up();
    m_prompter.clear();
    search(QStringLiteral("ha"));
    EXPECT_TRUE(m_prompter.messages().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(glosses().size(), 4);
}

TEST_P(ServerFaultsTest, ANotationReadingWithTheServerGoneShowsOneMessage)
{
    EXPECT_EQ(LexiconNotation(&m_gateway)(QStringLiteral("2")), QStringLiteral("hamfist"));
    server->down();
    m_prompter.clear();
    LexiconNotation reading(&m_gateway);
    for (int signID = 1; signID <= 8; ++signID)
        EXPECT_EQ(reading(QString::number(signID)), QString()) << signID;
    onlyMessage();
}

TEST_P(ServerFaultsTest, ADeleteOfSeveralRowsStopsAtTheFirstRowTheServerCannotServe)
{
    const QStringList rows { QStringLiteral("HALLO"), QStringLiteral("HAND"), QStringLiteral("HAUS"),
        QStringLiteral("HAUT") };
    const auto expectStopped = [&](const QString &reason) {
        const QStringList messages = m_prompter.messages();
        // The first row's signID, then one message for the rows not done.
        ASSERT_EQ(messages.size(), 2) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(messages.at(1).startsWith(reason)) << messages.at(1).toStdString();
        EXPECT_EQ(messages.at(1).count(QStringLiteral("\nNot tried: ")), 3) << messages.at(1).toStdString();
        EXPECT_EQ(glosses(), rows);
    };
    select(rows);
    server->down();
    m_prompter.clear();
    window->DeleteSign->click();
    expectStopped(LexiconGateway::unreachableMessage());
    server->up();
    search(QStringLiteral("ha"));
    select(rows);
    // Silent, the first row waits once for the bound (and, should its delete
    // have gone out, once more for a connection to look it up on).
    server->pause();
    m_prompter.clear();
    QElapsedTimer clock;
    clock.start();
    window->DeleteSign->click();
    EXPECT_LT(clock.elapsed(), kBoundMilliseconds + LexiconGateway::ConnectSeconds * 1000);
    expectStopped(LexiconGateway::noAnswerMessage());
    server->resume();
    EXPECT_EQ(connection()->value(QStringLiteral("select count(*) from sign")), QStringLiteral("8"));
}

TEST_P(ServerFaultsTest, ASingleWriteIsTheFirstActionAfterARestart)
{
    server->down();
    server->up();
    // A user does not act within a second of the server coming back.
    QTest::qWait(LexiconGateway::IdleMilliseconds + 100);
    select({ QStringLiteral("HALLO") });
    m_prompter.clear();
    window->DeleteSign->click();
    EXPECT_EQ(m_prompter.messages(), QStringList { QStringLiteral("8") });
    EXPECT_EQ(connection()->value(QStringLiteral("select count(*) from sign where signID = 8")), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Stores, ServerFaultsTest, testing::Values(Store::MySQL, Store::PostgreSQL), storeName);
