/*
 * Tests the settings store together with its file: loading, access by kind, saving, and the ways
 * loading and saving can fail. A test writes a file into its own folder, calls Load(), changes
 * values and calls Save(). Failures raise RuntimeException; a failed load leaves the settings in
 * memory as they were, and a failed save leaves the old file.
 */
#include "settings/Preferences.h"
#include "platform/ProcessSignals.h"
#include "platform/RuntimeException.h"
#include "settings/TransportableArray.h"
#include "settings/TransportableFolderItem.h"
#include "settings/TransportableString.h"
#include "support/CpuTimer.h"
#include "support/FileSizeLimit.h"
#include "support/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {
// The settings are static, so Reset() runs before and after each test; otherwise values from one
// test would show in the next.
class PreferencesTest : public testing::Test
{
protected:
    void SetUp() override { Preferences::Reset(); }
    void TearDown() override { Preferences::Reset(); }
    TestFolder folder;
};
} // namespace

TEST_F(PreferencesTest, FirstRunStartsEmptyAndWritesNothingUntouched)
{
    Preferences::Load();
    // -1 stands as long as there was no file to load and nothing to save; a completed save turns
    // it into 0.
    EXPECT_EQ(Preferences::LastError(), -1);
    // Nothing was set since the load, so there is no change to write and no file is made.
    Preferences::Save();
    EXPECT_EQ(Preferences::LastError(), -1);
    EXPECT_FALSE(QFile::exists(Preferences::FilePath()));
    EXPECT_EQ(Preferences::IntegerValue("MaxRecentFiles", 0), 0);
    EXPECT_EQ(Preferences::FileName(), "org.orvik.Orvik-Editor.xml");
}

TEST_F(PreferencesTest, SettingsSurviveSaveAndLoadWithUnknownKeysKept)
{
    folder.write(Preferences::FileName(),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TransportableItem><dictionary>"
        "<item><key>Extra</key><string>Grüße</string></item>"
        "<item><key>MaxRecentFiles</key><integer>3</integer></item></dictionary></TransportableItem>");
    Preferences::Load();
    EXPECT_EQ(Preferences::IntegerValue("MaxRecentFiles", 0), 3);
    Preferences::SetIntegerValue("Count", 5);
    Preferences::Save();
    EXPECT_EQ(Preferences::LastError(), 0);

    // Empties the memory, so that the values read next can only come from the file.
    Preferences::Reset();
    Preferences::Load();
    EXPECT_EQ(Preferences::IntegerValue("Count", 0), 5);
    const auto extra = Preferences::ObjectValue("Extra");
    ASSERT_TRUE(extra);
    EXPECT_EQ(static_cast<const TransportableString &>(*extra).Value, "Grüße");
}

TEST_F(PreferencesTest, AccessorsGiveDefaultsForOtherKindsAndReplaceAnyKind)
{
    Preferences::SetObjectValue("Key", std::make_shared<TransportableString>("text"));
    EXPECT_EQ(Preferences::IntegerValue("Key", 9), 9);
    // A key may hold null; it then reads like a value of another kind and the default comes back.
    Preferences::SetObjectValue("Nothing", nullptr);
    EXPECT_EQ(Preferences::IntegerValue("Nothing", 4), 4);
    Preferences::SetObjectValue("List", std::make_shared<TransportableArray>());
    // The integer takes the place of the array under the same key; it is not added to it.
    Preferences::SetIntegerValue("List", 2);
    EXPECT_EQ(Preferences::IntegerValue("List", 0), 2);
}

TEST_F(PreferencesTest, MalformedFilesRaiseAndKeepTheSettings)
{
    // Sound XML that decodes to a value, but settings must be a dictionary, so it is refused all
    // the same.
    const QByteArray arrayRoot = "<TransportableItem><array/></TransportableItem>";
    const QByteArray unknownRoot = "<?xml version=\"1.0\"?><TransportableItem><thing/></TransportableItem>";
    folder.write(Preferences::FileName(), arrayRoot);
    EXPECT_THROW(Preferences::Load(), RuntimeException);
    // Here the XML itself is broken: neither element is closed.
    folder.write(Preferences::FileName(), "<TransportableItem><dictionary>");
    EXPECT_THROW(Preferences::Load(), RuntimeException);

    // A root of no known kind reads as no settings, without error.
    folder.write(Preferences::FileName(), unknownRoot);
    Preferences::Load();
    EXPECT_EQ(Preferences::IntegerValue("MaxRecentFiles", 0), 0);
}

