/*
 * Drives the editor's application object through start-up, quit and its File commands, with a
 * prompter that records messages and answers file dialogs from a queue. Most tests put files into
 * a test folder, call the application's event or action methods, and read the effect from the
 * recorded messages, the window registry, the recent files or the preferences file. The
 * application, preferences, recent files and windows are shared by the whole process, so the
 * fixture resets them around each test. Several start-up tests end with Event_Close, because what
 * the quit writes depends on whether the start-up got as far as reading the preferences.
 */
#include "support/WindowTestSupport.h"

#include "app/EditorApplication.h"
#include "app/RecentFilesManager.h"
#include "platform/Folders.h"
#include "platform/RuntimeException.h"
#include "platform/windows/HamNoSysFont.h"
#include "platform/windows/RecordingPrompter.h"
#include "platform/windows/WindowRegistry.h"
#include "settings/Preferences.h"
#include "support/CpuTimer.h"
#include "support/TestFolder.h"
#include "windowkit/WindowGlobals.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {
// Compared with the last message only, so a more detailed report before it does not matter.
const QString ParseError = QStringLiteral("An error occurred while parsing the XML file.");

class EditorApplicationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Preferences::Reset();
        RecentFilesManager::Clear();
    }
    // The tests that run the start-up leave the application as they found it:
    // no lexicon connection, no intonation marks.
    void TearDown() override
    {
        // The prompter and the folder are members and outlive TearDown, so whatever closing the
        // windows asks or touches still finds them.
        closeAllWindows();
        Preferences::Reset();
        RecentFilesManager::Clear();
        App().gateway().close();
        App().IntonationMarks.reset();
    }
    RecordingPrompter prompter;
    TestFolder folder;
};
} // namespace

TEST_F(EditorApplicationTest, TheApplicationObjectIsReachedThroughApp)
{
    // Holds because the test program registers a factory that builds an EditorApplication in place
    // of a plain QApplication.
    EXPECT_EQ(&App(), qApp);
    EXPECT_EQ(App().databasereference(), "");
    EXPECT_EQ(EditorApplication::shortVersion(), QStringLiteral(ORVIK_VERSION));
}

