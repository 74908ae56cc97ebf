#include "support/WindowTestSupport.h"

#include "choosers/ClassifierChooser.h"
#include "choosers/FacialExpressionChooser.h"
#include "choosers/GlossChooser.h"
#include "choosers/HNSChooser.h"
#include "choosers/InputDescription.h"
#include "choosers/LimbsChooser.h"
#include "choosers/MouthChooser.h"
#include "choosers/POSChooser.h"
#include "choosers/SampaChooser.h"
#include "choosers/SigningSpaceLOC.h"
#include "choosers/SigningSpaceSRCGOL.h"
#include "choosers/SlideChooser.h"
#include "choosers/URLChooser.h"
#include "platform/RecordingPrompter.h"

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
        std::unique_ptr<QWidget> window(c.create());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get())) << c.name;
        EXPECT_EQ(cutOffTexts(window.get()), QStringList()) << c.name;
        window->hide();
    }
}
