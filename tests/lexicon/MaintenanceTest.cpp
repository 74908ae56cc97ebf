// The maintenance palette's work on each kind of store: the sign and
// classifier imports, each all or nothing, and the sign export, which leaves
// an existing file whole when it cannot finish.

#include "LexiconTestSupport.h"

#include "lexicon/Maintenance.h"
#include "lexicon/windows/MaintenancePalette.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace LexiconTestSupport;

namespace {
class MaintenanceTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        connectGateway();
        insertSign(
            1, QStringLiteral("OLD"), QStringLiteral("hamfist"), QStringLiteral("N"), QString(), QStringLiteral("101"));
        insertSign(2, QStringLiteral("ROW"), QStringLiteral("hamflathand"));
        m_oldRows = signRows();
    }

    void import(const QByteArray &file)
    {
        m_folder->write(QStringLiteral("import1.txt"), file);
        m_prompter.clear();
        Maintenance::ImportSigns();
    }

    QStringList classifierRows()
    {
        QStringList rows;
        for (const QStringList &row : m_direct->rows(QStringLiteral("select name, hamnosys from classifier")))
            rows.append(row.join(QLatin1Char('|')));
        rows.sort();
        return rows;
    }

    QStringList m_oldRows;
};
} // namespace

TEST_P(MaintenanceTest, TheSignImportReplacesTheTable)
{
    // Flags in any form; a short line; a quote; a Tab after the eighth field.
    import(QByteArray("10\tHOUSE\thamflathand,hamextfingeru\tN\thaUs\tTRUE\t1\tyes\t\n"
                      "11\tO'NEIL\thamfist\tN\t\"O:\tFalse\t0\t\textra\n"
                      "12\tSHORT\n"
                      "-3\tNO\t\t\t\tno\tf\tx"));
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(signRows(),
        (QStringList { QStringLiteral("-3|NO||||1|1|1"),
            QStringLiteral("10|HOUSE|hamflathand,hamextfingeru|N|haUs|1|1|1"),
            QStringLiteral("11|O'NEIL|hamfist|N|\"O:|0|0|0"), QStringLiteral("12|SHORT||||0|0|0") }));
    // The store's own form of the flags.
    const QString stored = m_direct->value(QStringLiteral("select allowSRC from sign where signID = 10"));
    EXPECT_EQ(stored, GetParam() == Store::PostgreSQL ? QStringLiteral("true") : QStringLiteral("1"));

    // An empty file empties the table.
    import(QByteArray());
    EXPECT_TRUE(signRows().isEmpty());
    EXPECT_TRUE(m_prompter.events().isEmpty());
}

TEST_P(MaintenanceTest, ABadSignLineLeavesTheOldRows)
{
    struct Case
    {
        QByteArray file;
        QString message; // without the store's text, which follows
        bool storeMessage;
    };
    const Case cases[] = {
        // The store refuses a second row 10.
        { "10\tA\n10\tB\n11\tC\n", QStringLiteral("Fehler bei 10:"), true },
        { "10\tA\n12a\tB\n11\tC\n", QStringLiteral("Fehler bei 12a:the signID is not a whole number"), false },
        { "10\tA\n\n11\tC\n", QStringLiteral("Fehler bei :the signID is not a whole number"), false },
        // Two line ends at the end: the second starts an empty last line.
        { "10\tA\r\n11\tC\r\n\r\n", QStringLiteral("Fehler bei :the signID is not a whole number"), false },
        { "1 OR 1=1\tA\n", QStringLiteral("Fehler bei 1 OR 1=1:the signID is not a whole number"), false },
    };
    for (const Case &test : cases) {
        import(test.file);
        const QStringList messages = m_prompter.messages();
        ASSERT_EQ(messages.size(), 1) << test.file.toStdString();
        if (test.storeMessage) {
            EXPECT_TRUE(messages.first().startsWith(test.message)) << messages.first().toStdString();
            EXPECT_GT(messages.first().size(), test.message.size());
        } else {
            EXPECT_EQ(messages.first(), test.message);
        }
        EXPECT_EQ(signRows(), m_oldRows) << test.file.toStdString();
    }

    // One line end at the end, or none, ends without a message.
    import("10\tA\r11\tB\r");
    EXPECT_TRUE(m_prompter.events().isEmpty());
    EXPECT_EQ(signRows().size(), 2);

    // Without the file nothing changes.
    const QStringList imported = signRows();
    QFile::remove(m_folder->filePath(QStringLiteral("import1.txt")));
    m_prompter.clear();
    Maintenance::ImportSigns();
    EXPECT_EQ(m_prompter.messages(), QStringList { QStringLiteral("Import1 File missing") });
    EXPECT_EQ(signRows(), imported);
}

