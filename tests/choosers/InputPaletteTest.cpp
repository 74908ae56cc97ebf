/*
 * Tests the HamNoSys symbol palette, from reading its map to inserting symbols into a chooser's
 * field. A palette reads Layout.txt when it is built, so a test writes or removes that file first.
 * A press goes to the field in KeyboardManagement::HamNoSysTarget, which follows the keyboard
 * focus, so most of the tests with a chooser wait for both to agree. The palette is shared through
 * WindowGlobals and outlives its close box, which is why the fixture deletes it after each test.
 */
#include "ChooserTestSupport.h"

#include "choosers/windows/AddButton.h"
#include "choosers/windows/Editors.h"
#include "choosers/windows/HNSChooser.h"
#include "choosers/windows/InputManager.h"
#include "notation/HamNoSysTokens.h"
#include "platform/windows/WindowRegistry.h"
#include "support/TestFolder.h"
#include "support/WindowTestSupport.h"
#include "windowkit/HamNosysField.h"
#include "windowkit/KeyboardManagement.h"
#include "windowkit/WindowGlobals.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>

#include <gtest/gtest.h>

namespace {
// Turns a token name into the characters a field or button holds, so expected texts can be written
// as token names.
QString ham(const char *token)
{
    return HamNoSysTokens::name2ham(QString::fromLatin1(token));
}

// Each test starts without a palette and ends without one.
class InputPaletteTest : public ::testing::Test
{
protected:
    // The token table must be loaded before ham() or a palette looks up a name. A failure here
    // keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens()); }
    void TearDown() override
    {
        // Relies on a deleted palette leaving WindowGlobals, which ends the loop. The fixture's
        // folder and prompter still exist at this point, as members are destroyed after TearDown.
        while (InputManager *palette = WindowGlobals::GetInputManager())
            delete palette;
    }

    // Call this before the palette is built; one that already exists does not read the map again.
    void writeLayout(const QByteArray &text) { folder.write(QStringLiteral("Layout.txt"), text); }

    // A click as the window system delivers it: through the palette's window,
    // where a modal window would block it.
    static void clickThroughWindow(QWidget *button)
    {
        // The native window exists only once the palette has been shown, so wait for its exposure
        // first. The event carries window coordinates, hence the mapping from the button's centre.
        QWidget *window = button->window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, button->mapTo(window, button->rect().center()));
    }

    // The field has the keyboard and is the palette's target.
    static bool focused(HamNosysField *field)
    {
        // Focus changes arrive as events, so both conditions are polled while events are handled.
        // The result is false on timeout and has to be asserted by the caller.
        return QTest::qWaitFor(
            [field] { return QApplication::focusWidget() == field && KeyboardManagement::HamNoSysTarget == field; });
    }

    // The tooltip is the token list exactly as the map spells it, stray blanks included, so the
    // argument must match it character for character. Without a match the result is null.
    static AddButton *buttonFor(InputManager *palette, const QString &tokens)
    {
        for (AddButton *button : palette->buttons()) {
            if (button->toolTip() == tokens)
                return button;
        }
        return nullptr;
    }

    TestFolder folder { TestFolder::Contents::ProgramData };
    RecordingPrompter prompter;
};

