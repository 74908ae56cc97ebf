/*
 * Checks how the list of recent files is filled, trimmed, stored and restored, and how its menu
 * entries open files. The entries refer to real files in a test folder, because the list refuses
 * or drops missing ones. Store and Restore move the list to and from the preferences in memory,
 * while Save and Load move those to and from their file, so a full round trip runs Store, Save,
 * Load, Restore. The list, the preferences and the opener of the menu entries are shared by the
 * process and are reset by the fixture.
 */
#include "support/WindowTestSupport.h"

#include "app/EditorApplication.h"
#include "app/RecentFilesManager.h"
#include "app/RecentMenuItem.h"
#include "settings/Preferences.h"
#include "settings/TransportableArray.h"
#include "settings/TransportableFolderItem.h"
#include "settings/TransportableString.h"
#include "support/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {
class RecentFilesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        RecentFilesManager::Clear();
        Preferences::Reset();
    }
    void TearDown() override
    {
        RecentFilesManager::Clear();
        Preferences::Reset();
        // One test installs an opener that refers to its own local variable, which is gone by now;
        // later tests must not reach it.
        RecentMenuItem::setOpener([](const FolderItemPtr &f) { App().OpenDocument(f); });
    }

    // Each call makes a new reference, even for a name used before, and the list tells references
    // apart, not paths.
    FolderItemPtr file(const QString &name)
    {
        return std::make_shared<FolderItem>(folder.write(name, "<signedtext/>"));
    }

    QStringList names() const
    {
        QStringList result;
        for (const FolderItemPtr &entry : RecentFilesManager::Files())
            result.append(entry->name());
        return result;
    }

    TestFolder folder;
};
} // namespace

TEST_F(RecentFilesTest, NewestComesFirstAndTheVeryReferenceIsNotListedTwice)
{
    const FolderItemPtr a = file("a.orvik");
    const FolderItemPtr b = file("b.orvik");
    RecentFilesManager::Add(a);
    RecentFilesManager::Add(b);
    EXPECT_EQ(names(), (QStringList { "b.orvik", "a.orvik" }));
    // The same reference again (reopened from its entry): nothing moves.
    RecentFilesManager::Add(a);
    EXPECT_EQ(names(), (QStringList { "b.orvik", "a.orvik" }));
    // A new reference to the same file (the Open dialog): a second entry on top.
    RecentFilesManager::Add(std::make_shared<FolderItem>(a->path()));
    // "a.orvik" is now listed twice, once for each reference to it.
    EXPECT_EQ(names(), (QStringList { "a.orvik", "b.orvik", "a.orvik" }));
    // A file that does not exist gets no entry.
    RecentFilesManager::Add(std::make_shared<FolderItem>(folder.filePath("missing.orvik")));
    RecentFilesManager::Add(nullptr);
    // mid(3) skips the three file entries; "-" stands for the separator.
    EXPECT_EQ(RecentFilesManager::Files().size(), 3);
    // The fixed items stay last.
    EXPECT_EQ(captions(Menu::FileOpenRecent()).mid(3), (QStringList { "-", "Clear Menu" }));
}

TEST_F(RecentFilesTest, TheListIsTrimmedToTheMaximumWhichDefaultsToTen)
{
    for (int i = 1; i <= 11; ++i)
        RecentFilesManager::Add(file(QStringLiteral("doc%1.orvik").arg(i)));
    // The eleventh file makes 11 entries, one over the maximum, so the oldest, doc1, goes and doc2
    // becomes the last.
    EXPECT_EQ(RecentFilesManager::Files().size(), 10);
    EXPECT_EQ(names().first(), "doc11.orvik");
    EXPECT_EQ(names().last(), "doc2.orvik");
    // The fallback is 0, so the 10 must have been stored in the preferences when the maximum was
    // first needed.
    EXPECT_EQ(Preferences::IntegerValue("MaxRecentFiles", 0), 10);
}

TEST_F(RecentFilesTest, AMaximumBelowOneMeansTen)
{
    for (const int stored : { 0, -3 }) {
        Preferences::SetIntegerValue("MaxRecentFiles", stored);
        EXPECT_EQ(RecentFilesManager::MaximumRecentFiles(), 10) << stored;
        // Asking for the maximum also repaired the stored value, so this check has to come after
        // the one above.
        EXPECT_EQ(Preferences::IntegerValue("MaxRecentFiles", 0), 10);
    }
}