TEST_F(PreferencesTest, AFailedSaveLeavesTheOldFileWhole)
{
    folder.write(Preferences::FileName(), "<TransportableItem><dictionary/></TransportableItem>");
    const QByteArray before = folder.read(Preferences::FileName());
    Preferences::Load();
    Preferences::SetIntegerValue("MaxRecentFiles", 10);
    // A file value without a file cannot be written.
    Preferences::SetObjectValue("File", std::make_shared<TransportableFolderItem>(FolderItemPtr()));
    EXPECT_THROW(Preferences::Save(), RuntimeException);
    // Had the save emptied the file before it met the bad value, the old settings would be lost
    // here.
    EXPECT_EQ(folder.read(Preferences::FileName()), before);
}

TEST_F(PreferencesTest, AWriteThatFailsLeavesTheOldFileWhole)
{
    // A file size limit fails the write as a full disk does: at once, or
    // after part of the text is in. No application object runs here: the
    // test takes the limit's signal as the program does from its start.
    ProcessSignals::ignoreFileSizeLimitSignal();
    folder.write(Preferences::FileName(), "<TransportableItem><dictionary/></TransportableItem>");
    const QByteArray before = folder.read(Preferences::FileName());
    Preferences::Load();
    // 500 characters make the new text longer than both limits: 0 stops it at the first byte, 100
    // in the middle.
    Preferences::SetObjectValue("Text", std::make_shared<TransportableString>(QString(500, u'x')));
    for (const rlim_t limit : { rlim_t(0), rlim_t(100) }) {
        FileSizeLimit full(limit);
        // A try block and not EXPECT_THROW, because the text of the message is checked too.
        try {
            Preferences::Save();
            ADD_FAILURE() << "saved under the limit " << limit;
        } catch (const RuntimeException &e) {
            EXPECT_EQ(
                e.message(), QStringLiteral("The preferences file could not be written.\n\n") + FileSizeLimit::reason())
                << limit;
        }
        // The limit is still in force here, but it holds back writing only, so the file can be
        // read.
        EXPECT_EQ(folder.read(Preferences::FileName()), before) << limit;
    }
}

TEST_F(PreferencesTest, DamagedFilesCountAsMalformedAtOnce)
{
    Preferences::SetIntegerValue("MaxRecentFiles", 7);
    // Nested far beyond any settings tree, or larger than settings ever get.
    const QByteArray deep = "<TransportableItem>" + QByteArray("<a>").repeated(100000);
    // Well-formed and of the right shape, so only its size can make it fail: the value alone is 1
    // MiB, and the tags come on top.
    const QByteArray huge = "<TransportableItem><dictionary><item><key>Big</key><string>" + QByteArray(1024 * 1024, 'x')
        + "</string></item></dictionary></TransportableItem>";
    for (const QByteArray &text : { deep, huge }) {
        folder.write(Preferences::FileName(), text);
        CpuTimer timer;
        timer.start();
        EXPECT_THROW(Preferences::Load(), RuntimeException) << text.left(40).toStdString();
        // Raising is not enough: the refusal has to come quickly, before the whole depth or size
        // has been worked through.
        EXPECT_LT(timer.elapsed(), 500) << text.left(40).toStdString();
        // Set before the loop, so each failed load must have left it alone.
        EXPECT_EQ(Preferences::IntegerValue("MaxRecentFiles", 0), 7);
    }
}

TEST_F(PreferencesTest, NestedSettingsWithinTheBoundStillRead)
{
    // Arrays in arrays down to 64 open elements in all: the deepest a file may go.
    const int arrays = 64 - 4;
    // Four elements are open besides the arrays: TransportableItem, dictionary, item and the
    // innermost integer. With 60 arrays that makes 64; the key is closed again before the first
    // array opens.
    const QByteArray text = "<TransportableItem><dictionary><item><key>Nested</key>"
        + QByteArray("<array>").repeated(arrays) + "<integer>1</integer>" + QByteArray("</array>").repeated(arrays)
        + "</item></dictionary></TransportableItem>";
    folder.write(Preferences::FileName(), text);
    Preferences::Load();
    ASSERT_TRUE(Preferences::ObjectValue("Nested"));

    // One level more is too deep.
    QByteArray deeper = text;
    // The innermost integer gets one more array around it, which makes 65 open elements.
    deeper.replace("<integer>1</integer>", "<array><integer>1</integer></array>");
    folder.write(Preferences::FileName(), deeper);
    EXPECT_THROW(Preferences::Load(), RuntimeException);
}
