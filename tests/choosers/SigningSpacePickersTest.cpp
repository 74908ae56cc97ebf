/*
 * Drives the two signing space windows with simulated clicks and keys and checks what
 * Editors::ChooseLocation and Editors::ChooseLOC return. Each round first hands whenShown a lambda
 * and only then calls Editors; the lambda works on the window while that call is under way and
 * finishes by closing it. The value returned is therefore checked after the window has been dealt
 * with. A RecordingPrompter counts the beeps, and isRed() samples a grabbed picture to find the
 * dot that marks the current choice.
 */
#include "ChooserTestSupport.h"

#include "choosers/windows/Editors.h"
#include "choosers/windows/PictureCanvas.h"
#include "choosers/windows/SigningSpaceLOC.h"
#include "choosers/windows/SigningSpaceSRCGOL.h"

#include <QPushButton>

namespace {
// The comparison is exact, so a blended pixel at the rim of the dot fails. Sample points have to
// lie well inside it.
bool isRed(const QImage &image, QPoint at)
{
    return image.pixelColor(at) == QColor(255, 0, 0);
}

// The picture a canvas shows now, its dot included.
QImage shown(QWidget *canvas)
{
    // The grab is a snapshot; take a new one after each click to see where the dot has moved.
    return canvas->grab().toImage();
}
} // namespace

