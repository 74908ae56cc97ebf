/*
 * Checks the menu bar's contents, its enabling pass and the routing of commands, using real
 * windows and key events. The pass works out afresh which items are on, with the front window's
 * onEnable and the focused text field having their say; enableMenuItems() runs it directly, and a
 * shortcut or an opening menu sets it off too. A command then goes by name to the front window's
 * handler, or to the application's if that window has none. Tests that depend on a front window
 * therefore call Event_Open() first and activate() next, before sending keys or commands.
 * Menu::instance() is shared by the tests, so windows must not outlive the test that made them.
 */
#include "support/WindowTestSupport.h"

#include "app/EditorApplication.h"
#include "platform/RuntimeException.h"
#include "platform/windows/RecordingPrompter.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {
class MenuTest : public testing::Test
{
protected:
    // Runs before the fixture's members are destroyed, so the prompter still exists while the
    // windows close.
    void TearDown() override { closeAllWindows(); }
    // Keeps the messages raised during one test for messages() to return; gtest builds a new
    // fixture for each test, so none carry over.
    RecordingPrompter prompter;
};

QAction *item(const char *name)
{
    // Gives null for an unknown name, so callers that dereference the result depend on the name
    // being right.
    return Menu::instance().item(QString::fromLatin1(name));
}
} // namespace

TEST_F(MenuTest, TheMenuBarHoldsItsItemsInOrderWithCaptionsAndShortcuts)
{
    const QList<QMenu *> menus = Menu::instance().menus();
    // Has to stop the test on failure, because the at() calls below need four menus.
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(captions(menus.at(0)),
        (QStringList { "New Document", "Open...", "Open Recent", "Close", "-", "Save", "Save As...", "Export SiGML...",
            "Export SiGML+...", "-", "Quit Application" }));
    EXPECT_EQ(captions(menus.at(1)), (QStringList { "Undo", "-", "Cut", "Copy", "Paste", "Clear" }));
    EXPECT_EQ(captions(menus.at(2)), (QStringList { "Database Maintenance", "Signs Database" }));
    EXPECT_EQ(menus.at(3)->title(), "Window");
    // Only the four fixed items are compared, since entries for windows follow them and vary with
    // what is open.
    EXPECT_EQ(captions(menus.at(3)).mid(0, 4),
        (QStringList { "Minimise Window", "Zoom Window", "-", "About Orvik Editor..." }));
    // On a first run Open Recent holds only its two fixed items.
    EXPECT_EQ(captions(Menu::FileOpenRecent()), (QStringList { "-", "Clear Menu" }));

    // An empty QKeySequence states that the item must have no shortcut, as for FileSaveAs and
    // DBsigns.
    const QList<std::pair<const char *, QKeySequence>> shortcuts { { "FileNew", QKeySequence("Ctrl+N") },
        { "FileOpen", QKeySequence("Ctrl+O") }, { "FileClose", QKeySequence("Ctrl+W") },
        { "FileSave", QKeySequence("Ctrl+S") }, { "FileQuit", QKeySequence("Ctrl+Q") },
        { "EditUndo", QKeySequence("Ctrl+Z") }, { "EditCut", QKeySequence("Ctrl+X") },
        { "EditCopy", QKeySequence("Ctrl+C") }, { "EditPaste", QKeySequence("Ctrl+V") },
        { "FileSaveAs", QKeySequence() }, { "DBsigns", QKeySequence() } };
    for (const auto &[name, keys] : shortcuts) {
        // Stops here on a missing item; the next line would dereference null.
        ASSERT_TRUE(item(name)) << name;
        EXPECT_EQ(item(name)->shortcut(), keys) << name;
    }

    // Every accessor finds its item, the submenu inside File included.
    const QList<QAction *> accessors { Menu::FileNew(), Menu::FileOpen(), Menu::FileClose(), Menu::FileSave(),
        Menu::FileSaveAs(), Menu::FileExportSiGML(), Menu::FileExportSiGMLplus(), Menu::MaintenanceDBMaintenance(),
        Menu::DBsigns(), Menu::WindowMinimize(), Menu::WindowZoom(), Menu::AppleAbout() };
    for (QAction *action : accessors)
        EXPECT_NE(action, nullptr);
    EXPECT_EQ(Menu::FileOpenRecent()->title(), "Open Recent");
    EXPECT_EQ(Menu::windowMenu()->title(), "Window");
    EXPECT_EQ(Menu::instance().item("NoSuchItem"), nullptr);
}

TEST_F(MenuTest, WithNoWindowOpenTheEnablingFollowsAutoEnableAndTheApplication)
{
    // No window is there to set off a pass, so it is run by hand; without it the states would be
    // whatever an earlier test left.
    Menu::instance().enableMenuItems();
    for (const char *name : { "FileNew", "FileOpen", "FileOpenRecentClearMenu", "FileExportSiGML", "FileQuit",
             "WindowZoom", "AppleAbout", "MaintenanceDBMaintenance", "DBsigns" })
        EXPECT_TRUE(item(name)->isEnabled()) << name;
    // These need a window or a focused text field to act on, so with neither present the pass must
    // leave them off.
    for (const char *name : { "FileClose", "FileSave", "FileSaveAs", "FileExportSiGMLplus", "WindowMinimize",
             "EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear" })
        EXPECT_FALSE(item(name)->isEnabled()) << name;
}

