/*
 * Drives document windows through creating, opening, editing, saving, closing and resizing, and
 * checks that the list, the XML tree, the title and the unsaved mark agree. The fixture writes a
 * sample document into a test folder, opens it as a window, and closes whatever is still open when
 * a test ends. Dialogs are answered by a recording prompter: a test queues the answer, triggers
 * the action, and then reads what was recorded. Tests that send mouse or key events, or measure
 * the layout, show the window and wait until it is exposed. Rows and columns count from 0, while
 * elements of the XML tree count from 1.
 */
#include "DocumentTestSupport.h"

#include "app/EditorApplication.h"
#include "document/SignedText.h"
#include "document/SignedTextDocument.h"
#include "document/UtteranceListModel.h"
#include "document/windows/InfoWindow.h"
#include "document/windows/TextWindow.h"
#include "platform/windows/RecordingPrompter.h"
#include "platform/windows/WindowRegistry.h"
#include "support/TestFolder.h"
#include "windowkit/Menu.h"
#include "windowkit/WindowGlobals.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLElement.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace DocumentTestSupport;

namespace {

class TextWindowTest : public testing::Test
{
protected:
    // Runs even when a fatal assertion ends the test body early, and before the members are
    // destroyed, so windows close while prompter and folder still exist.
    void TearDown() override { closeAllWindows(); }

    // The file name is fixed, so a second call in the same test writes story.orvik again and drops
    // what an earlier window saved there. A failed open is recorded as a failure but does not end
    // the test, and the null pointer is returned.
    TextWindow *openSample(const QByteArray &bytes = sampleDocument())
    {
        const QString path = folder.write(QStringLiteral("story.orvik"), bytes);
        TextWindow *window = openDocument(path);
        EXPECT_NE(window, nullptr);
        return window;
    }

    // Counts by cast, so registered windows of another kind do not disturb the tests that expect 0
    // after a failed open.
    int textWindowCount() const
    {
        int count = 0;
        for (QWidget *window : WindowRegistry::instance().windows())
            count += qobject_cast<TextWindow *>(window) ? 1 : 0;
        return count;
    }

    // GoogleTest builds a new fixture for each test, so a test that checks for no messages starts
    // with its own prompter.
    RecordingPrompter prompter;
    TestFolder folder;
};

} // namespace

TEST_F(TextWindowTest, NewDocumentWindow)
{
    TextWindow *window = newDocument();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Title(), QStringLiteral("New Document"));
    EXPECT_FALSE(window->GetNeedsSave());
    EXPECT_FALSE(window->isWindowModified());
    // A new document has a title but no file name, so the two must not be taken for one another.
    EXPECT_EQ(window->GetFilename(), QString());
    EXPECT_EQ(window->utterancesModel()->rowCount(), 0);
    // Compares serialized text, since the window's tree and the newly made one are separate
    // objects that can match only in content.
    EXPECT_EQ(window->container->GetXMLString(), SignedText::NewDocument(databaseReference())->GetXMLString());
    EXPECT_EQ(window->GetAllTextsFromXML(), QString());

    // The list: two columns, no sorting, 50-pixel rows.
    EXPECT_EQ(window->utterances->model()->columnCount(), 2);
    EXPECT_FALSE(window->utterances->isSortingEnabled());
    EXPECT_EQ(window->utterances->verticalHeader()->defaultSectionSize(), 50);
    EXPECT_EQ(window->utterances->toolTip(), QStringLiteral("Doubleclick on the right column to open an utterance"));

    // Pairs a button with its help text, so that one loop can check the look that the five share.
    const struct
    {
        QToolButton *button;
        const char *helpTag;
    } buttons[] = {
        { window->appendButton, "Adds a new utterance to the document" },
        { window->deleteButton, "Deletes the selected utterances from the document" },
        { window->joinButton, "Joins the selected utterances into one" },
        { window->KelvoSiGML, "Lets the avatar sign the selected utterances" },
        { window->info, "Specifies metadata for this document" },
    };
    for (const auto &b : buttons) {
        EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.helpTag));
        // Without a focus policy, a click on a button leaves the keyboard focus where it was.
        EXPECT_EQ(b.button->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(b.button->size(), QSize(38, 38));
    }
    EXPECT_EQ(window->info->text(), QStringLiteral("i"));
}

