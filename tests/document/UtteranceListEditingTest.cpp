/*
 * Drives the utterance list of a document window with key presses, clicks, drops and direct calls,
 * then checks that the list rows, the XML tree and the windows open on single utterances still
 * agree. A test usually writes a small document to the test folder, opens it, attaches probe
 * windows to some rows, makes one edit and compares. Probes have to be opened before the edit,
 * because what is checked is how their row number, title and sentence follow it. A test that
 * closes its document itself first clears the save flag or queues an answer to the question that
 * the close raises.
 */
#include "DocumentTestSupport.h"
#include "ProbeUtteranceWindow.h"

#include "document/SignedText.h"
#include "document/UtteranceListModel.h"
#include "document/windows/TextWindow.h"
#include "platform/windows/RecordingPrompter.h"
#include "support/TestFolder.h"
#include "windowkit/ReorderTableView.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLElement.h"

#include <QApplication>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace DocumentTestSupport;

namespace {

// Source data for one utterance element. The strings are pasted into XML attributes unescaped, so
// they must not contain a quote, an ampersand or a less-than sign.
struct Utterance
{
    QString spoken;
    QStringList glosses;
};

// TearDown runs before the members are destroyed, so the windows close while the prompter and the
// folder still exist.
class UtteranceListEditingTest : public testing::Test
{
protected:
    void TearDown() override { closeAllWindows(); }

    // A document window on a file "story.orvik" holding these utterances.
    TextWindow *open(const QList<Utterance> &utterances, const QString &name = QStringLiteral("story.orvik"))
    {
        // An utterance with no glosses still gets its opening and closing tags, so it yields a
        // list row with an empty gloss cell.
        QString body;
        for (const Utterance &utterance : utterances) {
            body += QStringLiteral("<utterance spoken=\"%1\">").arg(utterance.spoken);
            for (const QString &gloss : utterance.glosses)
                body += QStringLiteral("<sign gloss=\"%1\" signid=\"\"/>").arg(gloss);
            body += QStringLiteral("</utterance>");
        }
        const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>"
                                            "<signedtext database=\"SignData.rsd\" language=\"sgn-gb\" "
                                            "spokenlanguage=\"en\">%1</signedtext>")
                                 .arg(body);
        TextWindow *window = openDocument(folder.write(name, text.toUtf8()));
        // A fatal assertion cannot be used in a function that returns a value, so a failed open is
        // reported here and the null pointer still reaches the caller.
        EXPECT_TRUE(window);
        return window;
    }

    // An utterance window on a row, opened as the document window opens one.
    ProbeUtteranceWindow *openWindow(TextWindow *window, int row)
    {
        auto *probe = WindowMenuWindow::create<ProbeUtteranceWindow>();
        // The title counts from 1, so row 0 of story.orvik gives "story.orvikSentence1". When the
        // document renames a window it writes "story.orvik (0)", counting from 0. The two forms
        // let a test tell a window that was retitled from one that was left alone.
        probe->setWindowTitle(window->Title() + QStringLiteral("Sentence") + QString::number(row + 1));
        probe->sentence = window->utterancesModel()->cellText(row, 0);
        // Both copies start equal, so a fresh probe holds no sentence that differs from the
        // committed one.
        probe->committedSentence = probe->sentence;
        // The row number and the owning document tie the probe to its utterance; edits that shift
        // rows are expected to update this number.
        probe->id = row;
        probe->father = window;
        return probe;
    }

    static void select(TextWindow *window, const QList<int> &selected) { selectRows(window, selected); }

    // Opens the sentence editor of a row through real clicks.
    static QPlainTextEdit *editSentence(TextWindow *window, int row)
    {
        // The window has to be on screen first, or the cell rectangle and the clicks aimed at it
        // would not match a laid out list.
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        ReorderTableView *list = window->utterances;
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        // The lookup goes by object name and gives null if the clicks opened no editor, which is
        // why callers assert the result.
        return list->findChild<QPlainTextEdit *>(QStringLiteral("cellEditor"));
    }

