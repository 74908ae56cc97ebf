// The maintenance palette's work on each kind of store: the sign and
// classifier imports, each all or nothing (the sign import asks first and
// reports), and the sign export, which leaves an existing file whole when it
// cannot finish.

#include "LexiconTestSupport.h"

#include "lexicon/Maintenance.h"
#include "lexicon/windows/MaintenancePalette.h"
#include "support/FileSizeLimit.h"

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

    // Imports the file, answering Replace to the question.
    void import(const QByteArray &file)
    {
        m_folder->write(QStringLiteral("import1.txt"), file);
        m_prompter.clear();
        m_prompter.queueAnswer(true);
        Maintenance::ImportSigns();
    }

    // What the import showed besides its question.
    QStringList messages() const { return m_prompter.messages(); }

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
    EXPECT_EQ(m_prompter.questions(),
        QStringList { QStringLiteral("Replace the 2 signs of the lexicon with the 4 signs of import1.txt?") });
    EXPECT_EQ(messages(), QStringList { QStringLiteral("4 signs were imported.") });
    EXPECT_EQ(signRows(),
        (QStringList { QStringLiteral("-3|NO||||1|1|1"),
            QStringLiteral("10|HOUSE|hamflathand,hamextfingeru|N|haUs|1|1|1"),
            QStringLiteral("11|O'NEIL|hamfist|N|\"O:|0|0|0"), QStringLiteral("12|SHORT||||0|0|0") }));
    // The store's own form of the flags.
    const QString stored = m_direct->value(QStringLiteral("select allowSRC from sign where signID = 10"));
    EXPECT_EQ(stored, GetParam() == Store::PostgreSQL ? QStringLiteral("true") : QStringLiteral("1"));

    // An empty file empties the table, once the question is answered.
    import(QByteArray());
    EXPECT_EQ(m_prompter.questions(),
        QStringList { QStringLiteral("Replace the 4 signs of the lexicon with the 0 signs of import1.txt?") });
    EXPECT_TRUE(signRows().isEmpty());
    EXPECT_EQ(messages(), QStringList { QStringLiteral("0 signs were imported.") });
}

TEST_P(MaintenanceTest, CancelChangesNothing)
{
    m_folder->write(QStringLiteral("import1.txt"), "10\tA\n11\tB\n12\tC\n");
    m_prompter.clear();
    EXPECT_FALSE(Maintenance::ImportSigns());
    EXPECT_EQ(m_prompter.events(),
        (QList<RecordingPrompter::Event> { { RecordingPrompter::Kind::Question,
            QStringLiteral("Replace the 2 signs of the lexicon with the 3 signs of import1.txt?") } }));
    EXPECT_EQ(signRows(), m_oldRows);
}

TEST_P(MaintenanceTest, BlankLinesAreSkipped)
{
    // Blank lines anywhere, the usual line end at the end, blanks and Tabs
    // alone, a last line of blanks.
    import("\n10\tA\n\n  \n\t\t\n11\tB\r\n\r\n12\tC\n\n \t");
    EXPECT_EQ(m_prompter.questions(),
        QStringList { QStringLiteral("Replace the 2 signs of the lexicon with the 3 signs of import1.txt?") });
    EXPECT_EQ(messages(), QStringList { QStringLiteral("3 signs were imported.") });
    EXPECT_EQ(signRows(),
        (QStringList {
            QStringLiteral("10|A||||0|0|0"), QStringLiteral("11|B||||0|0|0"), QStringLiteral("12|C||||0|0|0") }));
}