TEST_F(TextWindowTest, OpenedDocumentListsItsChildElements)
{
    QByteArray bytes = sampleDocument();
    // The second utterance becomes an element of another name and a third one without attributes
    // follows. Three rows are expected, so the list takes child elements by position, whatever
    // their name, and the carriage return between them makes no row.
    bytes.replace("<utterance spoken=\"Bye\"/>", "<phrase spoken=\"Bye\"/>\r<utterance/>");
    TextWindow *window = openSample(bytes);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Title(), QStringLiteral("story.orvik"));
    EXPECT_EQ(window->GetFilename(), QStringLiteral("story.orvik"));
    EXPECT_FALSE(window->GetNeedsSave());

    const UtteranceListModel *model = window->utterancesModel();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->cellText(0, 0), QStringLiteral("The house is big & old"));
    // Each gloss is followed by a space, the last one included: HOUSE and BIG give "HOUSE BIG ". A
    // row without signs gives an empty cell.
    EXPECT_EQ(model->cellText(0, 1), QStringLiteral("HOUSE BIG "));
    EXPECT_EQ(model->cellText(1, 0), QStringLiteral("Bye"));
    EXPECT_EQ(model->cellText(1, 1), QString());
    EXPECT_EQ(model->cellText(2, 0), QString());
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(model->isBordered(row));
    // A row adds its sentence, a space and a comma. The rows "The house is big & old", "Bye" and
    // the empty one thus end in "Bye , ,", where the last space and comma belong to the empty
    // sentence.
    EXPECT_EQ(window->GetAllTextsFromXML(), QStringLiteral("The house is big & old ,Bye , ,"));

    // Reading gave the third utterance an empty sentence without marking the document.
    const auto third = SignedText::Root(*window->container)->GetElement(3);
    ASSERT_TRUE(third->GetAttribute(QStringLiteral("spoken")));
    EXPECT_FALSE(window->GetNeedsSave());

    // A refreshed row shows the tree again.
    SignedText::Root(*window->container)
        ->GetElement(2)
        ->SetAttribute(QStringLiteral("spoken"), QStringLiteral("Later"));
    // The attribute was set straight on the tree, at element 2 counted from 1. That is row 1 of
    // the list, counted from 0.
    window->UpdateRowFromXML(1);
    EXPECT_EQ(model->cellText(1, 0), QStringLiteral("Later"));
}

TEST_F(TextWindowTest, DocumentsThatCannotBeOpenedLeaveNoWindow)
{
    // The first text is not well-formed, because its utterance is not closed. The second is
    // well-formed but has the root sigml instead of signedtext. Both must end in the same message.
    const struct
    {
        const char *name;
        QByteArray bytes;
        const char *message;
    } cases[] = {
        { "broken.orvik", "<signedtext><utterance spoken=\"a\"></signedtext>",
            "An error occurred while parsing the XML file." },
        { "other.xml", "<?xml version=\"1.0\"?>\r<sigml><hns_sign/></sigml>",
            "An error occurred while parsing the XML file." },
    };
    for (const auto &c : cases) {
        prompter.clear();
        const QString path = folder.write(QString::fromUtf8(c.name), c.bytes);
        EXPECT_EQ(openDocument(path), nullptr) << c.name;
        // Fatal, because last() must not be called on an empty list.
        ASSERT_FALSE(prompter.messages().isEmpty()) << c.name;
        EXPECT_EQ(prompter.messages().last(), QString::fromUtf8(c.message));
        // A window created before parsing failed would still be registered here and be counted.
        EXPECT_EQ(textWindowCount(), 0) << c.name;
    }
    prompter.clear();
    EXPECT_EQ(openDocument(folder.filePath(QStringLiteral("missing.orvik"))), nullptr);
    // Compares the whole list, so a missing file gives exactly one message, which names the file
    // without its folder.
    EXPECT_EQ(prompter.messages(), QStringList({ "The file \"missing.orvik\" could not be read." }));
    EXPECT_EQ(textWindowCount(), 0);
}

