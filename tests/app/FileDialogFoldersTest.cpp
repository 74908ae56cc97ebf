#include "support/WindowTestSupport.h"

#include "app/EditorApplication.h"
#include "document/windows/TextWindow.h"
#include "platform/windows/RecordingPrompter.h"
#include "platform/windows/WindowRegistry.h"
#include "settings/Preferences.h"
#include "support/TestFolder.h"
#include "windowkit/FileDialogFolders.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {
class FileDialogFoldersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Preferences::Reset();
        for (const char *name : { "documents", "A", "B", "C" })
            QDir(folder.path()).mkpath(name);
    }
    void TearDown() override
    {
        closeAllWindows();
        Preferences::Reset();
    }

    QString in(const QString &name) const { return folder.filePath(name); }
    // Runs "Open…", answering with path (empty: cancel); the folder the dialog started in.
    QString open(const QString &path = QString())
    {
        if (!path.isEmpty())
            prompter.queueFileName(path);
        Menu::instance().invoke("FileOpen");
        return prompter.lastFolder();
    }
    static TextWindow *front() { return WindowRegistry::instance().first<TextWindow>(); }

    RecordingPrompter prompter;
    TestFolder folder;
    DocumentsFolderScope documents { folder.filePath("documents") };
};
} // namespace

TEST_F(FileDialogFoldersTest, OpenAndSaveStartInTheFrontDocumentsFolderElseTheLastElseTheDocumentsFolder)
{
    const QString a = folder.write("A/a.orvik", "<signedtext/>");
    const QString b = folder.write("B/b.orvik", "<signedtext/>");

    // Nothing known yet: the documents folder, never the program's own.
    EXPECT_EQ(open(a), in("documents"));
    TextWindow *first = front();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->GetFilename(), "a.orvik");
    // The front document's folder.
    EXPECT_EQ(open(b), in("A"));
    ASSERT_EQ(front()->GetFilename(), "b.orvik");
    // The front document's folder wins over the last folder chosen.
    WindowRegistry::instance().bringToFront(first);
    EXPECT_EQ(open(), in("A"));

    // A new document in front has no folder: the last one chosen.
    App().NewDocument();
    TextWindow *fresh = front();
    ASSERT_EQ(fresh->Title(), "New Document");
    EXPECT_EQ(open(), in("B"));
    prompter.queueFileName(in("C/fresh.orvik"));
    ASSERT_TRUE(fresh->SaveContentsAs());
    EXPECT_EQ(prompter.lastFolder(), in("B"));
    EXPECT_EQ(prompter.lastProposedPath(), "New Document.orvik");

    // Save As of a document with a file starts beside it.
    EXPECT_FALSE(first->SaveContentsAs());
    EXPECT_EQ(prompter.lastFolder(), in("A"));
    EXPECT_EQ(prompter.lastProposedPath(), QDir(in("A")).filePath("a.orvik"));

    // The last folder outlives the run; one that is gone is passed over.
    closeAllWindows();
    Preferences::Save();
    Preferences::Reset();
    Preferences::Load();
    EXPECT_EQ(open(), in("C"));
    ASSERT_TRUE(QDir(in("C")).removeRecursively());
    EXPECT_EQ(open(), in("documents"));
}
