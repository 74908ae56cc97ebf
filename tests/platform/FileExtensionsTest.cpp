/*
 * Checks how a save dialog's file name gets its extension. forSave picks the extension from the
 * proposed name and the filter text, completed adds it to a chosen name that has none, and the
 * last test sees both rules take effect through Prompter::saveFileName.
 */
#include "platform/FileExtensions.h"
#include "platform/windows/RecordingPrompter.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

// The proposal's extension wins if the filter lists it in any letter case, and keeps its own
// spelling: ".sigml" is returned for "*.SiGML". Otherwise the first pattern of the first filter is
// used, so "Export1" gets ".txt". A bare "*" or an empty filter supplies nothing.
TEST(FileExtensions, TheTypesExtensionForTheDialogsFilter)
{
    const struct
    {
        const char *proposed;
        const char *filter;
        const char *extension;
    } cases[] = {
        { "New Document.orvik", "text/orvik (*.orvik *.xml)", ".orvik" },
        { "", "text/orvik (*.orvik *.xml)", ".orvik" },
        // The proposal's own spelling of one of the type's extensions.
        { "/docs/story.sigml", "text/sigml (*.SiGML)", ".sigml" },
        { "story.xml", "text/orvik (*.orvik *.xml)", ".xml" },
        { "Export1", "Text (*.txt);;All files (*)", ".txt" },
        { "Export1", "All files (*)", "" },
        { "a", "", "" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FileExtensions::forSave(QString::fromUtf8(c.proposed), QString::fromUtf8(c.filter)),
            QString::fromUtf8(c.extension))
            << c.proposed << " " << c.filter;
    }
}

// Only the last part of the path is searched for a point, so the folder "u.v" does not stop
// "story" from being completed. A final point counts as well, and "story." is left alone.
TEST(FileExtensions, OnlyANameWithoutAnyPointIsCompleted)
{
    const struct
    {
        const char *chosen;
        const char *path;
    } cases[] = {
        { "/home/u/story", "/home/u/story.orvik" },
        { "/home/u.v/story", "/home/u.v/story.orvik" },
        { "/home/u/story.orvik", "/home/u/story.orvik" },
        { "/home/u/story.XML", "/home/u/story.XML" },
        { "/home/u/story.v2", "/home/u/story.v2" },
        { "/home/u/story.", "/home/u/story." },
    };
    for (const auto &c : cases)
        EXPECT_EQ(FileExtensions::completed(QString::fromUtf8(c.chosen), QStringLiteral(".orvik")),
            QString::fromUtf8(c.path));
    EXPECT_EQ(FileExtensions::completed(QStringLiteral("/a/Export1"), QString()), QStringLiteral("/a/Export1"));
}

TEST(FileExtensions, TheSaveDialogCompletesTheNameItReturns)
{
    // Must be in place before Prompter::instance() is used. The queued names are handed out in
    // order, and the third request finds the queue empty, which acts as a cancelled dialog.
    RecordingPrompter prompter;
    prompter.queueFileName(QStringLiteral("/tmp/story"));
    prompter.queueFileName(QStringLiteral("/tmp/Export1"));
    EXPECT_EQ(Prompter::instance().saveFileName(QStringLiteral("Save As"), QStringLiteral("/tmp"),
                  QStringLiteral("story.orvik"), QStringLiteral("text/orvik (*.orvik *.xml)")),
        QStringLiteral("/tmp/story.orvik"));
    EXPECT_EQ(Prompter::instance().saveFileName(QStringLiteral("Export Signs"), QStringLiteral("/tmp"),
                  QStringLiteral("Export1"), QStringLiteral("Text (*.txt);;All files (*)")),
        QStringLiteral("/tmp/Export1.txt"));
    // Cancelled: nothing to complete.
    EXPECT_EQ(Prompter::instance().saveFileName(QStringLiteral("Save As"), QStringLiteral("/tmp"),
                  QStringLiteral("story.orvik"), QStringLiteral("text/orvik (*.orvik *.xml)")),
        QString());
}
