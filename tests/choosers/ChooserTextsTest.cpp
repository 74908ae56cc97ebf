/*
 * Creates the listed choosers one after another without opener or preset, shows each as an
 * ordinary window and expects cutOffTexts to report nothing for it.
 */
#include "support/WindowTestSupport.h"

#include "choosers/windows/ClassifierChooser.h"
#include "choosers/windows/FacialExpressionChooser.h"
#include "choosers/windows/GlossChooser.h"
#include "choosers/windows/HNSChooser.h"
#include "choosers/windows/InputDescription.h"
#include "choosers/windows/LimbsChooser.h"
#include "choosers/windows/MouthChooser.h"
#include "choosers/windows/POSChooser.h"
#include "choosers/windows/SampaChooser.h"
#include "choosers/windows/SigningSpaceLOC.h"
#include "choosers/windows/SigningSpaceSRCGOL.h"
#include "choosers/windows/SlideChooser.h"
#include "choosers/windows/URLChooser.h"
#include "platform/windows/RecordingPrompter.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The choosers were laid out with other fonts: each shows its one-line texts
// whole in the fonts of this system.
TEST(ChooserTexts, NoChooserCutsOffAText)
{
    RecordingPrompter prompter;
    const struct
    {
        const char *name;
        // A factory rather than a finished window, so that a chooser is built only when its turn
        // comes and is gone before the next one.
        std::function<QWidget *()> create;
    } choosers[] = {
        { "ClassifierChooser", [] { return new ClassifierChooser; } },
        { "FacialExpressionChooser", [] { return new FacialExpressionChooser; } },
        { "GlossChooser", [] { return new GlossChooser; } },
        { "HNSChooser", [] { return new HNSChooser; } },
        { "InputDescription", [] { return new InputDescription; } },
        { "LimbsChooser", [] { return new LimbsChooser; } },
        { "MouthChooser", [] { return new MouthChooser; } },
        { "POSChooser", [] { return new POSChooser; } },
        { "SampaChooser", [] { return new SampaChooser; } },
        { "SigningSpaceLOC", [] { return new SigningSpaceLOC; } },
        { "SigningSpaceSRCGOL", [] { return new SigningSpaceSRCGOL; } },
        { "SlideChooser", [] { return new SlideChooser; } },
        { "URLChooser", [] { return new URLChooser; } },
    };
    for (const auto &c : choosers) {
        // The chooser has no parent, so the pointer owns it and deletes it even when the ASSERT
        // below leaves the test early.
        std::unique_ptr<QWidget> window(c.create());
        window->show();
        // The texts are measured only once the window is exposed, when its layout has been
        // applied. A failure here ends the whole test, while a cut-off text below still lets the
        // remaining choosers be checked.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get())) << c.name;
        EXPECT_EQ(cutOffTexts(window.get()), QStringList()) << c.name;
        window->hide();
    }
}