TEST_P(MaintenanceTest, AFileThatIsNotUtf8IsRefusedWhole)
{
    // One Latin-1 line among UTF-8 ones.
    import("10\tGR\xc3\x9c\xc3\x9f\xc3\x89\n\n11\tCAF\xc9\n12\tOK\n");
    EXPECT_EQ(messages(),
        QStringList { QStringLiteral("import1.txt is not UTF-8 text (line 3 is not). Nothing was imported.") });
    EXPECT_TRUE(m_prompter.questions().isEmpty());
    EXPECT_EQ(signRows(), m_oldRows);

    // CR LF, CR or LF: each ends one line, so the line named is the same.
    for (const QByteArray &file : { QByteArray("10\tA\r\n11\tB\r\n12\tCAF\xc9\r\n13\tD\r\n"),
             QByteArray("10\tA\r11\tB\r12\tCAF\xc9\r13\tD\r"), QByteArray("10\tA\r\n\n12\tCAF\xc9\r\n13\tD\n") }) {
        import(file);
        EXPECT_EQ(messages(),
            QStringList { QStringLiteral("import1.txt is not UTF-8 text (line 3 is not). Nothing was imported.") })
            << file.toPercentEncoding().toStdString();
        EXPECT_EQ(signRows(), m_oldRows);
    }

    // All UTF-8 (with a byte-order mark) reads as written.
    import("\xef\xbb\xbf"
           "10\tGR\xc3\x9c\xc3\x9f\xc3\x89\n11\tCAF\xc3\x89\n");
    EXPECT_EQ(messages(), QStringList { QStringLiteral("2 signs were imported.") });
    EXPECT_EQ(signRows(), (QStringList { QStringLiteral("10|GRÜßÉ||||0|0|0"), QStringLiteral("11|CAFÉ||||0|0|0") }));

    // The classifier import follows the same rule.
    const QStringList classifiers = classifierRows();
    m_prompter.clear();
    m_folder->write(QStringLiteral("classifiers.txt"), "CL-\xc3\x9c\thamfist\nCL-\xdc\thamfist\n");
    Maintenance::ImportClassifiers();
    EXPECT_EQ(messages(),
        QStringList { QStringLiteral("classifiers.txt is not UTF-8 text (line 2 is not). Nothing was imported.") });
    EXPECT_EQ(classifierRows(), classifiers);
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
        { "10\tA\n12a\tB\n11\tC\n", QStringLiteral("Fehler bei 12a:the signID is not a whole number (line 2)"), false },
        // An empty first field on a line that is not blank.
        { "10\tA\n\n\tC\n", QStringLiteral("Fehler bei :the signID is not a whole number (line 3)"), false },
        { "10\tA\r\n11\tC\r\n \tD\r\n", QStringLiteral("Fehler bei  :the signID is not a whole number (line 3)"),
            false },
        { "1 OR 1=1\tA\n", QStringLiteral("Fehler bei 1 OR 1=1:the signID is not a whole number (line 1)"), false },
    };
    for (const Case &test : cases) {
        import(test.file);
        const QStringList messages = m_prompter.messages();
        ASSERT_EQ(messages.size(), 1) << test.file.toStdString();
        // A line that is refused is refused before the question.
        EXPECT_EQ(m_prompter.questions().size(), test.storeMessage ? 1 : 0);
        if (test.storeMessage) {
            EXPECT_TRUE(messages.first().startsWith(test.message)) << messages.first().toStdString();
            EXPECT_GT(messages.first().size(), test.message.size());
        } else {
            EXPECT_EQ(messages.first(), test.message);
        }
        EXPECT_EQ(signRows(), m_oldRows) << test.file.toStdString();
    }

    import("10\tA\r11\tB\r");
    EXPECT_EQ(messages(), QStringList { QStringLiteral("2 signs were imported.") });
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
    m_prompter.queueAnswer(true);
    palette.doImportSigns->click();
    EXPECT_EQ(messages(), QStringList { QStringLiteral("3 signs were imported.") });
    EXPECT_EQ(signRows(), rows);

    // A text that would not read back as one field: the sign is named and
    // the existing file stays whole.
    const QByteArray exported = m_folder->read(QStringLiteral("Export1"));
    insertSign(4, QStringLiteral("TWO\nLINES"));
    insertSign(5, QStringLiteral("TAB"), QString(), QStringLiteral("N\tV"));
    for (int signID : { 4, 5 }) {
        m_prompter.clear();
        m_prompter.queueFileName(path);
        palette.doExportSigns->click();
        EXPECT_EQ(m_prompter.messages(),
            QStringList { signID == 4 ? QStringLiteral("The sign 4 (TWO LINES) cannot be exported: its gloss holds a "
                                                       "line break or a Tab. Nothing was written.")
                                      : QStringLiteral("The sign 5 (TAB) cannot be exported: its pos holds a line "
                                                       "break or a Tab. Nothing was written.") });
        EXPECT_EQ(m_folder->read(QStringLiteral("Export1")), exported);
        ASSERT_TRUE(m_direct->exec(QStringLiteral("delete from sign where signID = %1").arg(signID)));
    }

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

TEST(Maintenance, AFailedWriteNamesTheSystemsReasonAndKeepsTheFile)
{
    // A file size limit fails the write as a full disk does, with a reason
    // of the system's own.
    LocalLexicon lexicon;
    ASSERT_TRUE(lexicon.isConnected());
    RecordingPrompter prompter;
    LexiconGateway &db = lexicon.gateway();
    for (int signID = 1; signID <= 200; ++signID) {
        db.SQLExecute(QStringLiteral("insert into sign(signID,gloss,hamnosys,pos,mouthing,allowSRC,allowGOL,allowLOC) "
                                     "values (?,?,'','','',false,false,false)"),
            { signID, QStringLiteral("SIGN") });
        ASSERT_FALSE(db.DatabaseError()) << db.DatabaseErrorMessage().toStdString();
    }
    const QString path = lexicon.folder().filePath(QStringLiteral("Export1"));
    lexicon.folder().write(QStringLiteral("Export1"), "old text");
    for (const rlim_t limit : { rlim_t(100), rlim_t(2000) }) {
        prompter.clear();
        prompter.queueFileName(path);
        {
            FileSizeLimit small(limit);
            Maintenance::ExportSigns();
        }
        EXPECT_EQ(prompter.messages(),
            QStringList { QStringLiteral("The export file could not be written: ") + FileSizeLimit::reason() });
        EXPECT_EQ(lexicon.folder().read(QStringLiteral("Export1")), QByteArray("old text"));
    }
}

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
