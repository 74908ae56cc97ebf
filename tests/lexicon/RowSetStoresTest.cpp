// A row set on each kind of store the editor writes: its rows are those of
// the moment it was made, whatever runs on the gateway while it is read, and
// a failure of the store while its rows are read is a failed query, never a
// shorter list.

#include "LexiconTestSupport.h"

#include "lexicon/LexiconGateway.h"
#include "lexicon/RowSet.h"
#include "platform/windows/RecordingPrompter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace LexiconTestSupport;

namespace {
// Enough rows that a store reading them as they come has not read them all
// when the first ones are handed over.
constexpr int kSigns = 2000;
constexpr int kRowsPerInsert = 250;

QString glossOf(int signID)
{
    return QStringLiteral("G%1").arg(signID, 5, 10, QLatin1Char('0'));
}

class RowSetStores : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (int first = 1; first <= kSigns; first += kRowsPerInsert) {
            QStringList rows;
            QVariantList values;
            for (int signID = first; signID < first + kRowsPerInsert && signID <= kSigns; ++signID) {
                rows.append(QStringLiteral("(?,?)"));
                values << signID << glossOf(signID);
            }
            ASSERT_TRUE(m_direct->execBound(
                QStringLiteral("insert into sign(signID,gloss) values ") + rows.join(QLatin1Char(',')), values))
                << m_direct->error().toStdString();
        }
        connectGateway();
    }

    // Up to count rows (all without a count) from where the row set stands,
    // each as "signID|gloss".
    static QStringList read(RowSet &rows, int count = -1)
    {
        QStringList result;
        for (; !rows.atEnd() && count != 0; rows.moveNext(), --count)
            result.append(rows.field(1) + QLatin1Char('|') + rows.field(2));
        return result;
    }
};

struct Interleaving
{
    const char *name;
    std::function<void(LexiconGateway &)> run;
};
} // namespace

TEST_P(RowSetStores, ARowSetKeepsItsRowsWhateverRunsOnTheGatewayWhileItIsRead)
{
    // Ordered by an indexed column that the update and the insert change, so
    // that a store walking its index meets the changed rows again.
    const QString query = QStringLiteral("SELECT signID,gloss FROM sign ORDER BY gloss");
    const QString lookUp = QStringLiteral("select gloss from sign where signID=?");
    const Interleaving interleavings[] = {
        { "a second query",
            [](LexiconGateway &gateway) {
                auto other = gateway.SQLSelect(
                    QStringLiteral("SELECT signID,gloss FROM sign WHERE signID<=? ORDER BY signID"), true, { 2 });
                ASSERT_NE(other, nullptr);
                EXPECT_EQ(read(*other).join(u',').toStdString(),
                    QStringLiteral("1|%1,2|%2").arg(glossOf(1), glossOf(2)).toStdString());
                other->close();
            } },
        { "SQLValue", [&](LexiconGateway &gateway) { EXPECT_EQ(gateway.SQLValue(lookUp, { 7 }), glossOf(7)); } },
        { "a prepared value",
            [&](LexiconGateway &gateway) {
                const auto prepared = gateway.prepareValue(lookUp);
                EXPECT_EQ(prepared->value({ 7 }), glossOf(7));
                EXPECT_EQ(prepared->value({ 1500 }), glossOf(1500));
            } },
        { "an update",
            [](LexiconGateway &gateway) {
                gateway.SQLExecute(
                    QStringLiteral("update sign set gloss=? where signID=?"), { QStringLiteral("ZZZ-UPDATED"), 1 });
            } },
        { "an insert",
            [](LexiconGateway &gateway) {
                gateway.SQLExecute(QStringLiteral("insert into sign(signID,gloss) select max(signID) +1,? from sign"),
                    { QStringLiteral("ZZZ-INSERTED") });
            } },
    };
    for (const Interleaving &interleaving : interleavings) {
        SCOPED_TRACE(interleaving.name);
        auto fresh = m_gateway.SQLSelect(query, true);
        ASSERT_NE(fresh, nullptr);
        const QStringList expected = read(*fresh);
        fresh->close();
        ASSERT_GE(expected.size(), kSigns);

        auto rows = m_gateway.SQLSelect(query, true);
        ASSERT_NE(rows, nullptr);
        QStringList found = read(*rows, 3);
        interleaving.run(m_gateway);
        EXPECT_FALSE(m_gateway.DatabaseError()) << m_gateway.DatabaseErrorMessage().toStdString();
        found += read(*rows);
        rows->close();
        EXPECT_EQ(found.size(), expected.size());
        qsizetype differs = 0;
        while (differs < found.size() && differs < expected.size() && found.at(differs) == expected.at(differs))
            ++differs;
        EXPECT_TRUE(found == expected) << "first difference at row " << differs << ": "
                                       << found.value(differs).toStdString() << " instead of "
                                       << expected.value(differs).toStdString();
    }
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
}

TEST_P(RowSetStores, AFailureWhileTheRowsAreReadIsADatabaseError)
{
    // Each statement fails at signID 1000, in the middle of the table. SQLite
    // and PostgreSQL hand over the rows before it and fail while the rows are
    // read; the MariaDB driver reads the whole result while the statement
    // runs, so there the statement itself fails. Either way it is a database
    // error. The statements bind no value: the PostgreSQL client would then
    // ask for the rows in a way that has the server's failure come before any
    // row.
    QString statement;
    switch (GetParam()) {
    case Store::Local:
        statement = QStringLiteral("SELECT signID, CASE WHEN signID=1000 THEN abs(-9223372036854775807-1) ELSE 0 END "
                                   "FROM sign");
        break;
    case Store::MySQL:
        statement = QStringLiteral("SELECT s.signID, (SELECT t.signID FROM sign t WHERE s.signID=1000) FROM sign s");
        break;
    case Store::PostgreSQL:
        statement = QStringLiteral("SELECT signID, 1/(signID-1000) FROM sign");
        break;
    }
    auto rows = m_gateway.SQLSelect(statement, true);
    EXPECT_EQ(rows, nullptr) << "a row set of " << (rows ? read(*rows).size() : 0) << " rows";
    EXPECT_TRUE(m_gateway.DatabaseError());
    const QString message = m_gateway.DatabaseErrorMessage();
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(m_prompter.messages().join(u'\n').toStdString(),
        (QStringLiteral("Error in SQLSelect: ") + message + QStringLiteral(": ") + statement).toStdString());
    m_prompter.clear();

    // The next query runs as usual and clears the error.
    EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("SELECT gloss FROM sign WHERE signID=?"), { 7 }), glossOf(7));
    EXPECT_FALSE(m_gateway.DatabaseError());
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Stores, RowSetStores, testing::Values(Store::Local, Store::MySQL, Store::PostgreSQL), storeName);
