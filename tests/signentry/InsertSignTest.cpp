// The Insert Sign window driven through its controls: inserting into a local
// lexicon file, its failures, the mouth chooser, the palette and the avatar.

#include "SignLexicon.h"

#include "choosers/windows/InputManager.h"
#include "choosers/windows/MouthChooser.h"
#include "lexicon/windows/LexiconWindows.h"
#include "notation/HamNoSysTokens.h"
#include "platform/windows/Anchoring.h"
#include "platform/windows/RecordingPrompter.h"
#include "signentry/windows/InsertSignW.h"
#include "support/AvatarPlayer.h"
#include "support/PreviewWindows.h"
#include "support/QtPrinters.h"
#include "support/Seams.h"
#include "support/WindowSeams.h"
#include "support/WindowTestSupport.h"
#include "windowkit/HamNosysField.h"
#include "windowkit/KeyboardManagement.h"
#include "windowkit/WindowGlobals.h"
#include "windowkit/WindowMenuWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
// Gives each test an Insert Sign window over a local lexicon of its own, with a prompter that
// records messages instead of showing them. Tests fill the window with enter(), press its buttons
// with click(), and then compare lexicon.rows(), the recorded messages and the window's own state.
class InsertSignTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The token table has to be loaded before enter() can turn token names into HamNoSys text.
        ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens());
        ASSERT_TRUE(lexicon.error().isEmpty()) << lexicon.error().toStdString();
        window = InsertSignW::open();
        // Several tests read or move the keyboard focus, which needs an active window.
        ASSERT_TRUE(activate(window));
    }

    void TearDown() override
    {
        // Many tests end with the window already deleted; the QPointer is null then and the delete
        // does nothing.
        delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The palette is shared by the whole program, so one left open would carry over into the
        // next test. The loop ends only because a deleted palette is no longer returned by
        // GetInputManager.
        while (InputManager *palette = WindowGlobals::GetInputManager())
            delete palette;
        closePreviewWindows();
    }

    static void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // A check box without a caption is ticked on its box.
    static void tick(QCheckBox *box)
    {
        QStyleOptionButton option;
        option.initFrom(box);
        // The style works out where the indicator lies from the box's rectangle and state, which
        // initFrom has just filled in.
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
    }

    // Fills every field and ticks the boxes given.
    void enter(const QString &gloss, const QString &pos, const QString &tokens, const QString &mouth,
        std::initializer_list<QCheckBox *> ticked = {})
    {
        window->GlossField->setPlainText(gloss);
        window->POSField->setPlainText(pos);
        // Tokens are given by name, such as "hamfist", and stored in the field as the characters
        // they stand for; fields() therefore returns those characters, not the names.
        window->hamnosys->setText(HamNoSysTokens::Tokens2Ham(tokens));
        window->MouthField->setPlainText(mouth);
        // A click toggles, so the boxes passed in must be unticked beforehand.
        for (QCheckBox *box : ticked)
            tick(box);
    }

    // A snapshot of the whole form: four texts, then the three boxes, each as its name or "-". The
    // list has seven entries in a fixed order, so two snapshots can be compared directly.
    QStringList fields() const
    {
        return { window->GlossField->toPlainText(), window->POSField->toPlainText(), window->hamnosys->text(),
            window->MouthField->toPlainText(), window->SRC->isChecked() ? "SRC" : "-",
            window->GOL->isChecked() ? "GOL" : "-", window->LOC->isChecked() ? "LOC" : "-" };
    }

    // The window went: hidden now, deleted once the event loop runs.
    bool gone()
    {
        // A window that is already deleted also gives false, so call this once, straight after the
        // action that should close it.
        if (!window || window->isVisible())
            return false;
        // No event loop runs in the test body, so the deferred deletion is carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }

    RecordingPrompter prompter;
    SignLexicon lexicon { SignLexicon::Store::Local };
    // Turns null by itself when the window is deleted, which gone() and TearDown rely on.
    QPointer<InsertSignW> window;
};
} // namespace

