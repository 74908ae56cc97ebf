#include "choosers/PalettePlace.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(PalettePlaceTest, ThePaletteGoesOneButtonWidthRightOfTheButtonLevelWithItsTop)
{
    EXPECT_EQ(PalettePlace::besideButton(QPoint(100, 200), QRect(277, 20, 18, 14)), QPoint(413, 220));
    EXPECT_EQ(PalettePlace::besideButton(QPoint(-30, 0), QRect(10, 5, 20, 20)), QPoint(20, 5));
}

TEST(PalettePlaceTest, AFramePartlyOffItsScreenMovesInByTheLeastDistance)
{
    const QRect screen(0, 0, 1400, 900);
    const struct
    {
        QRect frame;
        QPoint expected;
    } cases[] {
        { QRect(500, 100, 299, 300), QPoint(500, 100) }, // on the screen: stays
        { QRect(1101, 600, 299, 300), QPoint(1101, 600) }, // touching the corner: stays
        { QRect(1373, 100, 299, 300), QPoint(1101, 100) }, // past the right edge
        { QRect(100, 850, 299, 300), QPoint(100, 600) }, // past the bottom
        { QRect(1300, 700, 299, 300), QPoint(1101, 600) }, // past both
        { QRect(-20, -5, 299, 300), QPoint(0, 0) }, // past the left and top edges
        { QRect(200, 100, 1500, 300), QPoint(0, 100) }, // wider than the screen
        { QRect(200, 100, 299, 1000), QPoint(200, 0) }, // taller than the screen
    };
    for (const auto &each : cases)
        EXPECT_EQ(PalettePlace::keptOnScreen(each.frame, screen), each.expected)
            << "frame at " << each.frame.x() << ", " << each.frame.y();
    // A second screen to the right of the first.
    EXPECT_EQ(PalettePlace::keptOnScreen(QRect(2300, 10, 300, 300), QRect(1400, 0, 1024, 768)), QPoint(2124, 10));
}