TEST_F(MenuTest, MaintenanceItemsAreOffOnlyForTheLexiconServer)
{
    // Three spellings of one name show that letter case plays no part in the comparison.
    for (const char *type : { "Quenda", "QUENDA", "quenda" })
        EXPECT_FALSE(EditorApplication::maintenanceItemsEnabled(type)) << type;
    // The empty type counts as not being the lexicon server, so the items stay on.
    for (const char *type : { "", "mySQLDatabase", "REALSqlDatabase", "postgreSQLDatabase" })
        EXPECT_TRUE(EditorApplication::maintenanceItemsEnabled(type)) << type;
}

TEST_F(MenuTest, AShortcutReachesTheFrontWindowsHandlerAfterTheEnablingPass)
{
    ProbeWindow window;
    window.Event_Open();
    int saves = 0;
    window.bindMenuHandler("FileSave", [&] {
        ++saves;
        return false;
    });
    // Save starts disabled at every pass; only the window's enabling turns it on.
    window.onEnable = [] { Menu::FileSave()->setEnabled(true); };
    // Switched off beforehand, so the key press below can reach the handler only if the pass it
    // sets off turns the item on.
    Menu::FileSave()->setEnabled(false);
    ASSERT_TRUE(activate(&window));

    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 1);

    // Without the window's enabling the shortcut does nothing, even though the
    // item was left enabled by the pass before.
    window.onEnable = nullptr;
    // The pass turns Save off and now nothing turns it on again, so the count stays at 1.
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 1);
}

TEST_F(MenuTest, CommandsGoToTheFrontWindowElseToTheApplication)
{
    int windowNew = 0;
    ProbeWindow first(QStringLiteral("First"));
    first.Event_Open();
    ProbeWindow second(QStringLiteral("Second"));
    second.Event_Open();
    // Only the second window gets a FileNew handler; windowNew can rise only through that window.
    second.bindMenuHandler("FileNew", [&] {
        ++windowNew;
        return false;
    });
    int applicationClears = 0;
    // The name belongs to no menu item: invoke() looks up handlers by name and needs no QAction
    // for it.
    Menu::instance().bindApplicationHandler("TestOnlyItem", [&] {
        ++applicationClears;
        return false;
    });

    ASSERT_TRUE(activate(&second));
    Menu::instance().invoke("FileNew");
    EXPECT_EQ(windowNew, 1);
    // The second window has no handler of this name: the application's runs.
    Menu::instance().invoke("TestOnlyItem");
    EXPECT_EQ(applicationClears, 1);

    // Another window in front: its (missing) handler does not borrow the second's.
    ASSERT_TRUE(activate(&first));
    EXPECT_EQ(Menu::frontWindow(), &first);
}

TEST_F(MenuTest, AnExceptionInAHandlerEndsInTheInternalErrorMessage)
{
    ProbeWindow window;
    window.Event_Open();
    // The return type is spelled out because a lambda that only throws would be deduced as
    // returning void, not bool.
    window.bindMenuHandler("FileSave", []() -> bool { throw RuntimeException("disk on fire"); });
    window.onEnable = [] { Menu::FileSave()->setEnabled(true); };
    ASSERT_TRUE(activate(&window));

    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    // The exception's own text stands between a fixed opening and a fixed second line.
    EXPECT_EQ(prompter.messages(), QStringList { "Internal error: disk on fire\nProceed with caution." });
    // The program goes on: the next command still runs.
    prompter.clear();
    // Binding the same name again replaces the throwing handler; were both kept, the message would
    // appear again.
    window.bindMenuHandler("FileSave", [] { return false; });
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(MenuTest, OpeningAMenuRunsTheEnablingPass)
{
    ProbeWindow window;
    window.Event_Open();
    int passes = 0;
    window.onEnable = [&] { ++passes; };
    ASSERT_TRUE(activate(&window));
    QMenu *file = Menu::instance().menus().at(0);
    file->popup(window.mapToGlobal(QPoint(10, 10)));
    // The count starts before activate(), so passes run during activation are included and the
    // exact number is left open.
    EXPECT_GE(passes, 1);
    file->hide();
}

TEST_F(MenuTest, EditItemsFollowTheFocusedTextField)
{
    ProbeWindow window;
    // The window becomes the field's parent and deletes it, so the test must not.
    auto *field = new QLineEdit(&window);
    window.setCentralWidget(field);
    window.Event_Open();
    ASSERT_TRUE(activate(&window));
    field->setFocus();
    // Typing through key events gives the field an undo history, which EditUndo needs; selecting
    // the text afterwards is what Cut and Copy need.
    QTest::keyClicks(field, "hello");
    field->selectAll();

    Menu::instance().enableMenuItems();
    EXPECT_TRUE(item("EditCopy")->isEnabled());
    EXPECT_TRUE(item("EditCut")->isEnabled());
    EXPECT_TRUE(item("EditUndo")->isEnabled());
    // Clear removes the selection, here the whole of "hello", which leaves an empty field.
    Menu::instance().invoke("EditClear");
    EXPECT_EQ(field->text(), "");

    field->setReadOnly(true);
    // The states are worked out only during a pass, so a change to the field shows in the items
    // after another one.
    Menu::instance().enableMenuItems();
    EXPECT_FALSE(item("EditCut")->isEnabled());
    EXPECT_FALSE(item("EditPaste")->isEnabled());
}

TEST_F(MenuTest, EveryWindowShowsTheSameItems)
{
    ProbeWindow first;
    ProbeWindow second;
    ASSERT_TRUE(first.menuBar() && second.menuBar());
    EXPECT_NE(first.menuBar(), second.menuBar());
    // The lists hold QAction pointers, so equality means the very same objects: two separate bars
    // share one set of menus, and enabling an item changes it in both windows.
    EXPECT_EQ(first.menuBar()->actions(), second.menuBar()->actions());
    EXPECT_EQ(first.menuBar()->actions().at(0)->menu(), Menu::instance().menus().at(0));
}
