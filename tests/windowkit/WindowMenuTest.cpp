#include "support/WindowTestSupport.h"

#include "platform/windows/RecordingPrompter.h"
#include "platform/windows/WindowRegistry.h"
#include "support/WindowSeams.h"
#include "windowkit/WindowMenuItem.h"
#include "windowkit/WindowMenuManager.h"

#include <gtest/gtest.h>

using Screen = WindowMenuManager::Screen;

namespace {
class WindowMenuTest : public testing::Test
{
protected:
    void TearDown() override { closeAllWindows(); }
    RecordingPrompter prompter;
};

// The Window menu's entries after its fixed items.
QStringList windowEntries()
{
    return captions(Menu::windowMenu()).mid(4);
}
} // namespace

TEST_F(WindowMenuTest, WindowsAreListedFromTheirOpeningUntilTheFirstEnablingAfterTheyClose)
{
    auto *first = WindowMenuWindow::create<ProbeWindow>(QStringLiteral("Alpha"));
    bool listedWhenOpening = false;
    auto *second = new ProbeWindow(QStringLiteral("Beta"));
    second->onOpen = [&] { listedWhenOpening = windowEntries().contains("Beta"); };
    second->Event_Open();
    second->show();
    EXPECT_TRUE(listedWhenOpening);
    EXPECT_EQ(second->opens, 1);
    second->Event_Open(); // a second opening changes nothing
    EXPECT_EQ(second->opens, 1);
    EXPECT_EQ(windowEntries(), (QStringList { "Alpha", "Beta" }));

    // The entry follows the title at the next enabling.
    first->setWindowTitle("Alpha renamed");
    EXPECT_EQ(windowEntries(), (QStringList { "Alpha", "Beta" }));
    Menu::instance().enableMenuItems();
    EXPECT_EQ(windowEntries(), (QStringList { "Alpha renamed", "Beta" }));

    // A closed window's entry stays until the menus are enabled again.
    first->close();
    EXPECT_EQ(windowEntries(), (QStringList { "Alpha renamed", "Beta" }));
    Menu::instance().enableMenuItems();
    EXPECT_EQ(windowEntries(), (QStringList { "Beta" }));
}

TEST_F(WindowMenuTest, AWindowShownWithoutBeingOpenedIsOpenedByItsFirstShow)
{
    auto *window = new ProbeWindow(QStringLiteral("Shown"));
    window->show();
    EXPECT_EQ(window->opens, 1);
    EXPECT_TRUE(windowEntries().contains("Shown"));
}

TEST_F(WindowMenuTest, ChoosingAnEntryBringsItsWindowToTheFront)
{
    auto *back = WindowMenuWindow::create<ProbeWindow>(QStringLiteral("Back"));
    auto *front = WindowMenuWindow::create<ProbeWindow>(QStringLiteral("Front"));
    ASSERT_TRUE(activate(front));
    // The enabling pass drops the entries of windows that earlier tests closed.
    Menu::instance().enableMenuItems();
    QAction *entry = Menu::windowMenu()->actions().at(4);
    ASSERT_EQ(entry->text(), "Back");
    entry->trigger();
    EXPECT_TRUE(QTest::qWaitForWindowActive(back));
    EXPECT_EQ(WindowRegistry::instance().windows().first(), back);
}

TEST_F(WindowMenuTest, MinimiseIsAlwaysOnAndZoomOnlyWithAZoomBox)
{
    auto *window = WindowMenuWindow::create<ProbeWindow>(QStringLiteral("Boxes"));
    ASSERT_TRUE(activate(window));
    Menu::instance().enableMenuItems();
    EXPECT_TRUE(Menu::WindowMinimize()->isEnabled());
    EXPECT_TRUE(Menu::WindowZoom()->isEnabled());

    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ASSERT_TRUE(activate(window));
    Menu::instance().enableMenuItems();
    EXPECT_TRUE(Menu::WindowMinimize()->isEnabled());
    EXPECT_FALSE(Menu::WindowZoom()->isEnabled());

    // Such a window cannot be minimised: nothing happens, nothing is said.
    Menu::instance().invoke("WindowMinimize");
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST_F(WindowMenuTest, TheBestScreenHoldsMostOfTheWindowsWidthOnTheLineOfItsTop)
{
    const QList<Screen> one { { QRect(0, 0, 1000, 800), QRect(0, 20, 1000, 780) } };
    const QList<Screen> two { { QRect(0, 0, 1000, 800), QRect(0, 20, 1000, 780) },
        { QRect(1000, 0, 1000, 800), QRect(1000, 0, 1000, 800) } };
    struct Case
    {
        QRect window;
        QList<Screen> screens;
        int expected;
    };
    const QList<Case> cases {
        { QRect(5000, 5000, 100, 100), one, 0 }, // one screen: always screen 0
        { QRect(900, 100, 300, 100), two, 1 }, // more of it on the right
        { QRect(700, 100, 400, 100), two, 0 }, // more of it on the left
        { QRect(900, 100, 200, 100), two, 1 }, // equal shares: the higher index
        { QRect(900, -50, 300, 100), two, 0 }, // top above every screen
        { QRect(900, 800, 300, 100), two, 0 }, // top below every screen
        { QRect(3000, 100, 300, 100), two, 0 }, // overlaps no screen
    };
    for (const Case &c : cases)
        EXPECT_EQ(WindowMenuManager::FindBestScreen(c.window, c.screens), c.expected)
            << c.window.x() << "," << c.window.y();
}

TEST_F(WindowMenuTest, ZoomFillsTheUsableAreaBelowTheTitleBarAndComesBackExactly)
{
    ScreensScope screens({ { QRect(0, 0, 1000, 800), QRect(0, 25, 1000, 750) },
        { QRect(1000, 0, 1200, 900), QRect(1000, 0, 1200, 860) } });
    // Hidden, so that no window system moves it about.
    auto *window = new ProbeWindow(QStringLiteral("Zoom"));
    window->Event_Open();
    window->setGeometry(1100, 100, 400, 300);
    const QRect before = window->geometry();

    WindowMenuManager::Zoom(window);
    EXPECT_TRUE(window->IsZoomed);
    EXPECT_EQ(window->geometry(), QRect(1000, 22, 1200, 860 - 22));

    // Moved and resized by hand while zoomed: the next zoom restores the old bounds.
    window->setGeometry(1010, 40, 500, 500);
    WindowMenuManager::Zoom(window);
    EXPECT_FALSE(window->IsZoomed);
    EXPECT_EQ(window->geometry(), before);
    window->close();
}
