// Menu commands that act on whichever window is in front, across the
// program's window types.

#include "choosers/windows/HNSChooser.h"
#include "lexicon/windows/MaintenancePalette.h"
#include "platform/windows/RecordingPrompter.h"
#include "sigml/windows/sigmlWindow.h"
#include "signentry/windows/InsertSignW.h"
#include "support/WindowTestSupport.h"
#include "utterance/windows/Proposals.h"
#include "windowkit/MenuItems.h"

#include <QPointer>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {
// The name labels failure messages, because the loop below runs the same checks for each window
// and a bare line number would not tell which one failed.
struct Opener
{
    const char *name;
    std::function<QWidget *()> open;
};

// The list is built on the first call and kept as a static, so the returned reference stays valid
// for the rest of the run.
const std::vector<Opener> &windowsWithACloseBox()
{
    static const std::vector<Opener> openers {
        { "SiGML preview", [] { return sigmlWindow::open(QStringLiteral("<sigml/>")); } },
        { "Maintenance", [] { return MaintenancePalette::instance(); } },
        { "Potential Phrases", [] { return Proposals::instance(); } },
        { "Insert Sign", [] { return InsertSignW::open(); } },
    };
    return openers;
}
} // namespace

// Every window that a person closes from its title bar closes with
// File > Close and with its shortcut too.
TEST(WindowCommands, EveryWindowWithACloseBoxClosesWithCloseAndItsShortcut)
{
    RecordingPrompter prompter;
    for (const Opener &opener : windowsWithACloseBox()) {
        // Each window is opened afresh for both ways of closing, because the first pass ends with
        // it closed and deleted.
        for (const bool shortcut : { false, true }) {
            const std::string how = std::string(opener.name) + (shortcut ? ", Ctrl+W" : ", File > Close");
            // QPointer turns null once the window is destroyed, so the wait and the delete below
            // work whether closing hides the window or deletes it.
            QPointer<QWidget> window = opener.open();
            ASSERT_TRUE(window) << how;
            ASSERT_TRUE(activate(window)) << how;
            // The menu state is refreshed only after the window is active, since Close depends on
            // which window is in front.
            Menu::instance().enableMenuItems();
            EXPECT_TRUE(Menu::FileClose()->isEnabled()) << how;
            if (shortcut)
                QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
            else
                Menu::FileClose()->trigger();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); }, 2000)) << how;
            // Deleting null does nothing, while a window that was merely hidden goes here and
            // cannot reach the next pass.
            delete window;
        }
    }
    EXPECT_TRUE(prompter.events().isEmpty());
}

// A modal chooser has no close box and takes no menu command: Close stays
// off and leaves it up.
TEST(WindowCommands, CloseLeavesAModalChooserAlone)
{
    RecordingPrompter prompter;
    HNSChooser chooser;
    chooser.setWindowModality(Qt::ApplicationModal);
    ASSERT_TRUE(activate(&chooser));
    Menu::instance().enableMenuItems();
    EXPECT_FALSE(Menu::FileClose()->isEnabled());
    // Invoked by its identifier although the item is off, to check that the command itself spares
    // the chooser too.
    Menu::instance().invoke(MenuItems::FileClose);
    EXPECT_TRUE(chooser.isVisible());
    chooser.hide();
}

TEST(WindowCommands, DatabaseMaintenanceRestoresAndRaisesAMinimisedPalette)
{
    RecordingPrompter prompter;
    QPointer<MaintenancePalette> palette = MaintenancePalette::instance();
    ASSERT_TRUE(activate(palette));
    // The probe takes the front, so the command has to bring the palette back from behind another
    // window as well as from its minimised state.
    ProbeWindow other;
    ASSERT_TRUE(activate(&other));
    palette->showMinimized();
    // The window system may minimise with a delay, so the state is awaited before the command
    // runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return palette->isMinimized(); }, 2000));

    Menu::instance().invoke(MenuItems::MaintenanceDBMaintenance);
    // The command must reuse the existing palette rather than make a second one.
    EXPECT_EQ(MaintenancePalette::instance(), palette);
    EXPECT_FALSE(palette->isMinimized());
    EXPECT_TRUE(palette->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(palette));
    delete palette;
}