TEST_F(InputPaletteTest, AScaledMapScalesWindowButtonsAndText)
{
    // The first line is the scale: 2 turns the 297 by 276 window into 594 by 552. A button line
    // holds its page counted from one, two position numbers and its tokens, so page 3 is tab index
    // 2.
    writeLayout("2\n3\t20\t10\thamfist\n");
    auto *palette = new InputManager();
    EXPECT_EQ(palette->windowTitle(), QStringLiteral("Enter HamNoSys"));
    EXPECT_EQ(palette->size(), 2.0);
    // The palette's own size() returns the scale and hides the one from QWidget, so the window's
    // size needs the qualified call.
    EXPECT_EQ(palette->QWidget::size(), QSize(594, 552));
    EXPECT_EQ(palette->HamNoSysSymbols->geometry(), QRect(0, 0, 595, 538));
    ASSERT_EQ(palette->buttons().size(), 1);
    AddButton *button = palette->buttons().first();
    EXPECT_EQ(button->geometry(), QRect(50, 50, 40, 40));
    EXPECT_EQ(button->font().pixelSize(), 32);
    EXPECT_EQ(button->font().family(), QStringLiteral("HamNoSysUnicode"));
    EXPECT_EQ(button->text(), ham("hamfist"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("hamfist"));
    // A button that took the focus on a click would take it from the field the symbol is meant
    // for.
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    // Only the page shown shows its buttons.
    EXPECT_FALSE(button->isVisible());
    palette->HamNoSysSymbols->setCurrentIndex(2);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(palette->HamNoSysSymbols->tabText(2), QStringLiteral("Loc"));
}

TEST_F(InputPaletteTest, TheShippedMapGivesEverySymbolAButton)
{
    auto *palette = new InputManager();
    EXPECT_EQ(palette->buttons().size(), 209);
    EXPECT_EQ(palette->QWidget::size(), QSize(297, 276));
    EXPECT_TRUE(prompter.events().isEmpty());
    const QStringList captions { "Hsh", "Ori", "Loc", "Mov 1", "Mov 2", "2hd" };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(palette->HamNoSysSymbols->tabText(i), captions.at(i));
}

TEST_F(InputPaletteTest, AMissingMapShowsItsMessageAndAsksForAnOrderlyQuit)
{
    QFile::remove(folder.filePath(QStringLiteral("Layout.txt")));
    // A window that refuses to close, as a document with changes the person
    // keeps does: the quit stops there and the program runs on.
    struct Keeper : QWidget
    {
        int asked = 0;
        void closeEvent(QCloseEvent *event) override
        {
            ++asked;
            event->ignore();
        }
    } keeper;
    // The keeper is registered only while the palette is built, since the quit is asked for inside
    // the constructor. It must be removed again before it goes out of scope, or the registry would
    // hold a dead window.
    WindowRegistry::instance().add(&keeper);
    auto *palette = new InputManager();
    WindowRegistry::instance().remove(&keeper);
    EXPECT_EQ(prompter.messages(), QStringList { QStringLiteral("Layout.txt missing!") });
    EXPECT_EQ(keeper.asked, 1);
    EXPECT_TRUE(palette->buttons().isEmpty());
}

TEST_F(InputPaletteTest, TheCloseBoxOnlyHidesAndTheSamePaletteComesBack)
{
    InputManager *palette = InputManager::Instance();
    palette->HamNoSysSymbols->setCurrentIndex(3);
    const int buttons = palette->buttons().size();
    palette->close();
    EXPECT_FALSE(palette->isVisible());
    // The new map has a single button. A palette that read it again would no longer match the
    // count taken above.
    writeLayout("1\n1\t0\t0\thamfist\n");
    EXPECT_EQ(WindowGlobals::GetInputManager(), palette);
    EXPECT_EQ(InputManager::Instance(), palette);
    EXPECT_EQ(palette->buttons().size(), buttons);
    EXPECT_EQ(palette->HamNoSysSymbols->currentIndex(), 3);
}

TEST_F(InputPaletteTest, APressWithNoHamNoSysFieldFocusedOnlyBeeps)
{
    writeLayout("1\n1\t0\t0\thamfist\n");
    auto *palette = new InputManager();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(palette));
    // The target is global and outlives a test, so it is cleared to make sure that no field is
    // waiting for the symbol.
    KeyboardManagement::HamNoSysTarget = nullptr;
    clickThroughWindow(palette->buttons().first());
    EXPECT_EQ(prompter.beeps(), 1);
}