TEST_F(EditorApplicationTest, AnExceptionEscapingAnyEventHandlerIsReportedAndTheProgramGoesOn)
{
    QPushButton button("Throw");
    int clicks = 0;
    // The count goes up before the throw, so the failing click is counted too. Only the first
    // click throws; the second shows that events still reach the handler after the exception was
    // caught.
    QObject::connect(&button, &QPushButton::clicked, [&] {
        if (++clicks == 1)
            throw RuntimeException("no such sign");
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(prompter.messages(), QStringList { "Internal error: no such sign\nProceed with caution." });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    // Still the one message of the first click: the second click ended normally and added none.
    EXPECT_EQ(prompter.messages().size(), 1);
}

TEST_F(EditorApplicationTest, QuitWritesThePreferencesOnlyWhenStartUpReadThem)
{
    // The key "Mine" is not one these tests see the editor use. That it survives shows that the
    // quit writes back what was read along with its own values.
    const QByteArray earlier = "<?xml version=\"1.0\"?><TransportableItem><dictionary><item><key>RecentItems</key>"
                               "<array/></item><item><key>Mine</key><string>kept</string></item></dictionary>"
                               "</TransportableItem>";
    folder.write(Preferences::FileName(), earlier);
    // A start-up that ends before the preferences (here: no symbol tables)
    // has not read them: the quit leaves the file alone.
    App().Event_Open();
    // Without this the comparison after the quit would prove nothing about a start-up that ended
    // early.
    ASSERT_FALSE(App().preferencesLoaded());
    App().Event_Close();
    // Compared byte for byte, so a rewrite that changed nothing but the layout would be noticed as
    // well.
    EXPECT_EQ(folder.read(Preferences::FileName()), earlier);

    // The symbol tables the start-up needs.
    folder.write("HamSeparators.txt", "\n,\n\n");
    // QFile::copy does not overwrite an existing file; it works here because the folder has no
    // symbol table yet.
    QFile::copy(QStringLiteral(ORVIK_PROGRAM_DIR) + "/HamSymbols.txt", folder.filePath("HamSymbols.txt"));
    // The second start-up in the same process must get past the failure of the first one.
    App().Event_Open();
    EXPECT_TRUE(App().preferencesLoaded());
    App().Event_Close();
    const QByteArray written = folder.read(Preferences::FileName());
    // Searched for in pieces, because the quit may lay out the file differently and add other
    // keys.
    EXPECT_TRUE(written.contains("<key>Mine</key><string>kept</string>"));
    EXPECT_TRUE(written.contains("<key>RecentItems</key><array/>"));
}

TEST_F(EditorApplicationTest, ADocumentThatCannotBeReadOpensNothing)
{
    // The count before the call is the yardstick, so the test does not depend on the registry
    // being empty.
    const int windows = int(WindowRegistry::instance().windows().size());
    App().OpenDocument(std::make_shared<FolderItem>(folder.filePath("nowhere.orvik")));
    EXPECT_EQ(prompter.messages(), QStringList { "The file \"nowhere.orvik\" could not be read." });
    EXPECT_EQ(WindowRegistry::instance().windows().size(), windows);
    EXPECT_TRUE(RecentFilesManager::Files().isEmpty());
}

TEST_F(EditorApplicationTest, ADocumentThatDoesNotParseOpensNothing)
{
    // 5001 start tags in all, the root and 5000 nested ones, with no end tag.
    const QByteArray tooDeep = QByteArray("<signedtext>") + QByteArray("<u>").repeated(5000);
    // In turn: an end tag that does not match the open element, well-formed XML under another root
    // element, and nesting too deep to accept.
    const struct
    {
        const char *name;
        QByteArray text;
    } cases[] = { { "broken.orvik", "<signedtext><utterance></signedtext>" },
        { "otherroot.orvik", "<notes><utterance/></notes>" }, { "deep.orvik", tooDeep } };
    const int windows = int(WindowRegistry::instance().windows().size());
    for (const auto &c : cases) {
        // Without this, last() could find the message of the case before and hide a silent
        // failure.
        prompter.clear();
        App().OpenDocument(std::make_shared<FolderItem>(folder.write(c.name, c.text)));
        // last() needs a list that is not empty, so the test stops here if nothing was reported.
        ASSERT_FALSE(prompter.messages().isEmpty()) << c.name;
        EXPECT_EQ(prompter.messages().last(), ParseError) << c.name;
        EXPECT_EQ(WindowRegistry::instance().windows().size(), windows) << c.name;
        EXPECT_TRUE(RecentFilesManager::Files().isEmpty()) << c.name;
    }
}

TEST_F(EditorApplicationTest, OpenAsksForADocumentAndACancelDoesNothing)
{
    App()._FileOpen_Action();
    // With no file name queued the prompter answers as a cancel. The dialog is the only event, so
    // no message follows it.
    ASSERT_EQ(prompter.events().size(), 1);
    EXPECT_EQ(prompter.events().first().kind, RecordingPrompter::Kind::OpenFile);
    // A file saved without its extension is still offered.
    EXPECT_EQ(prompter.lastFilter(), QStringLiteral("text/orvik (*.orvik *.xml);;All files (*)"));

    prompter.clear();
    // The queued path was never written. The message about it shows that the menu command hands
    // the chosen file on to be opened.
    prompter.queueFileName(folder.filePath("gone.orvik"));
    Menu::instance().invoke("FileOpen");
    EXPECT_EQ(prompter.messages(), QStringList { "The file \"gone.orvik\" could not be read." });
}

TEST_F(EditorApplicationTest, ClearMenuEmptiesOpenRecent)
{
    // The file has to exist, since the list takes no entry for a missing one.
    RecentFilesManager::Add(std::make_shared<FolderItem>(folder.write("a.orvik", "<signedtext/>")));
    ASSERT_EQ(RecentFilesManager::Files().size(), 1);
    Menu::instance().invoke("FileOpenRecentClearMenu");
    EXPECT_TRUE(RecentFilesManager::Files().isEmpty());
}

TEST_F(EditorApplicationTest, UnreadableHamNoSysTablesEndTheStartUpAndKeepThePreferences)
{
    const QByteArray earlier = "<TransportableItem><dictionary/></TransportableItem>";
    folder.write(Preferences::FileName(), earlier);
    // No "HamSymbols.txt" in the program folder.
    App().runStartup({});
    EXPECT_TRUE(App().startupFailed());
    EXPECT_EQ(prompter.messages(), QStringList { "InitHamNoSysTokens failed" });
    EXPECT_TRUE(WindowRegistry::instance().windows().isEmpty());
    // The quit after a failed start-up must not replace the user's settings with empty ones.
    App().Event_Close();
    EXPECT_EQ(folder.read(Preferences::FileName()), earlier);
}

TEST_F(EditorApplicationTest, HamNoSysTablesWithoutAUsableSymbolOrSeparatorEndTheStartUp)
{
    // One usable symbol line, so that in the last two cases only the separator file can be the
    // cause of the failure.
    const QByteArray symbols = "fist\thamfist\tE000\ta\n";
    // The separator text of the first two cases has a comma on its second line, which is enough;
    // "\n\n\n" consists of empty lines alone and gives no separator.
    const struct
    {
        const char *what;
        QByteArray separators;
        QByteArray symbols;
    } cases[] = {
        { "empty symbol file", "\n,\n\n", "" },
        { "symbol file of another kind", "\n,\n\n", "<html><body>Not found</body></html>\n" },
        { "separator file without a separator", "\n\n\n", symbols },
        { "empty separator file", "", symbols },
    };
    for (const auto &c : cases) {
        // A folder for each case, so that no table of the case before is left over.
        TestFolder program;
        program.write("HamSeparators.txt", c.separators);
        program.write("HamSymbols.txt", c.symbols);
        prompter.clear();
        App().runStartup({});
        EXPECT_TRUE(App().startupFailed()) << c.what;
        EXPECT_EQ(prompter.messages(), QStringList { "InitHamNoSysTokens failed" }) << c.what;
        EXPECT_TRUE(WindowRegistry::instance().windows().isEmpty()) << c.what;
    }
}

TEST_F(EditorApplicationTest, AMissingOrDamagedHamNoSysFontIsReportedOnceAndTheStartUpGoesOn)
{
    // A font installed on the system, or one this process loaded before,
    // still draws notation: then nothing is reported.
    const bool available = HamNoSysFont::isAvailable();
    folder.write("HamSeparators.txt", "\n,\n\n");
    QFile::copy(QStringLiteral(ORVIK_PROGRAM_DIR) + "/HamSymbols.txt", folder.filePath("HamSymbols.txt"));
    folder.write(HamNoSysFont::fileName(), "not a font");
    App().Event_Open();
    const QString message
        = "The HamNoSys font (HamNoSysUnicode.ttf) is missing or damaged, so notation will not be readable.";
    // Counted rather than compared as a whole list, so other start-up messages do not disturb the
    // test. The expected count is 0 where the font was already available before the start-up and 1
    // elsewhere.
    EXPECT_EQ(prompter.messages().count(message), available ? 0 : 1);
    EXPECT_TRUE(App().preferencesLoaded()) << "start-up went on";
}

TEST_F(EditorApplicationTest, MalformedIntonationMarksEndTheStartUpBeforeThePreferences)
{
    const QByteArray earlier = "<TransportableItem><dictionary/></TransportableItem>";
    folder.write(Preferences::FileName(), earlier);
    folder.write("HamSeparators.txt", "\n,\n\n");
    QFile::copy(QStringLiteral(ORVIK_PROGRAM_DIR) + "/HamSymbols.txt", folder.filePath("HamSymbols.txt"));
    // The end tag closes signedtext while utterance is still open, so the marks cannot be parsed.
    folder.write("IntonationMarks.xml", "<signedtext><utterance></signedtext>");
    App().runStartup({});
    // Nothing stands between the colon and the line break, as the error carries an empty text. The
    // list is searched, not compared, because the folder has no font file and a message about that
    // may come as well.
    EXPECT_TRUE(prompter.messages().contains("Internal error: \nProceed with caution."));
    // The marks are read before the preferences, which is why the quit below leaves the file
    // untouched.
    EXPECT_FALSE(App().preferencesLoaded());
    EXPECT_EQ(App().IntonationMarks, nullptr);
    App().Event_Close();
    EXPECT_EQ(folder.read(Preferences::FileName()), earlier);
}

TEST_F(EditorApplicationTest, ADeeplyNestedPreferencesFileIsReportedOnceAndTheFirstWindowOpensAtOnce)
{
    // Stands in for the fixture's folder and brings the data a start-up needs, so that the
    // preferences are the only damaged file.
    TestFolder programData(TestFolder::Contents::ProgramData);
    // A damaged file of 100 000 nested start tags.
    programData.write(Preferences::FileName(), "<TransportableItem>" + QByteArray("<a>").repeated(100000));
    // A second of processor time: a test runner sharing the machine may delay
    // the start-up, but only the parse itself can spend that much.
    CpuTimer timer;
    timer.start();
    App().runStartup({});
    QWidget *first = nullptr;
    // The window may appear only once events are processed. The loop never sleeps, so it uses up
    // processor time itself and ends even if no window comes.
    while (!first && timer.elapsed() < 1000) {
        QCoreApplication::processEvents();
        const QList<QWidget *> windows = WindowRegistry::instance().windows();
        if (!windows.isEmpty() && windows.first()->isVisible())
            first = windows.first();
    }
    ASSERT_TRUE(first) << "no window within a second (" << timer.elapsed() << " ms of processor time)";
    EXPECT_EQ(WindowGlobals::WindowTitle(first), "New Document");
    // Comparing the whole list proves that the error was reported exactly once and nothing else
    // was.
    EXPECT_EQ(prompter.messages(),
        QStringList { "Internal error: The preferences file is not well-formed XML.\nProceed with caution." });

    // The program runs on with empty settings, and the quit replaces the file.
    EXPECT_EQ(Preferences::IntegerValue("MaxRecentFiles", 0), 0);
    App().Event_Close();
    Preferences::Reset();
    Preferences::Load();
    // The damaged text had no such key, so finding it shows that the quit wrote a new file.
    EXPECT_TRUE(programData.read(Preferences::FileName()).contains("<key>RecentItems</key>"));
}
