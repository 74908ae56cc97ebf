// The lexicon windows on the stand-in of the lexicon server: they read its
// prefixed tables and never write to it.

#include "LexiconTestSupport.h"

#include "lexicon/windows/MaintenancePalette.h"
#include "lexicon/windows/QueryListModel.h"
#include "lexicon/windows/QueryListbox.h"
#include "lexicon/windows/UpdateDB.h"
#include "notation/HamNoSysTokens.h"
#include "support/WindowTestSupport.h"
#include "windowkit/SaveChanges.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace LexiconTestSupport;

namespace {
// Each test drives a window, then compares three things: the rows it shows, the statement
// m_gateway sent last and the messages m_prompter collected.
class StandInWindows : public StandInFixture
{
protected:
    void SetUp() override
    {
        m_folderContents = TestFolder::Contents::ProgramData;
        StandInFixture::SetUp();
        // A skip or a fatal failure only leaves the base SetUp, not this one, so it has to be
        // checked before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens());
    }

    void TearDown() override
    {
        // The windows go first, while the fixture they work on is still whole.
        closeAllWindows();
        StandInFixture::TearDown();
    }

    // The table is named without its prefix, which the gateway adds. The count comes back as text,
    // so it is compared with "8" and not 8.
    QString count(const QString &table) { return m_gateway.SQLValue(QStringLiteral("select count(*) from ") + table); }
};
} // namespace

TEST_F(StandInWindows, TheWindowsReadTheServerButNeverWriteToIt)
{
    UpdateDB *window = UpdateDB::instance();
    window->gloss->setText(QStringLiteral("o"));
    window->SearchSign_Action();
    // The typed text is bound to the placeholder, so only the table name differs from the plain
    // statement.
    EXPECT_EQ(m_gateway.lastStatement(),
        QStringLiteral("SELECT gloss,pos,hamnosys,mouthing,allowSRC,allowGOL,allowLOC,signID FROM orvik_sign WHERE "
                       "gloss like ? ESCAPE '!'"));
    // The statement has no ORDER BY, so the glosses are sorted here before they are compared.
    QStringList glosses = window->signList->listModel()->columnTexts(UpdateDB::GlossColumn);
    glosses.sort();
    EXPECT_EQ(glosses,
        (QStringList { QStringLiteral("BOOK"), QStringLiteral("GOOD"), QStringLiteral("HELLO"), QStringLiteral("HOUSE"),
            QStringLiteral("MORNING"), QStringLiteral("THANK-YOU") }));
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();

    // Every writer refuses.
    const QString refused = LexiconGateway::readOnlyMessage();
    window->signList->setListIndex(0);
    window->signList->setCell(0, UpdateDB::GlossColumn, QStringLiteral("CHANGED"));
    window->signList->listModel()->setChanged(0, true);
    // The list must match exactly: one refusal for each click, and no question before the delete.
    window->UpdateSign->click();
    window->DuplicateSign->click();
    window->DeleteSign->click();
    EXPECT_EQ(m_prompter.messages(), QStringList(3, refused));
    EXPECT_TRUE(window->hasChanges(0));
    // Closing with Save cannot save: the window stays open; Don't Save closes it.
    queueSaveChangesAnswer(m_prompter, SaveChanges::DoSave);
    // The answer is queued before close(), because the question is asked inside that call.
    EXPECT_FALSE(window->close());
    queueSaveChangesAnswer(m_prompter, SaveChanges::DontSave);
    EXPECT_TRUE(window->close());

    MaintenancePalette palette;
    // Each import gets a file with one line to read, so a missing file cannot be the reason that
    // nothing is stored.
    m_folder->write(QStringLiteral("import1.txt"), "1\tNEW\n");
    m_folder->write(QStringLiteral("classifiers.txt"), "CL\thamfist\n");
    m_folder->write(QStringLiteral("sampa.txt"), "new\tnju:\n");
    m_prompter.clear();
    palette.doImportSigns->click();
    palette.PushButton1->click();
    palette.doImportSampa->click();
    EXPECT_EQ(m_prompter.messages(), QStringList(3, refused));
    // An import of signs replaces the whole table: had it gone through, one sign would be left
    // instead of 8.
    EXPECT_EQ(count(QStringLiteral("sign")), QStringLiteral("8"));
    EXPECT_EQ(count(QStringLiteral("classifier")), QStringLiteral("3"));
    EXPECT_EQ(count(QStringLiteral("sampa")), QStringLiteral("5"));
    EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("select gloss from sign where signID = 1")), QStringLiteral("HELLO"));

    // The export only reads.
    m_prompter.clear();
    // The name is queued without a suffix; the export adds ".txt" itself.
    m_prompter.queueFileName(m_folder->filePath(QStringLiteral("Export1")));
    palette.doExportSigns->click();
    EXPECT_EQ(m_prompter.messages(), QStringList());
    // One line for each of the 8 signs and no heading line.
    EXPECT_EQ(m_folder->read(QStringLiteral("Export1.txt")).count('\n'), 8);
    EXPECT_TRUE(m_folder->read(QStringLiteral("Export1.txt")).contains("3\tGOOD\t"));
}