TEST(SigningSpaceSRCGOL, ButtonsEscapeAndTheEmptyPreset)
{
    // Cancel, Escape and Close hand back the preset itself, so an empty one stays empty although
    // the window shows "1". Only Select turns it into "1".
    const struct
    {
        const char *preset;
        const char *action; // Select, Cancel, Escape, Close, Delete
        const char *result;
    } cases[] = {
        // An empty preset shows, and is selected as, "1".
        { "", "Select", "1" },
        { "", "Cancel", "" },
        { "", "Escape", "" },
        { "", "Close", "" },
        { "2", "Delete", "" },
        // Any text is kept unless clicked.
        { "3C", "Select", "3C" },
        { "left", "Escape", "left" },
    };
    // The prompter is made anew for each row, so the beep check at the end covers that row alone:
    // neither the buttons nor Escape may beep.
    for (const auto &c : cases) {
        RecordingPrompter prompter;
        whenShown<SigningSpaceSRCGOL>(prompter, [&](SigningSpaceSRCGOL &window) {
            const QString action = QString::fromUtf8(c.action);
            // An action that matches none of the names falls through to window.close(), so a
            // misspelt one would be tested as Close.
            if (action == QLatin1String("Select"))
                click(window.SelectButton);
            else if (action == QLatin1String("Cancel"))
                click(window.Cancel);
            else if (action == QLatin1String("Delete"))
                click(window.DelLOC);
            else if (action == QLatin1String("Escape"))
                QTest::keyClick(&window, Qt::Key_Escape);
            else
                window.close();
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_EQ(Editors::ChooseLocation(QString::fromUtf8(c.preset)), QString::fromUtf8(c.result))
            << c.preset << " " << c.action;
        // The window must be gone once the call returns, whichever way it was ended.
        EXPECT_EQ(windowsLeft<SigningSpaceSRCGOL>(), 0);
        EXPECT_EQ(prompter.beeps(), 0);
    }
}

TEST(SigningSpaceSRCGOL, ClicksPickCodesAndBeep)
{
    RecordingPrompter prompter;
    whenShown<SigningSpaceSRCGOL>(prompter, [&](SigningSpaceSRCGOL &window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Signing Space SRC/GOL"));
        EXPECT_EQ(window.space->geometry(), QRect(86, 14, 193, 107));
        // The preset "2" is drawn at the top centre.
        EXPECT_TRUE(isRed(shown(window.space), QPoint(101, 10)));
        // The dot does not land where the click was: a click at (103, 50) picks "3", whose dot is
        // found at (159, 26).
        click(window.space, QPoint(103, 50));
        EXPECT_EQ(window.location, QStringLiteral("3"));
        EXPECT_TRUE(isRed(shown(window.space), QPoint(159, 26)));
        // Fourteen pixels further left the code gains a suffix. Clicks write it in lower case,
        // while a preset such as "3C" keeps its own spelling.
        click(window.space, QPoint(89, 50));
        EXPECT_EQ(window.location, QStringLiteral("3c"));
        // A press inside and a release far to the right.
        QTest::mousePress(window.space, Qt::LeftButton, Qt::NoModifier, QPoint(96, 80));
        // x = 900 is far outside the canvas, which is 193 pixels wide, yet the gesture still picks
        // a code and takes the value from "3c" to "3".
        QTest::mouseRelease(window.space, Qt::LeftButton, Qt::NoModifier, QPoint(900, 80));
        EXPECT_EQ(window.location, QStringLiteral("3"));
        click(window.space, QPoint(99, 82));
        EXPECT_EQ(window.location, QStringLiteral("1"));
        // One beep for each of the four gestures, the one released outside included.
        EXPECT_EQ(prompter.beeps(), 4);
        click(window.SelectButton);
    });
    // The result is the last code picked, not the preset.
    EXPECT_EQ(Editors::ChooseLocation(QStringLiteral("2")), QStringLiteral("1"));

    // Cancel after clicks gives the preset back exactly.
    whenShown<SigningSpaceSRCGOL>(prompter, [&](SigningSpaceSRCGOL &window) {
        click(window.space, QPoint(10, 10));
        click(window.space, QPoint(180, 10));
        click(window.Cancel);
    });
    EXPECT_EQ(Editors::ChooseLocation(QStringLiteral("2")), QStringLiteral("2"));
}

TEST(SigningSpaceLOC, ButtonsEscapeAndTheEmptyPreset)
{
    // Unlike ChooseLocation, this editor returns two parts joined by a colon even when cancelled:
    // an empty preset comes back as ":" and "23" as "23:". Delete empties both parts, and a third
    // part is dropped.
    const struct
    {
        const char *preset;
        const char *action;
        const char *result;
    } cases[] = {
        { "", "Select", "23:hamchest" },
        { "", "Cancel", ":" },
        { "", "Escape", ":" },
        { "", "Delete", ":" },
        { "23:hamchest", "Cancel", "23:hamchest" },
        { "23", "Cancel", "23:" },
        { "35:hamhead", "Delete", ":" },
        { "13:hamneck:extra", "Select", "13:hamneck" },
        // Texts outside the tables come back unchanged.
        { "47:hamchin", "Select", "47:hamchin" },
    };
    for (const auto &c : cases) {
        RecordingPrompter prompter;
        whenShown<SigningSpaceLOC>(prompter, [&](SigningSpaceLOC &window) {
            const QString action = QString::fromUtf8(c.action);
            // Select is pressed here through the Return key; the next test clicks SelectLOC
            // instead. The last branch, Escape, also takes any action name that is not listed.
            if (action == QLatin1String("Select"))
                QTest::keyClick(&window, Qt::Key_Return);
            else if (action == QLatin1String("Cancel"))
                click(window.Cancel);
            else if (action == QLatin1String("Delete"))
                click(window.DelLOC);
            else
                QTest::keyClick(&window, Qt::Key_Escape);
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_EQ(Editors::ChooseLOC(QString::fromUtf8(c.preset)), QString::fromUtf8(c.result))
            << c.preset << " " << c.action;
        EXPECT_EQ(windowsLeft<SigningSpaceLOC>(), 0);
    }
}

TEST(SigningSpaceLOC, ClicksOnSpaceAndHeight)
{
    RecordingPrompter prompter;
    whenShown<SigningSpaceLOC>(prompter, [&](SigningSpaceLOC &window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Signing Space LOC"));
        EXPECT_EQ(window.spaceLOC->geometry(), QRect(42, 14, 193, 107));
        EXPECT_EQ(window.heightLOC->geometry(), QRect(271, 14, 152, 157));
        // Both halves of the preset "13:hamhead" are drawn before any click, each on its own
        // picture.
        EXPECT_TRUE(isRed(shown(window.spaceLOC), QPoint(101, 75)));
        EXPECT_TRUE(isRed(shown(window.heightLOC), QPoint(111, 36)));

        click(window.spaceLOC, QPoint(45, 43));
        EXPECT_EQ(window.location, QStringLiteral("22"));
        EXPECT_TRUE(isRed(shown(window.spaceLOC), QPoint(59, 56)));
        // A gap of the centre column keeps the previous digits.
        click(window.spaceLOC, QPoint(96, 55));
        EXPECT_EQ(window.location, QStringLiteral("22"));
        // Between the bottom-row zones nothing changes either.
        click(window.spaceLOC, QPoint(65, 60));
        EXPECT_EQ(window.location, QStringLiteral("22"));
        click(window.spaceLOC, QPoint(58, 58));
        EXPECT_EQ(window.location, QStringLiteral("11"));
        // All four clicks beep, even the two that left the digits unchanged.
        EXPECT_EQ(prompter.beeps(), 4);

        click(window.heightLOC, QPoint(50, 100));
        EXPECT_EQ(window.signHeight, QStringLiteral("hamchest"));
        // The release point decides the height. A click at (50, 100) has just given "hamchest",
        // but releasing 30 pixels above the picture gives "hamheadtop", so positions beyond the
        // edge count as the topmost height.
        QTest::mousePress(window.heightLOC, Qt::LeftButton, Qt::NoModifier, QPoint(50, 100));
        QTest::mouseRelease(window.heightLOC, Qt::LeftButton, Qt::NoModifier, QPoint(50, -30));
        EXPECT_EQ(window.signHeight, QStringLiteral("hamheadtop"));
        EXPECT_TRUE(isRed(shown(window.heightLOC), QPoint(111, 14)));
        // The height picture never beeps.
        EXPECT_EQ(prompter.beeps(), 4);
        click(window.SelectLOC);
    });
    EXPECT_EQ(Editors::ChooseLOC(QStringLiteral("13:hamhead")), QStringLiteral("11:hamheadtop"));

    // Both halves are changed before Cancel, so this shows that neither change leaks into the
    // result.
    whenShown<SigningSpaceLOC>(prompter, [&](SigningSpaceLOC &window) {
        click(window.spaceLOC, QPoint(150, 43));
        click(window.heightLOC, QPoint(50, 150));
        click(window.Cancel);
    });
    EXPECT_EQ(Editors::ChooseLOC(QStringLiteral("13:hamhead")), QStringLiteral("13:hamhead"));
}