    // Takes queued answers to file and save questions and records what was asked; an empty event
    // list shows that an edit asked nothing.
    RecordingPrompter prompter;
    TestFolder folder;
};

} // namespace

TEST_F(UtteranceListEditingTest, TypedSentenceReachesTheTreeAndTheWindowAtEveryKeystroke)
{
    // In the strings compared below, a bar ends the sentence and a space follows each gloss, so
    // this first utterance reads "Hi|G1 " in the tree.
    TextWindow *window = open({ { QStringLiteral("Hi"), { QStringLiteral("G1") } }, { QStringLiteral("B"), {} } });
    ProbeUtteranceWindow *probe = openWindow(window, 0);
    QPlainTextEdit *editor = editSentence(window, 0);
    ASSERT_TRUE(editor);
    // Opening the editor alone must not mark the document as changed.
    EXPECT_FALSE(window->GetNeedsSave());
    // The mark lands after "Hi", so the editor opens with its caret at the end and nothing
    // selected. The editor is still open during the checks, so no commit is needed for the text to
    // arrive.
    QTest::keyClick(editor, '!');
    EXPECT_EQ(tree(window).first(), QStringLiteral("Hi!|G1 "));
    EXPECT_EQ(probe->sentence, QStringLiteral("Hi!"));
    EXPECT_TRUE(window->GetNeedsSave());
    // The caret stays where the person types.
    editor->moveCursor(QTextCursor::Start);
    // Two keystrokes show whether the caret survives the first update: had it jumped to the end,
    // the second space would follow the exclamation mark. Leading spaces also reach the tree
    // untrimmed while typing, unlike in a split.
    QTest::keyClicks(editor, QStringLiteral("  "));
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("  Hi!"));
    EXPECT_EQ(probe->sentence, QStringLiteral("  Hi!"));
    EXPECT_EQ(tree(window).first(), QStringLiteral("  Hi!|G1 "));
}