TEST_F(TextWindowTest, UnsavedMarkFollowsTheFlagAndTheTitleStaysAsItIs)
{
    TextWindow *window = openSample();
    window->show();
    // The native window exists only once the widget has been shown, and its title is read below.
    ASSERT_TRUE(window->windowHandle());
    window->SetNeedsSave(true);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->Title(), QStringLiteral("story.orvik"));
    // The unsaved mark goes into the native title alone. Title() stays plain, so code that
    // compares titles is not affected by the flag.
    EXPECT_NE(window->windowHandle()->title(), QStringLiteral("story.orvik"));
    window->SetNeedsSave(false);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("story.orvik"));
}

TEST_F(TextWindowTest, MenuItemsEnabledWhileInFront)
{
    TextWindow *window = openSample();
    window->activateWindow();
    // The order matters: the menu state is worked out for the window in front, so the window has
    // to be there before enableMenuItems runs.
    WindowRegistry::instance().bringToFront(window);
    Menu::instance().enableMenuItems();
    for (QAction *item : { Menu::FileClose(), Menu::FileSave(), Menu::FileSaveAs(), Menu::FileExportSiGML(),
             Menu::FileExportSiGMLplus(), Menu::WindowMinimize() })
        EXPECT_TRUE(item->isEnabled()) << qPrintable(item->objectName());
    // WindowZoom is in this list but not in the one above: its handler is checked, its enabled
    // state is not.
    for (const char *name : { "FileClose", "FileSave", "FileSaveAs", "FileExportSiGML", "FileExportSiGMLplus",
             "WindowMinimize", "WindowZoom" })
        EXPECT_TRUE(window->hasMenuHandler(QString::fromUtf8(name))) << name;
}

