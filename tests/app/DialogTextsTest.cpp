#include "support/WindowTestSupport.h"

#include "app/EditorApplication.h"
#include "document/windows/InfoWindow.h"
#include "lexicon/windows/DBConnect.h"
#include "platform/windows/RecordingPrompter.h"
#include "platform/windows/WindowRegistry.h"
#include "windowkit/AboutWindow.h"
#include "windowkit/ProgressWindow.h"
#include "windowkit/SaveChanges.h"
#include "windowkit/ShellRegistry.h"

#include <QDialog>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

// The layouts were measured with other fonts: every window shows each of its
// one-line texts whole, in the fonts of this system.
TEST(DialogTexts, NoWindowCutsOffAText)
{
    RecordingPrompter prompter;
    const struct
    {
        const char *name;
        std::function<QWidget *()> open;
        // Shared instances and document windows are not the test's to delete.
        bool owned = true;
    } windows[] = {
        { "InfoWindow", [] { return new InfoWindow; } },
        { "DBConnect", [] { return new DBConnect; } },
        { "SaveChanges",
            [] {
                auto *question = new SaveChanges;
                question->StaticText1->setText(question->StaticText1->text() + " in New Document?");
                return question;
            } },
        { "AboutWindow",
            [] {
                // The About command's own texts.
                App()._AppleAbout_Action();
                return AboutWindow::instance();
            },
            false },
        { "ProgressWindow", [] { return ProgressWindow::instance(); }, false },
        { "TextWindow",
            [] {
                ShellRegistry::documentOpener().newDocument();
                return WindowRegistry::instance().windows().first();
            },
            false },
    };
    for (const auto &w : windows) {
        QWidget *window = w.open();
        ASSERT_TRUE(window) << w.name;
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << w.name;
        EXPECT_EQ(cutOffTexts(window), QStringList()) << w.name;
        window->hide();
        if (w.owned)
            delete window;
    }
    closeAllWindows();
}