// A heading click that would fill the list again first asks about the edits;
// Save cannot save on the server: it says so, and the list keeps its rows,
// their order and their edits.
TEST_F(StandInWindows, SaveInTheRefillQuestionRefuses)
{
    UpdateDB *window = UpdateDB::instance();
    window->gloss->setText(QStringLiteral("o"));
    window->SearchSign_Action();
    QueryListModel *rows = window->signList->listModel();
    const QString gloss = window->signList->Cell(0, UpdateDB::GlossColumn);
    // Which sign comes first is up to the store, so its ID is kept to ask for the same sign at the
    // end.
    const QString id = window->signList->RowID(0);
    ASSERT_FALSE(id.isEmpty());
    window->signList->setCell(0, UpdateDB::GlossColumn, QStringLiteral("CHANGED"));
    rows->setChanged(0, true);
    // Taken after the edit and left unsorted, so the later comparison covers both the edited text
    // and the order of the rows.
    const QStringList shown = rows->columnTexts(UpdateDB::GlossColumn);

    QString question;
    queueSaveChangesAnswer(m_prompter, SaveChanges::DoSave, &question);
    QHeaderView *header = window->signList->horizontalHeader();
    // A header gets its mouse events on its viewport. The click lands 5 pixels inside the section,
    // since a press right at the edge can start a resize instead.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(UpdateDB::POSColumn) + 5, header->height() / 2));
    EXPECT_EQ(question, QStringLiteral("Do you want to save changes in database?"));
    EXPECT_EQ(m_prompter.messages(), QStringList { LexiconGateway::readOnlyMessage() });
    EXPECT_EQ(rows->columnTexts(UpdateDB::GlossColumn), shown);
    EXPECT_TRUE(window->hasChanges(0));
    EXPECT_EQ(m_gateway.SQLValue(QStringLiteral("select gloss from sign where signID = ") + id), gloss);

    // The row is still marked, so closing asks once more.
    queueSaveChangesAnswer(m_prompter, SaveChanges::DontSave);
    EXPECT_TRUE(window->close());
}

TEST_F(StandInWindows, ListsSortThroughThePrefixedStatement)
{
    QueryListbox list;
    // Two columns for three selected fields: the last one, signID, is not shown but read through
    // RowID.
    list.setColumnCount(2);
    list.resize(300, 200);
    list.setSortColumnHandler([&list](int column) { return list.SortByColumn(column); });
    list.ChangeQuery(QStringLiteral("select gloss, pos, signID from sign where signID < 4 order by 1"), true);
    EXPECT_EQ(list.listModel()->columnTexts(0),
        (QStringList { QStringLiteral("GOOD"), QStringLiteral("HELLO"), QStringLiteral("THANK-YOU") }));
    // The list is already sorted by its first column, so sorting by it again turns the order
    // round.
    list.SortByColumn(0);
    // The list keeps its own statement without the prefix, and the gateway puts it in on the way
    // out. The next sort thus starts from the plain name again.
    EXPECT_EQ(list.statement(), QStringLiteral("select gloss, pos, signID from sign where signID < 4 order by 1 DESC"));
    EXPECT_EQ(m_gateway.lastStatement(),
        QStringLiteral("select gloss, pos, signID FROM orvik_sign where signID < 4 order by 1 DESC"));
    EXPECT_EQ(list.listModel()->columnTexts(0),
        (QStringList { QStringLiteral("THANK-YOU"), QStringLiteral("HELLO"), QStringLiteral("GOOD") }));
    // The IDs move with their rows: THANK-YOU is sign 2 and now comes first.
    EXPECT_EQ(list.RowID(0), QStringLiteral("2"));
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
}