TEST_P(MaintenanceTest, TheClassifierImportIsAllOrNothing)
{
    ASSERT_TRUE(m_direct->exec({ QStringLiteral("CREATE UNIQUE INDEX classifier_unique_name ON classifier (name)"),
        QStringLiteral("INSERT INTO classifier (name, hamnosys) VALUES ('CL-OLD', 'hamfist')") }))
        << m_direct->error().toStdString();
    const QStringList oldRows = classifierRows();
    MaintenancePalette palette;

    // The third line repeats a name, which the table refuses.
    m_folder->write(QStringLiteral("classifiers.txt"), "CL-A\thamflathand\nCL-B\thamfist\tignored\nCL-A\thamceeall\n");
    palette.PushButton1->click();
    const QStringList messages = m_prompter.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().endsWith(QStringLiteral(" (classifier import)"))) << messages.first().toStdString();
    EXPECT_GT(messages.first().size(), QStringLiteral(" (classifier import)").size());
    EXPECT_EQ(classifierRows(), oldRows);

    m_prompter.clear();
    m_folder->write(QStringLiteral("classifiers.txt"), "CL-A\thamflathand\nCL-B\thamfist\tignored\nCL-'C'\n");
    palette.PushButton1->click();
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(classifierRows(),
        (QStringList {
            QStringLiteral("CL-'C'|"), QStringLiteral("CL-A|hamflathand"), QStringLiteral("CL-B|hamfist") }));

    QFile::remove(m_folder->filePath(QStringLiteral("classifiers.txt")));
    palette.PushButton1->click();
    EXPECT_EQ(m_prompter.messages(), QStringList { QStringLiteral("classifiers.txt missing") });
    EXPECT_EQ(classifierRows().size(), 3);
}

TEST_P(MaintenanceTest, TheExportWritesWhatTheImportReads)
{
    insertSign(3, QStringLiteral("TAB'S"), QStringLiteral("hamfist,hamextfingeru"), QStringLiteral("V"),
        QStringLiteral("t{bz"), QStringLiteral("010"));
    MaintenancePalette palette;
    // Named without an extension, the file gets the text file's.
    const QString path = m_folder->filePath(QStringLiteral("Export1"));
    m_prompter.queueFileName(path);
    palette.doExportSigns->click();
    EXPECT_TRUE(m_prompter.events().size() == 1) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(m_prompter.lastProposedPath().endsWith(QStringLiteral("Export1")));
    EXPECT_FALSE(QFileInfo::exists(path));
    QStringList lines = QString::fromUtf8(m_folder->read(QStringLiteral("Export1.txt"))).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.takeLast(), QString());
    lines.sort();
    EXPECT_EQ(lines,
        (QStringList { QStringLiteral("1\tOLD\thamfist\tN\t\t1\t0\t1\t"),
            QStringLiteral("2\tROW\thamflathand\t\t\t0\t0\t0\t"),
            QStringLiteral("3\tTAB'S\thamfist,hamextfingeru\tV\tt{bz\t0\t1\t0\t") }));

    // Imported again: the same rows.
    const QStringList rows = signRows();
    QFile::copy(path + QStringLiteral(".txt"), m_folder->filePath(QStringLiteral("import1.txt")));
    m_prompter.clear();
    palette.doImportSigns->click();
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(signRows(), rows);

    // A query that fails leaves the existing file whole.
    const QByteArray before = m_folder->read(QStringLiteral("Export1.txt"));
    ASSERT_TRUE(m_direct->exec(QStringLiteral("DROP TABLE sign")));
    m_prompter.clear();
    m_prompter.queueFileName(path);
    palette.doExportSigns->click();
    ASSERT_EQ(m_prompter.messages().size(), 1);
    EXPECT_TRUE(m_prompter.messages().first().startsWith(QStringLiteral("Error in SQLSelect: ")));
    EXPECT_EQ(m_folder->read(QStringLiteral("Export1.txt")), before);

    // Cancelling the save dialog writes nothing.
    m_prompter.clear();
    palette.doExportSigns->click();
    EXPECT_EQ(m_prompter.messages(), QStringList { QStringLiteral("Export1.txt missing") });
}

INSTANTIATE_TEST_SUITE_P(
    Stores, MaintenanceTest, testing::Values(Store::Local, Store::MySQL, Store::PostgreSQL), storeName);

TEST(Maintenance, AnEmptyTableExportsAnEmptyFile)
{
    // (The local store alone: an empty table is no matter of the store.)
    LocalLexicon lexicon;
    ASSERT_TRUE(lexicon.isConnected());
    RecordingPrompter prompter;
    lexicon.folder().write(QStringLiteral("Export1.txt"), "old text");
    prompter.queueFileName(lexicon.folder().filePath(QStringLiteral("Export1")));
    Maintenance::ExportSigns();
    EXPECT_EQ(prompter.messages(), QStringList());
    EXPECT_EQ(lexicon.folder().read(QStringLiteral("Export1.txt")), QByteArray());
}