TEST_F(InsertSignTest, IsAPlainWindowOfItsLayout)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("New Sign"));
    EXPECT_EQ(dynamic_cast<WindowMenuWindow *>(window.data()), nullptr);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
    // The width has only a lower limit because the labels may grow with the system's fonts; the
    // height is exact.
    EXPECT_GE(window->width(), 444);
    EXPECT_EQ(window->height(), 358);
    EXPECT_TRUE(window->hamnosys->isMultiLine());
    EXPECT_TRUE(window->InsertSign->isDefault());
    // Qt reads a single ampersand in a caption as a shortcut mark; the doubled one shows as
    // "Insert & New".
    EXPECT_EQ(window->InsertAndNew->text(), QStringLiteral("Insert && New"));
    // The fields and boxes stand in one column right of the labels (which
    // may have grown to fit this system's fonts).
    const QRect hamnosys = Anchoring::of(window->hamnosys)->logicalGeometry(window->hamnosys);
    const QRect src = Anchoring::of(window->SRC)->logicalGeometry(window->SRC);
    EXPECT_EQ(hamnosys.size(), QSize(240, 58));
    EXPECT_EQ(hamnosys.top(), 100);
    EXPECT_GE(hamnosys.left(), 100);
    EXPECT_EQ(src, QRect(hamnosys.left(), 215, 33, 20));
    EXPECT_GE(src.left(), window->SRCLabel->geometry().right());
    EXPECT_EQ(cutOffTexts(window), QStringList());
    EXPECT_FALSE(window->SRC->isChecked() || window->GOL->isChecked() || window->LOC->isChecked());

    window->GlossField->setFocus();
    // Focus can arrive late; sending Tab before it does would start the walk at another widget.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == window->GlossField; }));
    QStringList order;
    // Nine stops and a tenth Tab that leads back to the gloss. The mouth, palette and avatar
    // buttons are not among the stops, and Tab leaves the text fields instead of being typed into
    // them.
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(order,
        QStringList({ "POSField", "hamnosys", "MouthField", "SRC", "GOL", "LOC", "Cancel", "InsertSign", "InsertAndNew",
            "GlossField" }));
}

TEST_F(InsertSignTest, InsertStoresTheSignUnderTheNextKeyAndTheWindowGoes)
{
    // The highest key is 41, so the new sign must get 42.
    lexicon.add(41, QStringLiteral("OLD"), QString(), QString(), QString());
    // Line breaks and tabs would break the line and tab based export.
    enter(QStringLiteral("straße\tof\nit's"), QStringLiteral("N\r\n"), QStringLiteral("hamflathand,hamextfingeru"),
        QStringLiteral("haUs"), { window->SRC, window->LOC });
    click(window->InsertSign);
    EXPECT_TRUE(prompter.events().isEmpty()) << prompter.messages().join(QLatin1Char('\n')).toStdString();
    // A row reads key, gloss, tokens, part of speech, mouth, then SRC, GOL and LOC. The gloss is
    // upper-cased with its ß kept, while the mouth keeps its case. A tab or a line feed becomes
    // one blank, and so does the pair "\r\n": "N\r\n" is stored as "N ".
    EXPECT_EQ(lexicon.rows(),
        QStringList(
            { "41|OLD||||false|false|false", "42|STRAßE OF IT'S|hamflathand,hamextfingeru|N |haUs|true|false|true" }));
    EXPECT_TRUE(gone());
}

TEST_F(InsertSignTest, TheFirstSignOfAnEmptyLexiconGetsKeyOne)
{
    window->hamnosys->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == window->hamnosys; }));
    // Return in the HamNoSys field presses Insert, the default button.
    QTest::keyClick(window->hamnosys, Qt::Key_Return);
    // No field is required: an empty form is stored as a sign with empty texts and unticked boxes.
    EXPECT_EQ(lexicon.rows(), QStringList({ "1|||||false|false|false" }));
    EXPECT_TRUE(gone());
}