TEST_F(UtteranceListEditingTest, SplitKeysAndWhatEachPartKeeps)
{
    const struct
    {
        // Names the case in failure messages, since the cases share one loop.
        const char *what;
        const char *text;
        // Counted in characters from 0. In "  Hello world" position 8 lies just before the "w", so
        // the left part is "  Hello " and the right part "world".
        int caret;
        int selectTo; // -1: no selection
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool splits;
        // Expected sentence of the split row in the tree, the text left in the editor, and the
        // sentence of the new row. They differ in trimming: for the first case the tree gets
        // "Hello" while the editor keeps its leading spaces as "  Hello". Cases that do not split
        // leave them unused.
        const char *first, *editor, *second;
    } cases[] = {
        { "keypad Enter", "  Hello world", 8, -1, Qt::Key_Enter, Qt::KeypadModifier, true, "Hello", "  Hello",
            "world" },
        { "caret at the start", "  Hello world", 0, -1, Qt::Key_Enter, Qt::KeypadModifier, true, "", "",
            "Hello world" },
        { "Control+Return at the end", "Hello world", 11, -1, Qt::Key_Return, Qt::ControlModifier, true, "Hello world",
            "Hello world", "" },
        { "Return alone", "Hello world", 5, -1, Qt::Key_Return, Qt::NoModifier, false, "", "", "" },
        { "Enter with text selected", "Hello world", 0, 5, Qt::Key_Enter, Qt::KeypadModifier, false, "", "", "" },
    };
    for (const auto &c : cases) {
        prompter.clear();
        // The edited row sits between two others, so a split that disturbs a neighbour or inserts
        // in the wrong place shows up.
        TextWindow *window = open({ { QStringLiteral("A"), {} }, { QString::fromUtf8(c.text), { "G1", "G2" } },
            { QStringLiteral("C"), {} } });
        QPlainTextEdit *editor = editSentence(window, 1);
        ASSERT_TRUE(editor) << c.what;
        // Cleared so that the flag checked after the key can come only from the split.
        window->SetNeedsSave(false);
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(c.caret);
        // Keeping the anchor at the caret turns the move into a selection: caret 0 and selectTo 5
        // select "Hello".
        if (c.selectTo >= 0)
            cursor.setPosition(c.selectTo, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        QTest::keyClick(editor, c.key, c.modifiers);

        if (!c.splits) {
            EXPECT_EQ(window->utterancesModel()->rowCount(), 3) << c.what;
            EXPECT_EQ(tree(window).size(), 3) << c.what;
            // Without a split the key acts as ordinary input, a line break or a replaced
            // selection, so the text must have changed.
            EXPECT_NE(editor->toPlainText(), QString::fromUtf8(c.text)) << c.what << ": the editor takes the key";
            // Clearing the flag lets the window close without a question, for which no answer is
            // queued.
            window->SetNeedsSave(false);
            window->close();
            continue;
        }
        EXPECT_EQ(editor->toPlainText(), QString::fromUtf8(c.editor)) << c.what;
        const QString first = QString::fromUtf8(c.first);
        const QString second = QString::fromUtf8(c.second);
        // Both glosses stay with the first part wherever the caret was; the new utterance starts
        // without signs.
        EXPECT_EQ(tree(window), QStringList({ "A|", first + "|G1 G2 ", second + "|", "C|" })) << c.what;
        // The list shows the editor's text, so leading spaces remain here although the tree has
        // lost them.
        EXPECT_EQ(rows(window), QStringList({ "A|", QString::fromUtf8(c.editor) + "|G1 G2 ", second + "|", "C|" }))
            << c.what;
        // The new row keeps the list's default look; the others are bordered.
        EXPECT_FALSE(window->utterancesModel()->isBordered(2)) << c.what;
        // Row 3 is the former row 2, which must carry its border along when it moves down.
        EXPECT_TRUE(window->utterancesModel()->isBordered(3)) << c.what;
        EXPECT_TRUE(window->GetNeedsSave()) << c.what;
        // Leaving the editor writes nothing more.
        QTest::keyClick(editor, Qt::Key_Tab);
        // Lets any work posted by leaving the editor run before the tree is read again. A late
        // write of the editor's text would show in the first case as "  Hello" in place of
        // "Hello".
        QApplication::processEvents();
        EXPECT_EQ(tree(window).at(1), first + "|G1 G2 ") << c.what;
        window->SetNeedsSave(false);
        window->close();
    }
}

TEST_F(UtteranceListEditingTest, SplitMovesTheLaterWindowsDown)
{
    // Four rows give one window on the split row and two below it, so a shift that stops after the
    // next row is caught.
    TextWindow *window = open({ { QStringLiteral("A"), {} }, { QStringLiteral("Hello world"), { "G1" } },
        { QStringLiteral("C"), {} }, { QStringLiteral("D"), {} } });
    ProbeUtteranceWindow *own = openWindow(window, 1);
    ProbeUtteranceWindow *third = openWindow(window, 2);
    ProbeUtteranceWindow *fourth = openWindow(window, 3);
    QPlainTextEdit *editor = editSentence(window, 1);
    ASSERT_TRUE(editor);
    QTextCursor cursor = editor->textCursor();
    // Position 6 is just before the "w"; the space at the cut belongs to neither sentence
    // afterwards.
    cursor.setPosition(6);
    editor->setTextCursor(cursor);
    QTest::keyClick(editor, Qt::Key_Enter, Qt::KeypadModifier);

    EXPECT_EQ(own->id, 1);
    // The split row keeps its number, so its title stays in the form it was opened with; only its
    // sentence shrinks.
    EXPECT_EQ(own->windowTitle(), QStringLiteral("story.orvikSentence2"));
    EXPECT_EQ(own->sentence, QStringLiteral("Hello"));
    // Rows after the cut move down by one, 2 to 3 and 3 to 4, and their titles are rewritten with
    // the number counted from 0.
    EXPECT_EQ(third->id, 3);
    EXPECT_EQ(third->windowTitle(), QStringLiteral("story.orvik (3)"));
    EXPECT_EQ(fourth->id, 4);
    EXPECT_EQ(fourth->windowTitle(), QStringLiteral("story.orvik (4)"));
    // The new row has no window yet. Finding one here would mean that a later window had kept its
    // old number.
    EXPECT_EQ(window->FindUtteranceWindow(2), nullptr);
    EXPECT_EQ(window->FindUtteranceWindow(3), third);
}

TEST_F(UtteranceListEditingTest, JoinWithTheNextUtterance)
{
    TextWindow *window = open({ { QStringLiteral("Good"), { "G1", "G2" } },
        { QStringLiteral("morning"), { "G3", "G4" } }, { QStringLiteral("C"), {} }, { QStringLiteral("D"), {} } });
    ProbeUtteranceWindow *first = openWindow(window, 0);
    // A guarded pointer turns null if the closed window is deleted, so the later assert can tell
    // that case from a window that is merely closed.
    QPointer<ProbeUtteranceWindow> second = openWindow(window, 1);
    ProbeUtteranceWindow *third = openWindow(window, 2);
    ProbeUtteranceWindow *fourth = openWindow(window, 3);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // With rows 0 and 2 selected, the first selected row joins its direct neighbour, row 1; the
    // other selected row is left as it is.
    select(window, { 0, 2 });
    QTest::mouseClick(window->joinButton, Qt::LeftButton);

    // The gloss cell and the tree are spaced differently after a join: the cell has two spaces
    // where the halves meet and none at the end, while the tree text puts one space after each
    // gloss.
    EXPECT_EQ(rows(window), QStringList({ "Good morning|G1 G2  G3 G4", "C|", "D|" }));
    EXPECT_EQ(tree(window), QStringList({ "Good morning|G1 G2 G3 G4 ", "C|", "D|" }));
    EXPECT_TRUE(window->GetNeedsSave());
    EXPECT_EQ(first->reads, 1);
    EXPECT_EQ(first->sentence, QStringLiteral("Good morning"));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("story.orvikSentence1"));
    ASSERT_TRUE(second);
    // The window of the absorbed row is closed and detached, since its utterance no longer exists
    // separately.
    EXPECT_TRUE(second->isClosed());
    EXPECT_TRUE(second->detached);
    // Rows behind the joined pair move up by one, so 2 becomes 1 and 3 becomes 2.
    EXPECT_EQ(third->id, 1);
    EXPECT_EQ(third->windowTitle(), QStringLiteral("story.orvik (1)"));
    EXPECT_EQ(fourth->id, 2);
    EXPECT_EQ(fourth->windowTitle(), QStringLiteral("story.orvik (2)"));
    EXPECT_TRUE(prompter.events().isEmpty());

    // The last row, or no row, has nothing to join with.
    window->SetNeedsSave(false);
    // Three rows remain after the join, so row 2 is now the last.
    for (const QList<int> &selected : { QList<int> { 2 }, QList<int> {} }) {
        select(window, selected);
        // Calling the handler directly tests its own check of the selection, whatever the button
        // would allow.
        window->joinButton_Action();
        EXPECT_EQ(rows(window).size(), 3);
        EXPECT_FALSE(window->GetNeedsSave());
    }
}

