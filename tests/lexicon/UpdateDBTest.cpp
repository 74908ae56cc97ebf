// The "Signs Database" window on each kind of store: the search, editing
// cells through the choosers, the rows' unsaved marks, Save Changes,
// Duplicate, Delete, closing, the avatar and New Sign buttons, and the two
// menu commands of the lexicon windows.

#include "UpdateDBFixture.h"

#include "choosers/windows/GlossChooser.h"
#include "choosers/windows/MouthChooser.h"
#include "lexicon/windows/LexiconWindows.h"
#include "lexicon/windows/MaintenancePalette.h"
#include "lexicon/windows/QueryListModel.h"
#include "lexicon/windows/QueryListbox.h"
#include "lexicon/windows/UpdateDB.h"
#include "notation/HamNoSysTokens.h"
#include "platform/windows/Anchoring.h"
#include "platform/windows/HamNoSysFont.h"
#include "platform/windows/WindowRegistry.h"
#include "sigml/SiGML.h"
#include "sigml/windows/sigmlWindow.h"
#include "support/AvatarPlayer.h"
#include "support/WindowTestSupport.h"
#include "windowkit/MenuItems.h"
#include "windowkit/SaveChanges.h"
#include "windowkit/ShellRegistry.h"
#include "windowkit/WindowGlobals.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace LexiconTestSupport;