// The HamNoSys chooser shown modally, its field focused with a selection; the
// palette opened by its "..." button; clicks as the window system delivers them.
TEST_F(InputPaletteTest, ClicksInsertIntoTheFieldOfAModalChooser)
{
    writeLayout("1\n1\t0\t0\thamfist\n1\t22\t0\thamflathand, hamspace ,hamthumbacrossmod\n");
    // A plain window for comparison: the modal chooser must block it while the palette stays
    // clickable.
    QPushButton elsewhere(QStringLiteral("elsewhere"));
    elsewhere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));
    int elsewhereClicks = 0;
    QObject::connect(&elsewhere, &QPushButton::clicked, [&] { ++elsewhereClicks; });

    HNSChooser chooser;
    chooser.hamnosys->setText(ham("hamceeall") + ham("hampalmd") + ham("hamchest"));
    chooser.setWindowModality(Qt::ApplicationModal);
    // The fixed place makes the palette's position predictable: the chooser ends at 100 + 302 =
    // 402, and the palette is expected 11 pixels further right at 413 and 20 below the top at 220.
    chooser.setGeometry(100, 200, 302, 204);
    ASSERT_TRUE(activate(&chooser));
    chooser.hamnosys->setFocus();
    // Selects the middle one of three symbols. The first click must replace it, and the caret then
    // stands behind the new symbol, where the second click inserts.
    chooser.hamnosys->setSelection(1, 1);
    ASSERT_TRUE(focused(chooser.hamnosys));

    click(chooser.HNSInputManager);
    InputManager *palette = WindowGlobals::GetInputManager();
    ASSERT_NE(palette, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(palette));
    EXPECT_EQ(palette->geometry().topLeft(), QPoint(413, 220));
    // The field keeps the focus and its selection.
    EXPECT_TRUE(focused(chooser.hamnosys));
    EXPECT_EQ(chooser.hamnosys->selectedText(), ham("hampalmd"));

    clickThroughWindow(buttonFor(palette, QStringLiteral("hamfist")));
    EXPECT_EQ(chooser.hamnosys->text(), ham("hamceeall") + ham("hamfist") + ham("hamchest"));
    // One button may hold several tokens. The blanks around the names are ignored, and hamspace
    // adds nothing to the field, so two symbols arrive.
    clickThroughWindow(buttonFor(palette, QStringLiteral("hamflathand, hamspace ,hamthumbacrossmod")));
    EXPECT_EQ(chooser.hamnosys->text(),
        ham("hamceeall") + ham("hamfist") + ham("hamflathand") + ham("hamthumbacrossmod") + ham("hamchest"));
    EXPECT_TRUE(focused(chooser.hamnosys));
    EXPECT_EQ(prompter.beeps(), 0);

    // The same modal window blocks every other window.
    QTest::mouseClick(elsewhere.windowHandle(), Qt::LeftButton, {}, elsewhere.rect().center());
    EXPECT_EQ(elsewhereClicks, 0);
    chooser.hide();
}

TEST_F(InputPaletteTest, APaletteOpenBeforeTheModalWindowStaysClickable)
{
    writeLayout("1\n1\t0\t0\thamfist\n");
    InputManager *palette = InputManager::Instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(palette));
    // The second round has a new chooser after the first was destroyed, so the same palette must
    // have moved on to the new field.
    for (int round = 0; round < 2; ++round) {
        HNSChooser chooser;
        chooser.setWindowModality(Qt::ApplicationModal);
        ASSERT_TRUE(activate(&chooser));
        chooser.hamnosys->setFocus();
        ASSERT_TRUE(focused(chooser.hamnosys));
        clickThroughWindow(palette->buttons().first());
        EXPECT_EQ(chooser.hamnosys->text(), ham("hamfist")) << "round " << round;
        chooser.hide();
    }
}

// The chooser opened through its opener, as the utterance window does: the
// palette that the first chooser opened is still up when the next one opens,
// and a click on it goes to the new chooser's field straight away.
TEST_F(InputPaletteTest, APaletteLeftOpenServesTheNextChooserAtOnce)
{
    writeLayout("1\n1\t0\t0\thamfist\n1\t22\t0\thamflathand\n");
    QWidget document;
    document.resize(400, 300);
    ASSERT_TRUE(activate(&document));

    // Shown as the modal run shows it, with no focus given by the test.
    const auto whenModal = [this](std::function<void(HNSChooser &)> person) {
        // The action is moved into the queued handler, which runs only when ChooseHNS opens its
        // dialog, after this helper has returned.
        prompter.queueModal([person = std::move(person)](QDialog *dialog) {
            auto *chooser = qobject_cast<HNSChooser *>(dialog);
            EXPECT_NE(chooser, nullptr);
            // A plain check with a return, because ASSERT macros return no value and cannot be
            // used in a lambda that returns the dialog's result.
            if (!chooser)
                return 0;
            chooser->setWindowModality(Qt::ApplicationModal);
            EXPECT_TRUE(activate(chooser));
            person(*chooser);
            return chooser->result();
        });
    };
    // Declared outside the handlers so that the second one can click the palette opened by the
    // first.
    InputManager *palette = nullptr;
    whenModal([&](HNSChooser &chooser) {
        click(chooser.HNSInputManager);
        palette = WindowGlobals::GetInputManager();
        ASSERT_NE(palette, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(palette));
        clickThroughWindow(buttonFor(palette, QStringLiteral("hamfist")));
        click(chooser.SelectHNS);
    });
    EXPECT_EQ(Editors::ChooseHNS(ham("hamchest")), ham("hamchest") + ham("hamfist"));
    // Checked again here, since an ASSERT that fails inside the handler leaves only the handler
    // and not the test.
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->isVisible());

    // The next chooser opens with the keys in its field, the caret after the
    // notation: the first click goes there, with no click on the field first.
    whenModal([&](HNSChooser &chooser) {
        clickThroughWindow(buttonFor(palette, QStringLiteral("hamflathand")));
        EXPECT_EQ(KeyboardManagement::HamNoSysTarget, chooser.hamnosys);
        EXPECT_EQ(QApplication::focusWidget(), chooser.hamnosys);
        click(chooser.SelectHNS);
    });
    EXPECT_EQ(Editors::ChooseHNS(ham("hamchest")), ham("hamchest") + ham("hamflathand"));
    EXPECT_EQ(prompter.beeps(), 0);
}