TEST_F(TextWindowTest, CloseWithoutChangesAsksNothing)
{
    // A QPointer turns null by itself if closing deletes the window, where a plain pointer would
    // dangle.
    QPointer<TextWindow> window = openSample();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST_F(TextWindowTest, CloseQuestionAnswers)
{
    const QByteArray original = sampleDocument();
    // closes tells whether the window goes away, written whether the change reaches the file. Only
    // DoSave does both; dismissing the question counts as cancelling.
    const struct
    {
        const char *answer;
        bool closes;
        bool written;
    } cases[] = {
        { "CancelClose", false, false },
        { "", false, false }, // dismissed without a button
        { "DontSave", true, false },
        { "DoSave", true, true },
    };
    for (const auto &c : cases) {
        prompter.clear();
        // Writes the original bytes again for each case, so a change saved by one case cannot show
        // up in the file check of another.
        QPointer<TextWindow> window = openSample(original);
        window->SetMyXMLAttribute(QStringLiteral("spoken"), 2, QStringLiteral("Changed"));
        // Without the unsaved flag, close() would ask nothing and the queued answer would stay
        // unused.
        ASSERT_TRUE(window->GetNeedsSave());
        QString question;
        // Queued before close(), because the question is asked and answered inside that call.
        queueSaveChangesAnswer(prompter, QString::fromUtf8(c.answer), &question);
        EXPECT_EQ(window->close(), c.closes) << c.answer;
        // Pending events run before the pointer is checked, so that work left over from closing is
        // done by then.
        QApplication::processEvents();
        EXPECT_EQ(question, QStringLiteral("Do you want to save changes in story.orvik?"));
        EXPECT_EQ(window.isNull(), c.closes) << c.answer;
        const QByteArray onDisk = folder.read(QStringLiteral("story.orvik"));
        EXPECT_EQ(onDisk.contains("spoken=\"Changed\""), c.written) << c.answer;
        EXPECT_TRUE(prompter.messages().isEmpty()) << c.answer;
        // The window survives the two cancelling cases. Clearing the flag lets it close without a
        // second question, for which no answer is queued.
        if (window) {
            EXPECT_TRUE(window->GetNeedsSave());
            window->SetNeedsSave(false);
            window->close();
        }
    }
}

TEST_F(TextWindowTest, SaveAnswerForANewDocumentWhoseSaveDialogIsCancelledKeepsItOpen)
{
    QPointer<TextWindow> window = newDocument();
    window->CreateNewXMLUtterance(1, QStringLiteral("Hello"));
    // Answers the save question only. Nothing is queued for the file dialog that follows, which
    // counts as cancelling it, and close() must then fail too.
    queueSaveChangesAnswer(prompter, QStringLiteral("DoSave"));
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(window.isNull());
    // Cancelling is not an error, so no message is shown.
    EXPECT_TRUE(prompter.messages().isEmpty());
    // With no file name yet, the proposal is the window title plus the extension.
    EXPECT_EQ(prompter.lastProposedPath(), QStringLiteral("New Document.orvik"));
    EXPECT_TRUE(window->GetNeedsSave());
}

TEST_F(TextWindowTest, SentenceEditedInPlaceThroughRealEvents)
{
    TextWindow *window = openSample();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTableView *list = window->utterances;
    const QRect cell = list->visualRect(list->model()->index(1, 0));
    // The events go to the viewport, since that is the widget on which a table view receives the
    // mouse. visualRect gives viewport coordinates as well.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    // The editor is a child of the list only while a cell is being edited, so finding it proves
    // that the double click started editing.
    auto *editor = list->findChild<QPlainTextEdit *>(QStringLiteral("cellEditor"));
    ASSERT_TRUE(editor);
    // Selecting the old sentence makes the typed text replace it instead of being added to it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("See you"));
    // Leaving the cell commits the text.
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(window->utterancesModel()->cellText(1, 0), QStringLiteral("See you"));
    // The tree is checked besides the model: a commit that reached only the list would look right
    // on screen and be lost on saving.
    EXPECT_EQ(SignedText::Root(*window->container)->GetElement(2)->GetAttribute(QStringLiteral("spoken"))->GetValue(),
        QStringLiteral("See you"));
    EXPECT_TRUE(window->GetNeedsSave());
    EXPECT_TRUE(window->isWindowModified());

    // The glosses column cannot be edited.
    const QRect glosses = list->visualRect(list->model()->index(0, 1));
    // A double click here must leave the cell text as it was.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, glosses.center());
    EXPECT_TRUE(list->findChildren<QLineEdit *>().isEmpty());
    EXPECT_EQ(window->utterancesModel()->cellText(0, 1), QStringLiteral("HOUSE BIG "));
}

TEST_F(TextWindowTest, PropertiesDialogThroughRealClicks)
{
    TextWindow *window = openSample();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QString shownDatabase;
    // Queued before the click, because the dialog runs inside the click and returns when it is
    // closed. The fields are read and filled here, while the dialog exists.
    prompter.queueModal([&shownDatabase](QDialog *dialog) {
        auto *info = qobject_cast<InfoWindow *>(dialog);
        shownDatabase = info->EditDB->text();
        EXPECT_TRUE(info->EditDB->isReadOnly());
        info->EditAddress->clear();
        // Typed with two spaces at both ends; the value stored in the tree is expected without
        // them.
        QTest::keyClicks(info->EditAddress, QStringLiteral("  https://example.org/story  "));
        QTest::mouseClick(info->SelectInfo, Qt::LeftButton);
        return info->result();
    });
    QTest::mouseClick(window->info, Qt::LeftButton);
    EXPECT_EQ(shownDatabase, QStringLiteral("SignData.rsd"));
    const auto root = SignedText::Root(*window->container);
    // Fatal, because the attribute is dereferenced on the next line.
    ASSERT_TRUE(root->GetAttribute(QStringLiteral("TextURL")));
    EXPECT_EQ(root->GetAttribute(QStringLiteral("TextURL"))->GetValue(), QStringLiteral("https://example.org/story"));
    EXPECT_TRUE(window->GetNeedsSave());
    // Changing the properties marks the document as unsaved but leaves its title alone.
    EXPECT_EQ(window->Title(), QStringLiteral("story.orvik"));
}

TEST_F(TextWindowTest, DocumentsOpenFromTheCommandLineAndFromOpen)
{
    TestFolder program(TestFolder::Contents::ProgramData);
    const QString first = program.write(QStringLiteral("first.orvik"), sampleDocument());
    const QString second = program.write(QStringLiteral("second.xml"), sampleDocument(false));

    // Passes the path as a command line argument would arrive, which opens the document without a
    // dialog.
    App().runStartup({ first });
    ASSERT_EQ(textWindowCount(), 1);
    auto *opened = WindowRegistry::instance().first<TextWindow>();
    EXPECT_EQ(opened->Title(), QStringLiteral("first.orvik"));
    EXPECT_EQ(opened->utterancesModel()->rowCount(), 2);
    EXPECT_FALSE(opened->GetNeedsSave());

    // The file dialog opens inside the action, so its answer has to be queued first.
    prompter.queueFileName(second);
    App()._FileOpen_Action();
    ASSERT_EQ(textWindowCount(), 2);
    // The lookup that gave first.orvik above now gives second.xml: the window opened last comes
    // first.
    EXPECT_EQ(WindowRegistry::instance().first<TextWindow>()->Title(), QStringLiteral("second.xml"));
    EXPECT_EQ(WindowRegistry::instance().first<TextWindow>()->GetFilename(), QStringLiteral("second.xml"));
}

TEST_F(TextWindowTest, TheListAndTheTitleFollowTheDocument)
{
    TextWindow *window = openSample();
    ASSERT_TRUE(window);
    EXPECT_EQ(WindowGlobals::CastToTextWindow(window), window);
    SignedTextDocument &document = window->document();
    // Compares addresses, not contents: window and document work on one and the same tree, so a
    // change through either is seen by both.
    EXPECT_EQ(document.container(), window->container.get());

    // Traced from the rows house, Bye: inserting at 2 gives house, Bye, Third; moving 2 to 0 gives
    // Third, house, Bye; removing 2 leaves Third, house.
    document.insertUtterance(2, QStringLiteral("Third"));
    document.moveUtterance(2, 0);
    document.removeUtterance(2);
    const UtteranceListModel *model = window->utterancesModel();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->cellText(0, 0), QStringLiteral("Third"));
    EXPECT_EQ(model->cellText(1, 0), QStringLiteral("The house is big & old"));
    // The glosses must travel with their sentence when rows above are inserted or moved.
    EXPECT_EQ(model->cellText(1, 1), QStringLiteral("HOUSE BIG "));
    EXPECT_TRUE(window->GetNeedsSave());
    EXPECT_TRUE(window->isWindowModified());

    document.setTitle(QStringLiteral("renamed.orvik"));
    EXPECT_EQ(WindowGlobals::WindowTitle(window), QStringLiteral("renamed.orvik"));
    EXPECT_EQ(window->Title(), QStringLiteral("renamed.orvik"));
}