TEST_F(RecentFilesTest, AHandEditedSmallMaximumRemovesOneEntryPerAdd)
{
    auto array = std::make_shared<TransportableArray>();
    // The array is in list order, newest first, so old1 ends up on top.
    for (int i = 1; i <= 10; ++i)
        array->Append(std::make_shared<TransportableFolderItem>(file(QStringLiteral("old%1.orvik").arg(i))));
    Preferences::SetObjectValue("RecentItems", array);
    Preferences::SetIntegerValue("MaxRecentFiles", 3);
    RecentFilesManager::Restore();
    EXPECT_EQ(RecentFilesManager::Files().size(), 10); // no maximum at restore
    EXPECT_EQ(names().first(), "old1.orvik");

    RecentFilesManager::Add(file("new.orvik"));
    EXPECT_EQ(RecentFilesManager::Files().size(), 10);
    // With new.orvik on top there are 11 entries. The one at index 3, the maximum, is removed,
    // which is old3; the rest stay although they exceed the maximum.
    EXPECT_EQ(names().mid(0, 4), (QStringList { "new.orvik", "old1.orvik", "old2.orvik", "old4.orvik" }));
}

TEST_F(RecentFilesTest, StoreAndRestoreKeepTheOrderAndDropVanishedFiles)
{
    const FolderItemPtr a = file("a.orvik");
    const FolderItemPtr b = file("b.orvik");
    const FolderItemPtr c = file("c.orvik");
    for (const FolderItemPtr &f : { a, b, c })
        RecentFilesManager::Add(f);
    RecentFilesManager::Store();
    Preferences::Save();

    // The copies in memory are dropped, so what is restored can only come from the saved file.
    RecentFilesManager::Clear();
    Preferences::Reset();
    // Removed before Restore, which is where missing files are left out.
    QFile::remove(b->path());
    Preferences::Load();
    RecentFilesManager::Restore();
    EXPECT_EQ(names(), (QStringList { "c.orvik", "a.orvik" }));

    // Stored again, the vanished file is gone for good.
    RecentFilesManager::Store();
    // The cast is unchecked and relies on Store having put an array under this key.
    const auto stored = std::static_pointer_cast<TransportableArray>(Preferences::ObjectValue("RecentItems"));
    EXPECT_EQ(stored->Count(), 2);
}

TEST_F(RecentFilesTest, EntriesOfVanishedFilesGoAtTheNextEnabling)
{
    const FolderItemPtr a = file("a.orvik");
    RecentFilesManager::Add(a);
    QFile::remove(a->path());
    // The file's removal alone changes nothing; the list is tidied when the menu items are
    // enabled.
    EXPECT_EQ(RecentFilesManager::Files().size(), 1);
    Menu::instance().enableMenuItems();
    EXPECT_TRUE(RecentFilesManager::Files().isEmpty());
}

TEST_F(RecentFilesTest, ClearEmptiesTheListAndAnEmptyListIsStoredAsAnEmptyArray)
{
    RecentFilesManager::Add(file("a.orvik"));
    // A value of another kind under the key: the list starts empty and is replaced.
    Preferences::SetObjectValue("RecentItems", std::make_shared<TransportableString>("junk"));
    RecentFilesManager::Clear();
    RecentFilesManager::Restore();
    EXPECT_TRUE(RecentFilesManager::Files().isEmpty());
    RecentFilesManager::Store();
    const auto stored = Preferences::ObjectValue("RecentItems");
    // Stops on null, since the next lines use the object.
    ASSERT_TRUE(stored);
    // The kind shows that the string was replaced, as the cast below does not check it.
    EXPECT_EQ(stored->Type(), TransportableItem::ArrayKind);
    EXPECT_EQ(std::static_pointer_cast<TransportableArray>(stored)->Count(), 0);
}

TEST_F(RecentFilesTest, ChoosingAnEntryOpensItsVeryFileReference)
{
    const FolderItemPtr a = file("a.orvik");
    RecentFilesManager::Add(a);
    FolderItemPtr opened;
    // Replaces the opener, so the test sees the chosen reference and no document window opens.
    RecentMenuItem::setOpener([&](const FolderItemPtr &f) { opened = f; });
    Menu::FileOpenRecent()->actions().first()->trigger();
    // Compares the pointers: another FolderItem with the same path would not pass.
    EXPECT_EQ(opened, a);
}