TEST_F(UtteranceListEditingTest, DeleteRemovesTheFirstSelectedRowAndClosesItsWindow)
{
    TextWindow *window = open({ { QStringLiteral("A"), { "G1" } }, { QStringLiteral("B"), {} },
        { QStringLiteral("C"), {} }, { QStringLiteral("D"), {} } });
    ProbeUtteranceWindow *second = openWindow(window, 1);
    ProbeUtteranceWindow *third = openWindow(window, 2);
    // With nothing selected, a delete must leave both the rows and the save flag alone.
    select(window, {});
    window->deleteButton_Action();
    EXPECT_EQ(rows(window).size(), 4);
    EXPECT_FALSE(window->GetNeedsSave());

    select(window, { 0 });
    window->deleteButton_Action();
    EXPECT_EQ(rows(window), QStringList({ "B|", "C|", "D|" }));
    // Deleting row 0 moves the windows above it in number down by one: 1 becomes 0 and 2 becomes
    // 1.
    EXPECT_EQ(second->id, 0);
    EXPECT_EQ(second->windowTitle(), QStringLiteral("story.orvik (0)"));
    EXPECT_EQ(third->id, 1);
    EXPECT_EQ(third->windowTitle(), QStringLiteral("story.orvik (1)"));
    EXPECT_TRUE(window->GetNeedsSave());

    // Several rows selected: the first goes, with its window; nothing is asked.
    select(window, { 0, 2 });
    // The list is now B, C, D with B and D selected; B goes, and D stays despite being selected.
    window->deleteButton_Action();
    EXPECT_EQ(rows(window), QStringList({ "C|", "D|" }));
    EXPECT_EQ(tree(window), QStringList({ "C|", "D|" }));
    EXPECT_TRUE(second->isClosed());
    EXPECT_TRUE(second->detached);
    EXPECT_EQ(third->id, 0);
    EXPECT_EQ(third->windowTitle(), QStringLiteral("story.orvik (0)"));
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST_F(UtteranceListEditingTest, AppendAddsAnEmptyUtteranceAtTheEnd)
{
    TextWindow *window = newDocument();
    ASSERT_TRUE(window);
    select(window, {});
    QTest::mouseClick(window->appendButton, Qt::LeftButton);
    // A lone bar is a row with an empty sentence and no glosses.
    ASSERT_EQ(rows(window), QStringList({ "|" }));
    EXPECT_TRUE(window->utterancesModel()->isBordered(0));
    // The list calls this row 0, but the tree returns the same utterance for index 1, so the two
    // numbers must not be mixed.
    const auto utterance = SignedText::Root(*window->container)->GetElement(1);
    ASSERT_TRUE(utterance);
    EXPECT_EQ(utterance->GetName(), QStringLiteral("utterance"));
    // The attribute has to exist even though its value is empty; a missing one would fail here
    // before the value is read.
    ASSERT_TRUE(utterance->GetAttribute(QStringLiteral("spoken")));
    EXPECT_EQ(utterance->GetAttribute(QStringLiteral("spoken"))->GetValue(), QString());
    EXPECT_EQ(utterance->ElementCount(), 0);
    EXPECT_TRUE(window->GetNeedsSave());
    // Appending does not select the new row, so a following delete or join would find no
    // selection.
    EXPECT_TRUE(window->utterances->selectionModel()->selectedRows().isEmpty());
}

TEST_F(UtteranceListEditingTest, DraggedRowsMoveInTheListTheTreeAndTheWindows)
{
    TextWindow *window = open({ { QStringLiteral("W"), { "G1" } }, { QStringLiteral("X"), {} },
        { QStringLiteral("Y"), {} }, { QStringLiteral("Z"), {} } });
    ProbeUtteranceWindow *w = openWindow(window, 0);
    ProbeUtteranceWindow *x = openWindow(window, 1);
    ProbeUtteranceWindow *y = openWindow(window, 2);
    ProbeUtteranceWindow *z = openWindow(window, 3);

    // Dropped just below itself: nothing.
    window->utterances_DragReorderRows(0, 1, 1);
    EXPECT_FALSE(window->GetNeedsSave());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("story.orvikSentence1"));

    // The arguments are first row, row count and target gap, with gaps counted before the move. W
    // leaves row 0 for gap 3, just above Z, and ends at row 2 because its own removal shifts the
    // gap up by one.
    window->utterances_DragReorderRows(0, 1, 3);
    EXPECT_EQ(rows(window), QStringList({ "X|", "Y|", "W|G1 ", "Z|" }));
    EXPECT_EQ(tree(window), QStringList({ "X|", "Y|", "W|G1 ", "Z|" }));
    EXPECT_EQ(QList<int>({ w->id, x->id, y->id, z->id }), QList<int>({ 2, 0, 1, 3 }));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("story.orvik (2)"));
    EXPECT_EQ(x->windowTitle(), QStringLiteral("story.orvik (0)"));
    // Z did not change its row, so its title was not rewritten.
    EXPECT_EQ(z->windowTitle(), QStringLiteral("story.orvikSentence4"));
    EXPECT_TRUE(window->GetNeedsSave());

    // Moving up needs no such correction: Z goes from row 3 to gap 1 and ends at row 1.
    window->utterances_DragReorderRows(3, 1, 1);
    EXPECT_EQ(tree(window), QStringList({ "X|", "Z|", "Y|", "W|G1 " }));
    EXPECT_EQ(rows(window), tree(window));
    EXPECT_EQ(QList<int>({ w->id, x->id, y->id, z->id }), QList<int>({ 3, 0, 2, 1 }));

    // A block of two.
    window->utterances_DragReorderRows(2, 2, 0);
    EXPECT_EQ(tree(window), QStringList({ "Y|", "W|G1 ", "X|", "Z|" }));
    EXPECT_EQ(rows(window), tree(window));
    EXPECT_EQ(QList<int>({ w->id, x->id, y->id, z->id }), QList<int>({ 1, 2, 0, 3 }));
}