TEST_F(TextWindowTest, ADoubleClickOnTheGlossesOpensTheRegisteredUtteranceWindow)
{
    TextWindow *window = openSample();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QList<int> opened;
    // The opener is shared by all text windows. The lambda refers to the local list opened, so the
    // previous opener has to be put back before the test returns.
    const auto previous = TextWindow::setUtteranceWindowOpener([&opened, window](TextWindow &from, int row) {
        EXPECT_EQ(&from, window);
        opened.append(row);
    });
    QTableView *list = window->utterances;
    // Column 0 starts editing and column 1 calls the opener, so the two double clicks must leave a
    // single entry.
    for (int column : { 0, 1 }) {
        const QRect cell = list->visualRect(list->model()->index(1, column));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
    }
    // No fatal assertion stands between setting and restoring the opener, so this line is reached
    // even when a check fails.
    TextWindow::setUtteranceWindowOpener(previous);
    // Only the glosses column opens, on the row double-clicked.
    EXPECT_EQ(opened, QList<int>({ 1 }));
}

TEST_F(TextWindowTest, TheListFollowsTheWindowsSize)
{
    TextWindow *window = openSample();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QWidget *content = window->centralWidget();
    const QSize before = content->size();
    window->resize(window->width() + 100, window->height() + 60);
    QApplication::processEvents();
    // Fatal, because the positions below are derived from the new content size.
    ASSERT_EQ(content->size(), before + QSize(100, 60));
    // The list hides its left edge 2 pixels outside the content and fills the rest. For a content
    // of 600 by 400 the rectangle is -2, 49, 602, 351, which ends at 600 and 400.
    EXPECT_EQ(window->utterances->geometry(), QRect(-2, 49, content->width() + 2, content->height() - 49));
    // The info button keeps its distance to the right edge: at a width of 600 it runs from 542 to
    // 580 and leaves 20 pixels. The append button stays at the left.
    EXPECT_EQ(window->info->geometry(), QRect(content->width() - 58, 6, 38, 38));
    EXPECT_EQ(window->appendButton->geometry(), QRect(12, 6, 38, 38));
}