TEST_F(InputPaletteTest, TokenNamesShowOnHoverWhileAnotherWindowIsActive)
{
    writeLayout("1\n1\t0\t0\thamfist\n");
    QWidget document;
    document.resize(200, 100);
    ASSERT_TRUE(activate(&document));
    auto *palette = new InputManager();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(palette));
    // Qt normally shows tooltips only in the active window, so the test means something only while
    // the document, not the palette, is active.
    ASSERT_EQ(QApplication::activeWindow(), &document);
    AddButton *button = palette->buttons().first();
    // From beside the button onto it, as a pointer comes.
    QTest::mouseMove(palette->windowHandle(), button->mapTo(palette, QPoint(-3, -3)));
    QTest::mouseMove(palette->windowHandle(), button->mapTo(palette, button->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("hamfist"));
    EXPECT_EQ(QApplication::activeWindow(), &document);
    // The tooltip belongs to the whole application and would otherwise still be up in the next
    // test.
    QToolTip::hideText();
}

// What a button's caption draws: the pixels that differ from the same button
// drawn without it.
QRect inkOf(AddButton *button)
{
    const QImage drawn = button->grab().toImage();
    const QString caption = button->text();
    // Only the caption may differ between the two images, so frame and background cancel out. The
    // text is put back afterwards, as the caller goes on using the button.
    button->setText(QString());
    const QImage bare = button->grab().toImage();
    button->setText(caption);
    // Starts empty and grows to the box around all differing pixels: (3, 4) and (10, 12) give 8 by
    // 9 pixels from (3, 4). It stays empty when the caption draws nothing.
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != bare.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

TEST_F(InputPaletteTest, EverySymbolIsCentredInItsButton)
{
    // Without the real font the captions would be drawn with substitute glyphs, and their centring
    // would say nothing about the symbols.
    ASSERT_GE(QFontDatabase::addApplicationFont(QStringLiteral(ORVIK_PROGRAM_DIR "/HamNoSysUnicode.ttf")), 0);
    auto *palette = new InputManager();
    ASSERT_FALSE(palette->buttons().isEmpty());
    int drawn = 0;
    for (AddButton *button : palette->buttons()) {
        const QRect ink = inkOf(button);
        if (ink.isEmpty())
            continue;
        ++drawn;
        // Measured in floating point because QRect::center() rounds to whole pixels: for a button
        // 40 wide it gives 19, while QRectF gives 20.
        const QPointF offset = QRectF(ink).center() - QRectF(button->rect()).center();
        EXPECT_LE(std::abs(offset.x()), 1.5) << button->toolTip().toStdString() << " ink from x " << ink.left();
        EXPECT_LE(std::abs(offset.y()), 1.5) << button->toolTip().toStdString() << " ink from y " << ink.top();
    }
    // Keeps the test from passing when hardly anything was drawn: with 209 buttons, at least 105
    // must show ink.
    EXPECT_GT(drawn, palette->buttons().size() / 2);
}

TEST_F(InputPaletteTest, TheDotsButtonLeavesAFocusedFieldAsItIs)
{
    HNSChooser chooser;
    chooser.hamnosys->setText(ham("hamfist") + ham("hamflathand"));
    ASSERT_TRUE(activate(&chooser));
    chooser.hamnosys->setFocus();
    // A partial selection shows more than the focus alone: a field that lost and regained the
    // keyboard might come back with another selection.
    chooser.hamnosys->setSelection(0, 1);
    ASSERT_TRUE(focused(chooser.hamnosys));
    click(chooser.HNSInputManager);
    EXPECT_TRUE(focused(chooser.hamnosys));
    EXPECT_EQ(chooser.hamnosys->selectedText(), ham("hamfist"));
    // Pressed again after the palette was closed: the same palette shows again.
    InputManager *palette = WindowGlobals::GetInputManager();
    // Closing only hides the palette, so the pointer stays valid for the comparison below.
    palette->close();
    click(chooser.HNSInputManager);
    EXPECT_EQ(WindowGlobals::GetInputManager(), palette);
    EXPECT_TRUE(palette->isVisible());
}
} // namespace