TEST_F(InsertSignTest, InsertAndNewEmptiesTheWindowForTheNextSign)
{
    enter(
        QStringLiteral("one"), QStringLiteral("N"), QStringLiteral("hamfist"), QStringLiteral("w0n"), { window->GOL });
    click(window->InsertAndNew);
    EXPECT_TRUE(window->isVisible());
    // The boxes are cleared along with the texts; otherwise GOL would carry over to the next sign.
    EXPECT_EQ(fields(), QStringList({ "", "", "", "", "-", "-", "-" }));
    enter(QStringLiteral("two"), QString(), QString(), QString());
    click(window->InsertAndNew);
    // The second sign gets key 2 and false for GOL, although the same window entered both.
    EXPECT_EQ(lexicon.rows(), QStringList({ "1|ONE|hamfist|N|w0n|false|true|false", "2|TWO||||false|false|false" }));
}

TEST_F(InsertSignTest, AFailedInsertKeepsTheWindowWithItsFields)
{
    // Dropping the table behind the window's back makes the store itself refuse the insert, while
    // the connection stays up.
    ASSERT_TRUE(lexicon.direct().exec(QStringLiteral("DROP TABLE sign")));
    enter(QStringLiteral("lost"), QStringLiteral("V"), QStringLiteral("hamfist"), QStringLiteral("m"), { window->SRC });
    // Taken before the clicks, so that a failed insert that cleared or changed any field would
    // show.
    const QStringList before = fields();
    click(window->InsertSign);
    click(window->InsertAndNew);
    const QStringList messages = prompter.messages();
    // One message for each button: both report the failure, and neither closes nor empties the
    // window.
    ASSERT_EQ(messages.size(), 2);
    // The message names the gloss in the upper-cased form that would have been stored, not as
    // typed.
    EXPECT_TRUE(messages[0].endsWith(QLatin1String(" (insert LOST)"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QLatin1String("sign"), Qt::CaseInsensitive)) << "the store's own message";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(fields(), before);
}

TEST_F(InsertSignTest, WithoutAConnectionInsertIsRefusedWithAMessage)
{
    // Takes the current gateway away while this object lives, so the insert finds no connection at
    // all, unlike the dropped table above.
    CurrentGatewayScope none(nullptr);
    enter(QStringLiteral("x"), QString(), QString(), QString());
    click(window->InsertSign);
    EXPECT_EQ(prompter.messages(), QStringList({ "Not connected to the Database (insert X)" }));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(InsertSignTest, CancelInsertsNothing)
{
    enter(QStringLiteral("x"), QString(), QString(), QString());
    click(window->Cancel);
    EXPECT_TRUE(gone());
    // The close box closes at once, without a question.
    window = InsertSignW::open();
    enter(QStringLiteral("y"), QString(), QString(), QString());
    window->close();
    // Closing also deletes the window, but only through a deferred delete that has to be run here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(lexicon.rows(), QStringList());
    // Neither Cancel nor the close box asks about the text that was entered.
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST_F(InsertSignTest, TheMouthButtonOpensAnEmptyMouthChooser)
{
    // The old text must neither preset the chooser nor survive its answer: the result replaces the
    // field instead of being added to it.
    window->MouthField->setPlainText(QStringLiteral("old"));
    QString preset = QStringLiteral("<not opened>");
    // Queued before the click, because the chooser is answered while the click is still being
    // handled.
    prompter.queueModal([&preset](QDialog *dialog) {
        auto *chooser = qobject_cast<MouthChooser *>(dialog);
        // With any other dialog, preset keeps its "<not opened>" text and the comparison below
        // fails.
        if (!chooser)
            return 0;
        preset = chooser->mouth->text();
        chooser->mouthing->setText(QStringLiteral("[L07]"));
        // Accepts the dialog, so the mouthing set above goes into the window's field.
        return 1;
    });
    click(window->MouthInputManager);
    EXPECT_EQ(preset, QString());
    EXPECT_EQ(window->MouthField->toPlainText(), QStringLiteral("[L07]"));
}

TEST_F(InsertSignTest, ThePaletteButtonOpensThePaletteBesideItForTheHamNoSysField)
{
    // Another window's HamNoSys field has the focus first.
    QWidget other;
    // Owned by the other window, which deletes it at the end of the test.
    auto *field = new HamNosysField(&other);
    ASSERT_TRUE(activate(&other));
    field->setFocus();
    // The palette's target follows the focus. Waiting for it here proves that the target was
    // another field before the button moved it.
    ASSERT_TRUE(QTest::qWaitFor([field] { return KeyboardManagement::HamNoSysTarget == field; }));
    ASSERT_TRUE(activate(window));
    click(window->HNSInputManager);
    // The button redirects the palette to its own window's field without the test focusing that
    // field.
    EXPECT_TRUE(QTest::qWaitFor([this] { return KeyboardManagement::HamNoSysTarget == window->hamnosys; }));
    InputManager *palette = WindowGlobals::GetInputManager();
    ASSERT_NE(palette, nullptr);
    const QPoint content = window->mapToGlobal(QPoint());
    // One button width right of the button, level with its top: 421, 100
    // in the layout's places.
    const QRect button = window->HNSInputManager->geometry();
    // The offset counts from the button's left edge: one width spans the button itself, the second
    // is the gap.
    EXPECT_EQ(palette->geometry().topLeft(), content + button.topLeft() + QPoint(2 * button.width(), 0));

    // The palette that exists, hidden or not, is the one that comes back.
    palette->hide();
    click(window->HNSInputManager);
    // Pressing the button again shows the hidden palette instead of making a second one.
    EXPECT_EQ(WindowGlobals::GetInputManager(), palette);
    EXPECT_TRUE(palette->isVisible());
}

TEST_F(InsertSignTest, TheAvatarSignsTheSignAsEnteredOrOptionShowsItsSiGML)
{
    // The fixture has no player, so this test brings its own; it must outlive both clicks.
    LoopbackAvatar avatar;
    ASSERT_TRUE(avatar.isListening());
    enter(QStringLiteral("house"), QString(), QStringLiteral("hamflathand,hamextfingeru"), QStringLiteral("haUs"));
    // The gloss as typed, not upper-cased.
    const QString expected = QStringLiteral("<sigml>\r"
                                            "\t<hns_sign gloss=\"house\">\r"
                                            "\t\t<hamnosys_nonmanual>\r"
                                            "\t\t\t<hnm_mouthpicture picture=\"haUs\"/>\r"
                                            "\t\t</hamnosys_nonmanual>\r"
                                            "\t\t<hamnosys_manual>\r"
                                            "\t\t\t<hamflathand/>\r"
                                            "\t\t\t<hamextfingeru/>\r"
                                            "\t\t</hamnosys_manual>\r"
                                            "\t</hns_sign>\r"
                                            "</sigml>");
    click(window->KelvoSiGML);
    ASSERT_TRUE(avatar.player().waitForTexts(1));
    EXPECT_EQ(QString::fromUtf8(avatar.player().finished().at(0)), expected);

    // Option stays held until the end of the test, so only the click below is affected by it.
    KeysScope option(Qt::AltModifier);
    click(window->KelvoSiGML);
    ASSERT_EQ(previewWindows().size(), 1);
    // The text field gives its line ends as line feeds.
    EXPECT_EQ(previewWindows().first()->sigml->toPlainText(),
        QString(expected).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // Still the one connection of the first click: the preview sent nothing to the player.
    EXPECT_EQ(avatar.player().connections(), 1u);
    EXPECT_EQ(lexicon.rows(), QStringList()) << "nothing is inserted";
}

// The signs database window's "New Sign" opens one more Insert Sign window each time.
TEST(InsertSignOpener, TheSignsWindowsNewSignOpensAnInsertSignWindow)
{
    // Counts visible windows only, so one that is closed but not yet deleted is left out.
    const auto open = [] {
        QList<InsertSignW *> windows;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<InsertSignW *>(widget); window && window->isVisible())
                windows.append(window);
        }
        return windows;
    };
    // This test runs without the fixture and compares with the count before, so windows that are
    // already open do no harm.
    const qsizetype before = open().size();
    // signEntryOpener returns a callable; the second pair of parentheses runs it.
    LexiconWindows::signEntryOpener()();
    LexiconWindows::signEntryOpener()();
    const QList<InsertSignW *> windows = open();
    EXPECT_EQ(windows.size(), before + 2);
    // No TearDown cleans up here, so the test deletes the windows itself.
    qDeleteAll(windows);
}