// The two columns share the list's width: more rows than fit bring a vertical
// scroll bar and no horizontal one, and a wider window widens the glosses.
TEST_F(TextWindowTest, TheColumnsShareTheListsWidth)
{
    TextWindow *window = openSample();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTableView *list = window->utterances;
    // Measured before rows are added and before the window grows, since the sentence column is
    // expected to keep this width through both.
    const int spoken = list->columnWidth(UtteranceListModel::SpokenColumn);
    // Equal but for the odd pixel of the list's width.
    EXPECT_LE(std::abs(spoken - list->columnWidth(UtteranceListModel::GlossesColumn)), 1);
    // Adds rows until the list can scroll. The limit of 20 ends the loop if a scroll bar does not
    // appear, and the assertion after it then reports that.
    for (int i = 0; i < 20 && list->verticalScrollBar()->maximum() == 0; ++i) {
        window->appendButton_Action();
        QApplication::processEvents();
    }
    ASSERT_GT(list->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    window->resize(window->width() + 100, window->height());
    QApplication::processEvents();
    // The 100 extra pixels, and before them the room for the vertical scroll bar, are taken up by
    // the glosses column alone.
    EXPECT_EQ(list->columnWidth(UtteranceListModel::SpokenColumn), spoken);
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    // The viewport excludes the vertical scroll bar. A larger sum would bring the horizontal one,
    // a smaller sum would leave a gap at the right.
    EXPECT_EQ(
        list->columnWidth(UtteranceListModel::SpokenColumn) + list->columnWidth(UtteranceListModel::GlossesColumn),
        list->viewport()->width());
}

// A document that already holds more utterances than fit opens without a
// horizontal scroll bar: clicking a glosses cell must not shift the sentences.
TEST_F(TextWindowTest, ALongDocumentOpensWithoutAHorizontalScrollBar)
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><signedtext database=\"SignData.rsd\">";
    // At the default height of 50 pixels, twelve rows need 600, which is more than the list shows.
    // The assertion on the vertical scroll bar below confirms it.
    for (int i = 0; i < 12; ++i)
        bytes += "<utterance spoken=\"Sentence " + QByteArray::number(i) + "\"><sign gloss=\"G\"/></utterance>";
    bytes += "</signedtext>";
    TextWindow *window = openSample(bytes);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::processEvents();
    QTableView *list = window->utterances;
    ASSERT_GT(list->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    // Columns laid out for the width before the vertical scroll bar appeared would be too wide by
    // that bar.
    EXPECT_EQ(
        list->columnWidth(UtteranceListModel::SpokenColumn) + list->columnWidth(UtteranceListModel::GlossesColumn),
        list->viewport()->width());
}