TEST_F(UtteranceListEditingTest, TheListReportsTheRowsADropMoves)
{
    TextWindow *window = open({ { QStringLiteral("W"), {} }, { QStringLiteral("X"), {} }, { QStringLiteral("Y"), {} },
        { QStringLiteral("Z"), {} } });
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The extra height leaves free space under the fourth row, which the drop below the last row
    // needs.
    window->resize(window->width(), 400);
    QApplication::processEvents();
    ReorderTableView *list = window->utterances;

    // The dragged row alone, or the one contiguous block of selected rows that holds it.
    select(window, { 1, 2 });
    // The pair is first row and row count. Row 0 lies outside the selection, so it is dragged
    // alone.
    EXPECT_EQ(list->draggedBlock(2), std::make_pair(1, 2));
    EXPECT_EQ(list->draggedBlock(0), std::make_pair(0, 1));
    // Row 1 is a hole in this selection, so the block around row 2 is that row alone.
    select(window, { 0, 2 });
    EXPECT_EQ(list->draggedBlock(2), std::make_pair(2, 1));

    const QRect second = list->visualRect(list->model()->index(1, 0));
    // The result is a gap number: the upper half of row 1 gives 1, its lower half 2, and the space
    // under the last row gives 4, the row count.
    EXPECT_EQ(list->dropPosition(second.topLeft() + QPoint(2, 2)), 1);
    // Subtracting a negative x moves the point 2 pixels right, while y moves 2 pixels up, which
    // keeps it inside the row.
    EXPECT_EQ(list->dropPosition(second.bottomLeft() - QPoint(-2, 2)), 2);
    EXPECT_EQ(list->dropPosition(QPoint(2, list->viewport()->height() - 2)), 4);

    // A drop of W in the lower half of Y, as the drag of W delivers it.
    select(window, { 0 });
    const QRect third = list->visualRect(list->model()->index(2, 0));
    const QPoint target = third.bottomLeft() + QPoint(5, -3);
    // The drag and drop events keep a bare pointer to this data, so it has to outlive them.
    std::unique_ptr<QMimeData> data(list->dragData(0, 1));
    QDragEnterEvent enter(target, Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(list->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    // The lower half of row 2 means gap 3, so W ends at row 2 once its old place is gone.
    QDropEvent drop(target, Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(list->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(rows(window), QStringList({ "X|", "Y|", "W|", "Z|" }));
    EXPECT_EQ(tree(window), rows(window));
    // The moved row stays selected.
    EXPECT_EQ(window->utterances->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(window->utterances->selectionModel()->selectedRows().first().row(), 2);

    // Another list's rows are no reorder of this one.
    TextWindow *other = open({ { QStringLiteral("O"), {} } }, QStringLiteral("other.orvik"));
    // Same target and action as before; the data's source list is what differs, so the unchanged
    // order shows that the source is checked.
    std::unique_ptr<QMimeData> foreign(other->utterances->dragData(0, 1));
    QDropEvent foreignDrop(target, Qt::MoveAction, foreign.get(), Qt::LeftButton, {});
    QApplication::sendEvent(list->viewport(), &foreignDrop);
    EXPECT_EQ(rows(window), QStringList({ "X|", "Y|", "W|", "Z|" }));
}

TEST_F(UtteranceListEditingTest, SaveAsRetitlesTheDocumentsOwnWindows)
{
    TextWindow *window
        = open({ { QStringLiteral("A"), {} }, { QStringLiteral("B"), {} }, { QStringLiteral("C"), {} } });
    TextWindow *other = open({ { QStringLiteral("O"), {} } }, QStringLiteral("other.orvik"));
    ProbeUtteranceWindow *first = openWindow(window, 0);
    ProbeUtteranceWindow *third = openWindow(window, 2);
    ProbeUtteranceWindow *foreign = openWindow(other, 0);
    // The answer must be queued before the save asks for a file name.
    prompter.queueFileName(folder.filePath(QStringLiteral("renamed.orvik")));
    EXPECT_TRUE(window->SaveContentsAs());
    // Retitling uses the form counted from 0 even though no row moved.
    EXPECT_EQ(first->windowTitle(), QStringLiteral("renamed.orvik (0)"));
    EXPECT_EQ(third->windowTitle(), QStringLiteral("renamed.orvik (2)"));
    EXPECT_EQ(foreign->windowTitle(), QStringLiteral("other.orvikSentence1"));
    // The window opened last is listed first. Row 1 has no window and is left out, as is the
    // window of the other document.
    EXPECT_EQ(window->GetAllUWsIDandTexts(), QStringLiteral(" ID: 2, text: C ;  ID: 0, text: A ; "));
}

TEST_F(UtteranceListEditingTest, OpenWindowsCommitTheirSentenceBeforeSavingAndClosing)
{
    // Save: the sentence being typed in a window is in the file.
    TextWindow *window = open({ { QStringLiteral("A"), {} }, { QStringLiteral("B"), {} } });
    ProbeUtteranceWindow *probe = openWindow(window, 1);
    // This changes the probe alone; the tree still holds "B" until the save collects the sentence.
    probe->sentence = QStringLiteral("Typed");
    EXPECT_TRUE(window->SaveContents());
    EXPECT_TRUE(folder.read(QStringLiteral("story.orvik")).contains("spoken=\"Typed\""));
    EXPECT_FALSE(window->GetNeedsSave());

    // Close: the commit comes before the question, which it makes necessary.
    probe->sentence = QStringLiteral("Typed again");
    QString question;
    // Cancelling keeps the document open, yet the sentence committed before the question stays in
    // the tree.
    queueSaveChangesAnswer(prompter, QStringLiteral("CancelClose"), &question);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(question, QStringLiteral("Do you want to save changes in story.orvik?"));
    EXPECT_EQ(tree(window).at(1), QStringLiteral("Typed again|"));

    // Closing the document closes exactly its own windows, without their writing.
    TextWindow *other = open({ { QStringLiteral("O"), {} } }, QStringLiteral("other.orvik"));
    ProbeUtteranceWindow *foreign = openWindow(other, 0);
    // Closing may delete the probe, so both a null pointer and a closed window count as success
    // below.
    QPointer<ProbeUtteranceWindow> closing = probe;
    queueSaveChangesAnswer(prompter, QStringLiteral("DontSave"));
    EXPECT_TRUE(window->close());
    QApplication::processEvents();
    EXPECT_TRUE(!closing || closing->isClosed());
    EXPECT_FALSE(foreign->isClosed());
    EXPECT_EQ(foreign->father, other);
}

TEST_F(UtteranceListEditingTest, RefreshingARowThatIsGoneDoesNothing)
{
    TextWindow *window = open({ { QStringLiteral("A"), { "G1" } } });
    // With one row, 1 is just past the end and -1 lies before the start. The model raises for such
    // rows, so the refresh must not let an exception out.
    window->UpdateRowFromXML(1);
    window->UpdateRowFromXML(-1);
    EXPECT_EQ(rows(window), QStringList({ "A|G1 " }));
}