namespace {
using CellEditorsScope = SeamScope<LexiconWindows::CellEditors, &LexiconWindows::setCellEditors>;
using SignEntryOpenerScope = SeamScope<LexiconWindows::Opener, &LexiconWindows::setSignEntryOpener>;

// The empty class gives the shared fixture its own suite name. UpdateDBCommitTest and
// UpdateDBBusyFileTest derive from it to reach the same fixture with a shorter list of stores;
// googletest does not hand the tests of this suite down to them.
class UpdateDBTest : public UpdateDBFixture
{ };

// Gives the text a flag cell should hold after one double click, in the form the store itself
// shows: "true" becomes "false" and "1" becomes "0". Words are matched in either case but answered
// in lower case, so "TRUE" gives "false".
QString toggled(const QString &flag)
{
    if (flag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("false");
    if (flag.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("true");
    // Text that is neither word is taken as a digit: "1" gives "0", and anything else, an empty
    // text included, gives "1".
    return flag == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
}
} // namespace

TEST_P(UpdateDBTest, SearchListsTheGlossesThatHoldTheText)
{
    EXPECT_EQ(WindowGlobals::WindowTitle(window), QStringLiteral("Signs Database"));
    window->gloss->setText(QStringLiteral("ha"));
    QTest::keyClick(window->gloss, Qt::Key_Enter);
    // Key_Enter is the key of the number pad. It must not start the search, so the list is still
    // empty until Return is pressed.
    EXPECT_EQ(window->signList->ListCount(), 0);
    QTest::keyClick(window->gloss, Qt::Key_Return);
    EXPECT_EQ(window->gloss->text(), QStringLiteral("HA"));
    // The rows come in the order of their glosses, not of their signIDs: HALLO has signID 8 and
    // still stands before HAND with 2 and HAUS with 1.
    EXPECT_EQ(glosses(),
        (QStringList {
            QStringLiteral("HALLO"), QStringLiteral("HAND"), QStringLiteral("HAUS"), QStringLiteral("HAUT") }));
    EXPECT_FALSE(marked());

    // The notation shows as HamNoSys characters, in the HamNoSys font.
    const int haus = rowOf(QStringLiteral("HAUS"));
    EXPECT_EQ(window->signList->Cell(haus, UpdateDB::HamNoSysColumn),
        HamNoSysTokens::Tokens2Ham(QStringLiteral("hamflathand,hamextfingeru")));
    // Guards the comparison above: if the conversion gave an empty text for these tokens, an empty
    // cell would pass it.
    EXPECT_FALSE(window->signList->Cell(haus, UpdateDB::HamNoSysColumn).isEmpty());
    EXPECT_EQ(window->signList->Cell(haus, UpdateDB::SignIDColumn), QStringLiteral("1"));
    const QueryListModel *model = window->signList->listModel();
    // The fonts are read from the model by Qt::FontRole, per cell, so the check needs no painting.
    // The notation column and the gloss column of one row must answer with different fonts.
    const QFont hamNoSys = model->data(model->index(haus, UpdateDB::HamNoSysColumn), Qt::FontRole).value<QFont>();
    EXPECT_EQ(hamNoSys.family().toCaseFolded(), HamNoSysFont::family().toCaseFolded());
    EXPECT_EQ(hamNoSys.pointSize(), 16);
    const QFont gloss = model->data(model->index(haus, UpdateDB::GlossColumn), Qt::FontRole).value<QFont>();
    EXPECT_EQ(gloss.family(), QStringLiteral("Geneva"));
    EXPECT_EQ(gloss.pointSize(), 9);

    // A quote is part of the text; "%" and "_" keep their wildcard meaning.
    search(QStringLiteral("o'neil"));
    EXPECT_EQ(glosses(), QStringList { QStringLiteral("O'NEIL") });
    search(QStringLiteral("h_u"));
    // The text may stand anywhere in the gloss and "_" takes exactly one character: H, A, U fits
    // HAUS and HAUT, while HAND and HALLO have another third letter.
    EXPECT_EQ(glosses(), (QStringList { QStringLiteral("HAUS"), QStringLiteral("HAUT") }));
    search(QStringLiteral("z%a"));
    EXPECT_EQ(glosses(), QStringList { QStringLiteral("ZEBRA") });
    // Letter by letter: a sharp s stays one letter.
    search(QStringLiteral("straße"));
    // QString::toUpper() would turn the sharp s into "SS" and search for STRASSE, so the field's
    // upper case cannot come from a plain call of it on the whole text.
    EXPECT_EQ(window->gloss->text(), QStringLiteral("STRAßE"));
    EXPECT_EQ(window->signList->ListCount(), 0);
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();

    // An empty field only beeps.
    search(QString());
    EXPECT_EQ(m_prompter.beeps(), 1);
}

TEST_P(UpdateDBTest, EditingCellsMarksRowsAndSaveChangesWritesTheSelectedOnes)
{
    // Collects which editor was called, in what order and with what cell text. Each editor hands
    // back the new cell text, and getting the same text back stands for a cancelled chooser.
    QStringList asked;
    // The four editors are given by position: gloss, part of speech, notation, mouthing. They all
    // take and return a string, so two of them swapped would still compile; the prefixes in the
    // asked list would show it.
    CellEditorsScope editors({
        [&](const QString &value) {
            asked << QStringLiteral("gloss:") + value;
            return QStringLiteral("HOUSE");
        },
        [&](const QString &value) {
            asked << QStringLiteral("pos:") + value;
            return value + QStringLiteral("x");
        },
        [&](const QString &value) {
            asked << QStringLiteral("hns:") + value;
            return value; // cancelled
        },
        [&](const QString &value) {
            asked << QStringLiteral("mouth:") + value;
            return QStringLiteral("h'aUs");
        },
    });
    search(QStringLiteral("ha"));
    // Read before the clicks, because the form of a flag differs between stores and the expected
    // value is worked out from this text.
    const QString hausFlag = flagOf(QStringLiteral("HAUS"), UpdateDB::LOCColumn);
    doubleClick(QStringLiteral("HAUS"), UpdateDB::POSColumn);
    doubleClick(QStringLiteral("HAUS"), UpdateDB::HamNoSysColumn);
    doubleClick(QStringLiteral("HAUS"), UpdateDB::MouthingColumn);
    doubleClick(QStringLiteral("HAUS"), UpdateDB::LOCColumn);
    // The gloss is edited last: doubleClick() is given the row's gloss, and after this edit the
    // row is called HOUSE.
    doubleClick(QStringLiteral("HAUS"), UpdateDB::GlossColumn);
    const QString hamnosys = HamNoSysTokens::Tokens2Ham(QStringLiteral("hamflathand,hamextfingeru"));
    // Four entries for five double clicks: the flag cell is turned in place without an editor. The
    // notation editor receives the characters of the cell, not the token string of the table.
    EXPECT_EQ(asked,
        (QStringList { QStringLiteral("pos:N"), QStringLiteral("hns:") + hamnosys, QStringLiteral("mouth:haUs"),
            QStringLiteral("gloss:HAUS") }));
    const int house = rowOf(QStringLiteral("HOUSE"));
    // Stops the test if the renamed row is not found, as the checks below would otherwise use a
    // negative row.
    ASSERT_GE(house, 0);
    EXPECT_EQ(window->signList->Cell(house, UpdateDB::LOCColumn), toggled(hausFlag));
    EXPECT_TRUE(window->hasChanges(house));
    EXPECT_TRUE(marked());
    // Edits live in the list alone until Save Changes, so the table still has the old gloss, part
    // of speech, mouthing and flag.
    EXPECT_EQ(signRows().first(), QStringLiteral("1|HAUS|hamflathand,hamextfingeru|N|haUs|0|0|1"));

    // A flag cell holding neither form keeps its text, and the row is marked.
    const int hand = rowOf(QStringLiteral("HAND"));
    window->signList->setCell(hand, UpdateDB::SRCColumn, QStringLiteral("t"));
    doubleClick(QStringLiteral("HAND"), UpdateDB::SRCColumn);
    EXPECT_EQ(window->signList->Cell(hand, UpdateDB::SRCColumn), QStringLiteral("t"));
    EXPECT_TRUE(window->hasChanges(hand));

    // HAUT is marked too but not selected: it stays as it is.
    doubleClick(QStringLiteral("HAUT"), UpdateDB::GOLColumn);
    select({ QStringLiteral("HOUSE"), QStringLiteral("HAND") });
    // HAND is not saved: the list stays as it is, marks and edits with it,
    // and nothing is asked.
    window->UpdateSign->click();
    // All edits of the row arrive together: N became Nx, the mouthing holds a quote, and the last
    // flag went from 1 to 0. The notation is written back as tokens although the cell shows
    // characters.
    EXPECT_EQ(signRows().first(), QStringLiteral("1|HOUSE|hamflathand,hamextfingeru|Nx|h'aUs|0|0|0"));
    // The whole event list is compared, so a second message or a question about the marked rows
    // would fail here as well.
    EXPECT_EQ(m_prompter.events(),
        (QList<RecordingPrompter::Event> { { RecordingPrompter::Kind::Message,
            QStringLiteral("allowSRC is neither true nor false: \"t\" (update HAND)") } }));
    EXPECT_EQ(signRows().at(1), QStringLiteral("2|HAND|hamfist|N|hant|0|0|0"));
    // Marks are settled row by row: the written row loses its mark, while the refused one and the
    // one not selected keep theirs.
    EXPECT_FALSE(window->hasChanges(rowOf(QStringLiteral("HOUSE"))));
    EXPECT_TRUE(window->hasChanges(rowOf(QStringLiteral("HAND"))));
    EXPECT_TRUE(window->hasChanges(rowOf(QStringLiteral("HAUT"))));
    EXPECT_TRUE(marked());
    EXPECT_EQ(window->signList->Cell(rowOf(QStringLiteral("HAND")), UpdateDB::SRCColumn), QStringLiteral("t"));

    // Fixed and saved with Save Changes on every row: no row stays marked.
    window->signList->setCell(rowOf(QStringLiteral("HAND")), UpdateDB::SRCColumn, QStringLiteral("TRUE"));
    // Forgets the message of the first save, so that the empty event list below speaks for the
    // second save alone.
    m_prompter.clear();
    window->signList->SelectAll();
    window->UpdateSign->click();
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(marked());
    // The flag typed as "TRUE" is accepted in upper case and stored as 1.
    EXPECT_EQ(signRows().at(1), QStringLiteral("2|HAND|hamfist|N|hant|1|0|0"));
    // The double click on HAUT had turned its middle flag, so 1|1|0 is now stored as 1|0|0. HOUSE
    // drops out of the refilled list, since it does not contain HA.
    EXPECT_EQ(signRows().at(2), QStringLiteral("3|HAUT|hamfinger2|V||1|0|0"));
    // The refill shows the table's rows with the search text in upper case.
    EXPECT_EQ(glosses(), (QStringList { QStringLiteral("HALLO"), QStringLiteral("HAND"), QStringLiteral("HAUT") }));

    // Without a selection nothing is written.
    window->signList->setListIndex(-1);
    // Calls the button's action directly, so the check does not depend on whether the button can
    // be pressed without a selection.
    window->UpdateSign_Action();
    EXPECT_EQ(m_prompter.messages(), QStringList { QStringLiteral("No sign selected.") });

    // The store refuses the update: its message with the row's gloss, and the
    // row keeps its mark.
    window->signList->setListIndex(rowOf(QStringLiteral("HAND")));
    // Nothing was edited since the last save, so the mark is set by hand. Dropping the table then
    // makes the update fail on each kind of store.
    window->signList->listModel()->setChanged(rowOf(QStringLiteral("HAND")), true);
    ASSERT_TRUE(m_direct->exec(QStringLiteral("DROP TABLE sign")));
    m_prompter.clear();
    window->UpdateSign->click();
    ASSERT_EQ(m_prompter.events().size(), 1);
    ASSERT_EQ(m_prompter.messages().size(), 1);
    // Only the ending is fixed, because the words before it are the database's own and differ
    // between stores. The size check below makes sure that there are such words.
    EXPECT_TRUE(m_prompter.messages().first().endsWith(QStringLiteral(" (update HAND)")))
        << m_prompter.messages().first().toStdString();
    EXPECT_GT(m_prompter.messages().first().size(), QStringLiteral(" (update HAND)").size());
    EXPECT_TRUE(window->hasChanges(rowOf(QStringLiteral("HAND"))));
    EXPECT_TRUE(marked());
}

TEST_P(UpdateDBTest, ARowTheStoreRefusesKeepsItsMarkAndTheOthersAreSaved)
{
    // With this index a second row with the same gloss is refused by its own UPDATE, not at the
    // commit. UpdateDBCommitTest covers the later case.
    ASSERT_TRUE(m_direct->exec(QStringLiteral("CREATE UNIQUE INDEX sign_unique_gloss ON sign (gloss)")))
        << m_direct->error().toStdString();
    search(QStringLiteral("ha"));
    // HAND takes HALLO's gloss, which the table refuses; HAUS and HAUT come
    // after it in the list.
    const QStringList edited { QStringLiteral("HAND"), QStringLiteral("HAUS"), QStringLiteral("HAUT") };
    // Rows are looked up by gloss, so this loop changes only the mouthing. setCell() is followed
    // by setChanged() because no double click is there to mark the row.
    for (const QString &gloss : edited) {
        const int row = rowOf(gloss);
        window->signList->setCell(row, UpdateDB::MouthingColumn, QStringLiteral("new"));
        window->signList->listModel()->setChanged(row, true);
    }
    // The row number is kept, since the next line changes the gloss and two rows are then called
    // HALLO.
    const int hand = rowOf(QStringLiteral("HAND"));
    window->signList->setCell(hand, UpdateDB::GlossColumn, QStringLiteral("HALLO"));
    window->signList->SelectAll();
    window->UpdateSign->click();
    ASSERT_EQ(m_prompter.messages().size(), 1) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
    // The message names the gloss as the list shows it, HALLO, not the HAND that is still in the
    // table.
    EXPECT_TRUE(m_prompter.messages().first().endsWith(QStringLiteral(" (update HALLO)")))
        << m_prompter.messages().first().toStdString();
    // HAUS and HAUT are written although they come after the refused row. PostgreSQL rejects
    // further statements in a transaction after an error, so there this also shows that one
    // refusal is kept apart from the other rows.
    EXPECT_EQ(signRows().at(0), QStringLiteral("1|HAUS|hamflathand,hamextfingeru|N|new|0|0|1"));
    // A refused row is left out as a whole: its new mouthing is not written either, though only
    // the gloss was at fault.
    EXPECT_EQ(signRows().at(1), QStringLiteral("2|HAND|hamfist|N|hant|0|0|0"));
    EXPECT_EQ(signRows().at(2), QStringLiteral("3|HAUT|hamfinger2|V|new|1|1|0"));
    // The list stays as it is, the row not saved marked.
    EXPECT_EQ(m_prompter.events().size(), 1);
    EXPECT_TRUE(marked());
    int markedRows = 0;
    for (int row = 0; row < window->signList->ListCount(); ++row)
        markedRows += window->hasChanges(row) ? 1 : 0;
    // One marked row in all, and the next check says which, so a mark left on HAUS or HAUT would
    // be noticed.
    EXPECT_EQ(markedRows, 1);
    EXPECT_TRUE(window->hasChanges(hand));
}

TEST_P(UpdateDBTest, DuplicateAndDeleteSettleMarkedRowsFirst)
{
    search(QStringLiteral("ha"));
    select({ QStringLiteral("HAND"), QStringLiteral("HAUT") });
    // The table starts with signIDs 1 to 8. The first copy takes 8 + 1 = 9 and the second 9 + 1 =
    // 10, so the highest number must be read again for each copy.
    window->DuplicateSign->click();
    // Each copy takes one more than the highest signID at its moment.
    EXPECT_EQ(signRows().mid(8),
        (QStringList { QStringLiteral("9|HAND|hamfist|N|hant|0|0|0"), QStringLiteral("10|HAUT|hamfinger2|V||1|1|0") }));
    // Four found rows and two copies: the list was filled again with the same search text.
    EXPECT_EQ(window->signList->ListCount(), 6);
    // The first selected row is selected again, not its copy.
    EXPECT_EQ(window->signList->SelectedID(), QStringLiteral("2"));
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();

    // A marked row: Duplicate asks first; Cancel writes nothing and keeps the list.
    window->signList->setCell(rowOf(QStringLiteral("HALLO")), UpdateDB::POSColumn, QStringLiteral("Interj"));
    window->signList->listModel()->setChanged(rowOf(QStringLiteral("HALLO")), true);
    // The answer is queued before the click, because the question is asked and answered while
    // click() is still running.
    queueSaveChangesAnswer(m_prompter, SaveChanges::CancelClose);
    window->DuplicateSign->click();
    // Still the eight first rows and the two copies: Cancel stops the command before a copy is
    // made.
    EXPECT_EQ(signRows().size(), 10);
    EXPECT_EQ(window->signList->Cell(rowOf(QStringLiteral("HALLO")), UpdateDB::POSColumn), QStringLiteral("Interj"));
    EXPECT_EQ(m_prompter.events().size(), 1);

    // Don't Save leaves the table's row as it was; the copy takes the row as the list shows it.
    select({ QStringLiteral("HALLO") });
    queueSaveChangesAnswer(m_prompter, SaveChanges::DontSave);
    // The field is emptied before the click so that the refill has no search text. A search with
    // an empty field just beeps, whereas the refill after Duplicate then lists the whole table.
    window->gloss->clear();
    window->DuplicateSign->click();
    // The unsaved Interj goes into the new row 11, while row 8 keeps its I. The answer decides
    // about the marked row itself, not about what is copied.
    EXPECT_EQ(signRows().last(), QStringLiteral("11|HALLO|hamfinger2|Interj||0|0|0"));
    EXPECT_EQ(signRows().at(7), QStringLiteral("8|HALLO|hamfinger2|I||0|0|0"));
    EXPECT_FALSE(marked());
    // An empty search field lists every sign after a Duplicate.
    EXPECT_EQ(window->signList->ListCount(), 11);

    // Delete shows each signID, then deletes; a marked row is saved first.
    search(QStringLiteral("hallo"));
    ASSERT_EQ(window->signList->ListCount(), 2);
    // Both rows are called HALLO, so they are told apart by signID. The numbers are read from the
    // list and no order between the two is assumed.
    const QString kept = window->signList->RowID(1);
    window->signList->setCell(1, UpdateDB::MouthingColumn, QStringLiteral("h@"));
    window->signList->listModel()->setChanged(1, true);
    m_prompter.clear();
    queueSaveChangesAnswer(m_prompter, SaveChanges::DoSave);
    window->signList->setListIndex(0);
    const QString deleted = window->signList->SelectedID();
    window->DeleteSign->click();
    // messages() holds the shown signID but not the question about the marked row, which was
    // answered in the same click.
    EXPECT_EQ(m_prompter.messages(), QStringList { deleted });
    EXPECT_EQ(window->signList->ListCount(), 1);
    EXPECT_EQ(window->signList->RowID(0), kept);
    // Unlike Duplicate, Delete leaves nothing selected after the refill.
    EXPECT_EQ(window->signList->ListIndex(), -1);
    EXPECT_EQ(signRows().size(), 10);
    // The mouthing of the row that stays was unsaved when Delete was pressed; finding it in the
    // table shows that the save came before the refill.
    EXPECT_EQ(
        m_direct->value(QStringLiteral("select mouthing from sign where signID = ") + kept), QStringLiteral("h@"));
    EXPECT_EQ(
        m_direct->value(QStringLiteral("select count(*) from sign where signID = ") + deleted), QStringLiteral("0"));

    // With an empty search field Delete beeps after deleting and the list keeps the row.
    window->signList->setListIndex(0);
    window->gloss->clear();
    window->DeleteSign->click();
    EXPECT_EQ(signRows().size(), 9);
    // The sign is gone from the table, 10 rows to 9, but without a search text the list is not
    // filled again and still shows it.
    EXPECT_EQ(window->signList->ListCount(), 1);
    EXPECT_EQ(m_prompter.beeps(), 1);

    // Nothing selected.
    m_prompter.clear();
    window->signList->setListIndex(-1);
    window->DuplicateSign_Action();
    window->DeleteSign_Action();
    // Two equal messages, one from each action.
    EXPECT_EQ(m_prompter.messages(), (QStringList(2, QStringLiteral("No sign selected."))));
    EXPECT_EQ(signRows().size(), 9);
}

TEST_P(UpdateDBTest, TheSignImportFillsTheListAgain)
{
    search(QStringLiteral("ha"));
    MaintenancePalette palette;
    // Each line holds a signID, a tab and a gloss. Sign 1 gets a new gloss here, and the old signs
    // that are not listed are gone after the import.
    m_folder->write(QStringLiteral("import1.txt"), "1\tHAUS NEU\n20\tHAHA\n21\tZEBRA\n");
    m_prompter.clear();
    // Answers the import's own question, which comes before the list is touched.
    m_prompter.queueAnswer(true);
    palette.doImportSigns->click();
    EXPECT_EQ(m_prompter.messages(), QStringList { QStringLiteral("3 signs were imported.") });
    // HALLO, HAND and HAUT are no longer found, so the import replaced the table. ZEBRA was
    // imported too but does not match the search text still in use.
    EXPECT_EQ(glosses(), (QStringList { QStringLiteral("HAHA"), QStringLiteral("HAUS NEU") }));

    // Marked rows: the question of every refill; Cancel keeps the rows shown.
    const int row = rowOf(QStringLiteral("HAHA"));
    window->signList->setCell(row, UpdateDB::POSColumn, QStringLiteral("Interj"));
    window->signList->listModel()->setChanged(row, true);
    m_folder->write(QStringLiteral("import1.txt"), "1\tHAUS\n20\tHAHA\n22\tHALLO\n");
    m_prompter.queueAnswer(true);
    // This click asks twice: first whether to import, then, at the refill, what to do with the
    // marked row.
    queueSaveChangesAnswer(m_prompter, SaveChanges::CancelClose);
    palette.doImportSigns->click();
    // Cancel holds back the refill alone, so the list goes on showing HAUS NEU from the earlier
    // import.
    EXPECT_EQ(glosses(), (QStringList { QStringLiteral("HAHA"), QStringLiteral("HAUS NEU") }));
    EXPECT_TRUE(marked());

    // Save writes the marked row into the new table, then the list is filled.
    m_prompter.queueAnswer(true);
    queueSaveChangesAnswer(m_prompter, SaveChanges::DoSave);
    palette.doImportSigns->click();
    // The same file is imported once more. HAHA has signID 20 in it again, so the marked row still
    // finds its place in the new table.
    EXPECT_EQ(glosses(), (QStringList { QStringLiteral("HAHA"), QStringLiteral("HALLO"), QStringLiteral("HAUS") }));
    // The file has no part of speech, so Interj can only have come from the saved row.
    EXPECT_EQ(window->signList->Cell(rowOf(QStringLiteral("HAHA")), UpdateDB::POSColumn), QStringLiteral("Interj"));
    EXPECT_FALSE(marked());
}

TEST_P(UpdateDBTest, AHeadingClickThatFillsAgainAsksForMarkedRows)
{
    search(QStringLiteral("ha"));
    const int hand = rowOf(QStringLiteral("HAND"));
    window->signList->setCell(hand, UpdateDB::MouthingColumn, QStringLiteral("hEnd"));
    window->signList->listModel()->setChanged(hand, true);
    QHeaderView *header = window->signList->horizontalHeader();
    // Clicks a heading 5 pixels in from its left edge, at half height. The event goes to the
    // header's viewport, which is the widget that receives mouse events, and
    // sectionViewportPosition() allows for scrolling.
    const auto clickHeading = [header](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    queueSaveChangesAnswer(m_prompter, SaveChanges::CancelClose);
    clickHeading(UpdateDB::POSColumn);
    // Had the list been filled again, this cell would show the table's "hant".
    EXPECT_EQ(window->signList->Cell(rowOf(QStringLiteral("HAND")), UpdateDB::MouthingColumn), QStringLiteral("hEnd"));
    EXPECT_TRUE(marked());

    queueSaveChangesAnswer(m_prompter, SaveChanges::DoSave);
    clickHeading(UpdateDB::POSColumn);
    EXPECT_EQ(signRows().at(1), QStringLiteral("2|HAND|hamfist|N|hEnd|0|0|0"));
    EXPECT_FALSE(marked());
    // Refilled, with the notation as characters again.
    EXPECT_EQ(window->signList->Cell(rowOf(QStringLiteral("HAND")), UpdateDB::HamNoSysColumn),
        HamNoSysTokens::Tokens2Ham(QStringLiteral("hamfist")));

    // The same heading again cannot turn an order the statement does not have.
    clickHeading(UpdateDB::POSColumn);
    // Just this one message after three clicks: the first two asked their questions, and the third
    // found no marked row to ask about.
    EXPECT_EQ(m_prompter.messages(), QStringList { QStringLiteral("SQL statement has no proper \"order by\" info") });
    EXPECT_EQ(window->signList->Cell(rowOf(QStringLiteral("HAND")), UpdateDB::HamNoSysColumn),
        HamNoSysTokens::Tokens2Ham(QStringLiteral("hamfist")));
}

TEST_P(UpdateDBTest, ClosingAsksOnlyForMarkedRows)
{
    search(QStringLiteral("ha"));
    // No marked row: no question.
    EXPECT_TRUE(window->close());
    // No event loop runs between the steps of a test, so the deletion that the close has put off
    // is carried out here. The window pointer then becomes null by itself.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_TRUE(m_prompter.events().isEmpty());

    window = UpdateDB::instance();
    search(QStringLiteral("ha"));
    // Edits the mouthing of a row and marks it. It captures this, so after a window is closed and
    // opened again it works on the new one.
    const auto mark = [this](const QString &gloss, const QString &mouthing) {
        window->signList->setCell(rowOf(gloss), UpdateDB::MouthingColumn, mouthing);
        window->signList->listModel()->setChanged(rowOf(gloss), true);
    };
    mark(QStringLiteral("HAUT"), QStringLiteral("hO:t"));
    queueSaveChangesAnswer(m_prompter, SaveChanges::CancelClose);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->hasChanges(rowOf(QStringLiteral("HAUT"))));

    // Save with a row that cannot be written keeps the window open.
    mark(QStringLiteral("HAND"), QStringLiteral("hEnd"));
    // An empty flag is neither true nor false, so HAND cannot be written while HAUT can.
    window->signList->setCell(rowOf(QStringLiteral("HAND")), UpdateDB::GOLColumn, QString());
    queueSaveChangesAnswer(m_prompter, SaveChanges::DoSave);
    EXPECT_FALSE(window->close());
    // The save is not all or nothing: HAUT was written and lost its mark, and the window stays
    // open because HAND is still marked.
    EXPECT_EQ(signRows().at(2), QStringLiteral("3|HAUT|hamfinger2|V|hO:t|1|1|0"));
    EXPECT_EQ(signRows().at(1), QStringLiteral("2|HAND|hamfist|N|hant|0|0|0"));
    EXPECT_TRUE(window->hasChanges(rowOf(QStringLiteral("HAND"))));
    EXPECT_FALSE(window->hasChanges(rowOf(QStringLiteral("HAUT"))));
    EXPECT_TRUE(marked());

    // Don't Save closes without writing.
    queueSaveChangesAnswer(m_prompter, SaveChanges::DontSave);
    // HAND is the one row still marked from the failed save, so closing asks again.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(signRows().at(1), QStringLiteral("2|HAND|hamfist|N|hant|0|0|0"));

    // Save writes the marked rows and closes.
    window = UpdateDB::instance();
    search(QStringLiteral("ha"));
    mark(QStringLiteral("HAND"), QStringLiteral("hEnd"));
    queueSaveChangesAnswer(m_prompter, SaveChanges::DoSave);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(signRows().at(1), QStringLiteral("2|HAND|hamfist|N|hEnd|0|0|0"));
}

TEST_P(UpdateDBTest, TheAvatarAndNewSignButtons)
{
    LoopbackAvatar avatar;
    ASSERT_TRUE(avatar.isListening());
    int opened = 0;
    // Counts the calls in place of opening the sign entry window, so InsertSign can be pressed
    // without it.
    SignEntryOpenerScope opener([&opened] { ++opened; });

    window->KelvoSiGML->click();
    EXPECT_EQ(m_prompter.messages(), QStringList { QStringLiteral("No sign selected.") });
    // A connection may arrive late. Waiting for those already under way keeps the count of 0 below
    // from passing too early.
    ASSERT_TRUE(avatar.player().waitForEarlierConnections());
    EXPECT_EQ(avatar.player().connections(), 0u);

    // Rows 2 and 5 selected: as many rows from the first selected one on, 2
    // and 3, their notation as token strings.
    search(QStringLiteral("%"));
    ASSERT_EQ(window->signList->ListCount(), 8);
    const QueryListModel *rows = window->signList->listModel();
    // Select adds to the selection without clearing it, and Rows extends it over all columns. Rows
    // count from 0, so these are the third and the sixth.
    window->signList->selectionModel()->select(
        rows->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    window->signList->selectionModel()->select(
        rows->index(5, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QString signs;
    // Two rows are selected and the first is row 2, so rows 2 and 3 are expected; row 5 is not
    // sent although it is selected.
    for (int row = 2; row <= 3; ++row) {
        const QString tokens = HamNoSysTokens::Ham2Tokens(window->signList->Cell(row, UpdateDB::HamNoSysColumn));
        // The expected text is built with the same converters as the sent one, so an empty
        // conversion could agree on both sides. This check rules that out.
        EXPECT_TRUE(tokens.startsWith(QStringLiteral("ham"))) << tokens.toStdString();
        signs += SiGML::ExtractSiGML(window->signList->Cell(row, UpdateDB::GlossColumn), tokens,
            window->signList->Cell(row, UpdateDB::MouthingColumn));
    }
    window->KelvoSiGML->click();
    ASSERT_TRUE(avatar.player().waitForTexts(1));
    // Both signs travel in one text with a single wrapping around them.
    EXPECT_EQ(QString::fromUtf8(avatar.player().finished().front()), SiGML::WrapSiGML(signs));

    // With Option held each press opens a new preview window and sends nothing.
    {
        // The block ends the held key before the InsertSign clicks further down.
        KeysScope option(Qt::AltModifier);
        window->KelvoSiGML->click();
        window->KelvoSiGML->click();
    }
    // The previews are gathered first and deleted in a second loop, after their number and text
    // were checked.
    QList<sigmlWindow *> previews;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *preview = qobject_cast<sigmlWindow *>(widget))
            previews.append(preview);
    }
    EXPECT_EQ(previews.size(), 2);
    for (sigmlWindow *preview : previews) {
        EXPECT_EQ(preview->text(), SiGML::WrapSiGML(signs));
        delete preview;
    }
    // Still the one connection of the plain click: the two presses with Option made none.
    EXPECT_EQ(avatar.player().connections(), 1u);

    window->InsertSign->click();
    window->InsertSign->click();
    EXPECT_EQ(opened, 2);
}

TEST_P(UpdateDBTest, TheCellsAreEditedInTheTierChoosers)
{
    // The editors the program registers: the mouth chooser opens on the cell.
    search(QStringLiteral("hand"));
    QString preset;
    // The chooser runs inside doubleClick(), so what the user would do in it is queued beforehand.
    // The function gets the open dialog, acts on it and returns its result.
    m_prompter.queueModal([&preset](QDialog *dialog) {
        auto *chooser = qobject_cast<MouthChooser *>(dialog);
        // For any other dialog 0, the value of QDialog::Rejected, is returned; preset then stays
        // empty and the checks below fail.
        if (!chooser)
            return 0;
        preset = chooser->mouthing->text();
        chooser->mouthing->setText(QStringLiteral("h{nd"));
        chooser->SelectMouth->click();
        return int(QDialog::Accepted);
    });
    doubleClick(QStringLiteral("HAND"), UpdateDB::MouthingColumn);
    EXPECT_EQ(preset, QStringLiteral("hant"));
    EXPECT_EQ(window->signList->Cell(0, UpdateDB::MouthingColumn), QStringLiteral("h{nd"));
    EXPECT_TRUE(window->hasChanges(0));
    ASSERT_FALSE(m_prompter.events().isEmpty());
    EXPECT_EQ(m_prompter.events().last().kind, RecordingPrompter::Kind::Modal);
}

TEST_P(UpdateDBTest, TheGlossChooserKeepsAnUneditedGlossAndMakesAnEditedOneOneLine)
{
    search(QStringLiteral("hand"));
    // Queues one answer for the gloss chooser. A null text means OK without touching the field,
    // while an empty text that is not null would be typed in.
    const auto answer = [this](const QString &typed) {
        // The text is captured by value, because the queued function runs after answer() has
        // returned.
        m_prompter.queueModal([typed](QDialog *dialog) {
            auto *chooser = qobject_cast<GlossChooser *>(dialog);
            if (!chooser)
                return 0;
            if (!typed.isNull())
                chooser->GlossField->setPlainText(typed);
            chooser->SelectGloss->click();
            return int(QDialog::Accepted);
        });
    };
    // OK without an edit: every line end as it was.
    for (const QString &gloss : { QStringLiteral("TWO\rLINES"), QStringLiteral("TWO\r\nLINES"),
             QStringLiteral("TWO\u2029LINES"), QStringLiteral("NO\u00a0BREAK") }) {
        // One row serves every round. It is found by the gloss just put into it, which is also the
        // text the chooser must give back.
        window->signList->setCell(0, UpdateDB::GlossColumn, gloss);
        answer(QString());
        doubleClick(gloss, UpdateDB::GlossColumn);
        // The plain text of a Qt text document has "\n" for a paragraph separator and an ordinary
        // blank for a no-break space, so a gloss read back from such a field would not be the same
        // text.
        EXPECT_EQ(window->signList->Cell(0, UpdateDB::GlossColumn), gloss);
    }
    // Typed or pasted: line breaks and tabs become blanks.
    answer(QStringLiteral("NEW\tGLOSS\nHERE"));
    // The cell still holds the last gloss of the loop, so the row is looked up by whatever it
    // shows now. The tab and the line break become one blank each.
    doubleClick(window->signList->Cell(0, UpdateDB::GlossColumn), UpdateDB::GlossColumn);
    EXPECT_EQ(window->signList->Cell(0, UpdateDB::GlossColumn), QStringLiteral("NEW GLOSS HERE"));
    EXPECT_TRUE(m_prompter.messages().isEmpty());
}

// Runs each test of this suite three times, once per store; storeName makes the names of the runs.
INSTANTIATE_TEST_SUITE_P(
    Stores, UpdateDBTest, testing::Values(Store::Local, Store::MySQL, Store::PostgreSQL), storeName);

// PostgreSQL can check a constraint at the commit, after every row was written.
namespace {
// A suite of its own, so that it can be run on PostgreSQL alone.
class UpdateDBCommitTest : public UpdateDBTest
{ };
} // namespace

TEST_P(UpdateDBCommitTest, ACommitTheStoreRefusesKeepsEveryMarkAndIsReportedOnce)
{
    // DEFERRABLE INITIALLY DEFERRED puts the check off until the commit. Two rows may share a
    // gloss in between, so each UPDATE succeeds and the failure belongs to no single row.
    ASSERT_TRUE(m_direct->exec(
        QStringLiteral("ALTER TABLE sign ADD CONSTRAINT sign_gloss_once UNIQUE (gloss) DEFERRABLE INITIALLY DEFERRED")))
        << m_direct->error().toStdString();
    // Taken after the constraint is added and before any edit, to compare the whole table after
    // the refused commit.
    const QStringList before = signRows();
    search(QStringLiteral("ha"));
    const int hand = rowOf(QStringLiteral("HAND"));
    ASSERT_GE(hand, 0);
    for (int row = 0; row < window->signList->ListCount(); ++row) {
        window->signList->setCell(row, UpdateDB::MouthingColumn, QStringLiteral("new"));
        window->signList->listModel()->setChanged(row, true);
    }
    // HAND takes HALLO's gloss: each update passes, the commit does not.
    window->signList->setCell(hand, UpdateDB::GlossColumn, QStringLiteral("HALLO"));
    window->signList->SelectAll();
    // The refill asks about the rows still marked: Cancel keeps the list.
    queueSaveChangesAnswer(m_prompter, SaveChanges::CancelClose);
    window->UpdateSign->click();

    ASSERT_EQ(m_prompter.messages().size(), 1) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
    const QString message = m_prompter.messages().first();
    // The name of the constraint shows that the database's own error text reaches the user.
    EXPECT_TRUE(message.contains(QStringLiteral("sign_gloss_once"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral(" (update HALLO)"))) << message.toStdString();
    EXPECT_EQ(signRows(), before);
    // Every update had passed before the commit failed, so marks may be taken away only once the
    // commit has succeeded; otherwise these rows would look saved.
    for (int row = 0; row < window->signList->ListCount(); ++row)
        EXPECT_TRUE(window->hasChanges(row)) << row;
    EXPECT_TRUE(marked());
    EXPECT_EQ(window->signList->Cell(hand, UpdateDB::GlossColumn), QStringLiteral("HALLO"));

    // The store takes the next commit: the rows are saved and their marks go.
    window->signList->setCell(hand, UpdateDB::GlossColumn, QStringLiteral("HAND"));
    m_prompter.clear();
    // The list was not filled again, so the selection made by SelectAll() and all marks are still
    // there for this second try.
    window->UpdateSign->click();
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(signRows().at(1), QStringLiteral("2|HAND|hamfist|N|new|0|0|0"));
    EXPECT_FALSE(marked());
}

INSTANTIATE_TEST_SUITE_P(Stores, UpdateDBCommitTest, testing::Values(Store::PostgreSQL), storeName);

// Another program writing the local lexicon file holds it as long as it likes.
namespace {
// A suite of its own for the local store, since the test opens the lexicon file directly.
class UpdateDBBusyFileTest : public UpdateDBTest
{ };
} // namespace

TEST_P(UpdateDBBusyFileTest, SaveChangesWaitsForTheFileOnceAndKeepsEveryMark)
{
    // SignIDs 101 to 110 with the glosses BUSY1 to BUSY10: enough rows for a wait per row to add
    // up to a clearly longer time.
    for (int i = 1; i <= 10; ++i)
        insertSign(100 + i, QStringLiteral("BUSY%1").arg(i), QStringLiteral("hamfist"), QStringLiteral("N"));
    search(QStringLiteral("busy"));
    ASSERT_EQ(window->signList->ListCount(), 10);
    for (int row = 0; row < 10; ++row) {
        window->signList->setCell(row, UpdateDB::MouthingColumn, QStringLiteral("new"));
        window->signList->listModel()->setChanged(row, true);
    }
    const QStringList before = signRows();
    Direct other(QStringLiteral("QSQLITE"), m_folder->filePath(QStringLiteral("lexicon.rsd")));
    // BEGIN IMMEDIATE takes SQLite's write lock at once and holds it until the transaction ends.
    // The update changes no value; other connections cannot write meanwhile.
    ASSERT_TRUE(other.exec(
        { QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("UPDATE sign SET pos = pos WHERE signID = 101") }))
        << other.error().toStdString();
    window->signList->SelectAll();
    QElapsedTimer clock;
    clock.start();
    window->UpdateSign->click();
    // In milliseconds. The limit is for the whole click, so the ten rows must share one wait
    // instead of each waiting in turn.
    EXPECT_LT(clock.elapsed(), 10000);
    ASSERT_EQ(m_prompter.messages().size(), 1) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(m_prompter.messages().first().contains(LexiconGateway::busyMessage()))
        << m_prompter.messages().first().toStdString();
    for (int row = 0; row < 10; ++row)
        EXPECT_TRUE(window->hasChanges(row)) << row;

    // Once the other program is done, the rows are saved.
    ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK"))) << other.error().toStdString();
    // The rollback frees the file, and the table is as before: neither the other connection nor
    // the failed save left anything behind.
    EXPECT_EQ(signRows(), before);
    m_prompter.clear();
    window->UpdateSign->click();
    EXPECT_TRUE(m_prompter.messages().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(marked());
    // The rows come in the order of their signIDs, so the last one is 110, the last row of the ten
    // to be saved.
    EXPECT_TRUE(signRows().last().contains(QStringLiteral("|new|"))) << signRows().last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Stores, UpdateDBBusyFileTest, testing::Values(Store::Local), storeName);

// --- The window without a store of its own.

namespace {
// Has no store as a parameter, so its tests are plain TEST_F and run once.
class LexiconWindowsTest : public testing::Test
{
protected:
    // instance() shares its window between callers, so a window left open would be met by the next
    // test. The prompter is still there at this point, as members are destroyed after TearDown().
    void TearDown() override { closeAllWindows(); }

    RecordingPrompter prompter;
};
} // namespace

TEST_F(LexiconWindowsTest, TheMenuCommandsOpenOneWindowEach)
{
    ASSERT_TRUE(ShellRegistry::runWindowCommand(MenuItems::DBsigns));
    UpdateDB *signs = UpdateDB::instance();
    EXPECT_TRUE(signs->isVisible());
    ASSERT_TRUE(ShellRegistry::runWindowCommand(MenuItems::DBsigns));
    int count = 0;
    // Counts in the registry of windows as well as comparing pointers: a second window could exist
    // although instance() still returns the first.
    for (QWidget *window : WindowRegistry::instance().windows())
        count += qobject_cast<UpdateDB *>(window) ? 1 : 0;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(UpdateDB::instance(), signs);

    ASSERT_TRUE(ShellRegistry::runWindowCommand(MenuItems::MaintenanceDBMaintenance));
    // A QPointer turns null when its object is deleted, which is how the close is checked further
    // down.
    QPointer<MaintenancePalette> palette = MaintenancePalette::instance();
    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(palette->windowTitle(), QStringLiteral("Maintenance"));
    ASSERT_TRUE(ShellRegistry::runWindowCommand(MenuItems::MaintenanceDBMaintenance));
    EXPECT_EQ(MaintenancePalette::instance(), palette.data());
    palette->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(palette);
    // Asking again after the deletion must make a new palette, not return the old pointer. The
    // test deletes this one itself.
    EXPECT_NE(MaintenancePalette::instance(), nullptr);
    delete MaintenancePalette::instance();
}

TEST_F(LexiconWindowsTest, TheLayoutFollowsTheWindow)
{
    UpdateDB *window = UpdateDB::instance();
    QWidget *content = window->centralWidget();
    // Every label and button shows its whole text, here and in the palette.
    EXPECT_EQ(cutOffTexts(window), QStringList());
    MaintenancePalette palette;
    palette.show();
    EXPECT_EQ(cutOffTexts(&palette), QStringList());
    const int listHeight = window->signList->height();
    const QSize size = content->size();
    // Adds to the window what its content lacks to be 400 high: with a content of 350 the window
    // grows by 50. Title and menu heights need not be known this way.
    window->resize(window->width(), window->height() + (400 - size.height()));
    QApplication::processEvents();
    ASSERT_EQ(content->height(), 400);
    // The buttons keep their distance of 400 - 360 = 40 from the lower edge, and the list takes up
    // the whole difference in height, while the search field stays at the top.
    for (QPushButton *button : { window->UpdateSign, window->DuplicateSign, window->DeleteSign, window->InsertSign })
        EXPECT_EQ(button->y(), 360) << button->objectName().toStdString();
    EXPECT_EQ(window->signList->height(), listHeight + 400 - size.height());
    EXPECT_EQ(window->gloss->y(), 20);
    EXPECT_EQ(window->KelvoSiGML->y(), 23);
    EXPECT_EQ(window->KelvoSiGML->size(), QSize(38, 38));
    // The list's columns share its width as the layout gives them.
    EXPECT_EQ(window->signList->ColumnWidths(), QStringLiteral("17%,8%,30%,15%,10%,10%,10%"));
    // The third column has 30% of the viewport's width, rounded: 150 for a width of 500. The seven
    // shares add up to 100.
    EXPECT_EQ(
        window->signList->horizontalHeader()->sectionSize(2), qRound(window->signList->viewport()->width() * 0.3));
}
