#include "support/WindowTestSupport.h"

#include "platform/Folders.h"
#include "support/WindowSeams.h"
#include "windowkit/HamNoSysKeyboard.h"
#include "windowkit/HamNosysField.h"
#include "windowkit/KeyboardManagement.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTextStream>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {
// A window with two HamNoSys fields and an ordinary one, in that tab order.
class FieldWindow : public ProbeWindow
{
public:
    FieldWindow()
    {
        auto *central = new QWidget(this);
        auto *layout = new QVBoxLayout(central);
        first = new HamNosysField(central);
        second = new HamNosysField(central);
        ordinary = new QLineEdit(central);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(ordinary);
        setCentralWidget(central);
    }
    HamNosysField *first;
    HamNosysField *second;
    QLineEdit *ordinary;
};

class HamNosysFieldTest : public testing::Test
{
protected:
    void SetUp() override
    {
        KeyboardManagement::InitKeyboardManagement();
        HamNoSysKeyboard::Reload();
        window = new FieldWindow;
        window->Event_Open();
        ASSERT_TRUE(activate(window));
    }
    void TearDown() override { closeAllWindows(); }
    // The program's own folder, and each token typing as its name in angle brackets.
    ProgramFolderScope programFolder { QString() };
    TokenResolverScope resolver { [](const QString &token) { return "<" + token + ">"; } };
    FieldWindow *window = nullptr;
};
} // namespace

TEST_F(HamNosysFieldTest, FocusMovesTheTargetAndTheKeyboardScript)
{
    window->first->setFocus();
    EXPECT_EQ(KeyboardManagement::CurrentScript(), 126);
    EXPECT_EQ(KeyboardManagement::HamNoSysTarget, window->first);

    // Tab from one HamNoSys field to the next: still HamNoSys, the second is the target.
    QTest::keyClick(window->first, Qt::Key_Tab);
    ASSERT_TRUE(window->second->hasFocus());
    EXPECT_EQ(KeyboardManagement::CurrentScript(), 126);
    EXPECT_EQ(KeyboardManagement::HamNoSysTarget, window->second);

    // Tab on into an ordinary field: the ordinary keyboard and no target.
    QTest::keyClick(window->second, Qt::Key_Tab);
    ASSERT_TRUE(window->ordinary->hasFocus());
    EXPECT_EQ(KeyboardManagement::CurrentScript(), 0);
    EXPECT_EQ(KeyboardManagement::HamNoSysTarget, nullptr);
}

TEST_F(HamNosysFieldTest, KeysTypeHamNoSysOnlyWhileTheScriptIsSelected)
{
    window->first->setFocus();
    QTest::keyClick(window->first, '1');
    QTest::keyClick(window->first, 'Q', Qt::ShiftModifier);
    QTest::keyClick(window->first, 'q', Qt::AltModifier);
    QTest::keyClick(window->first, 'Q', Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClick(window->first, ',');
    EXPECT_EQ(window->first->text(), "<hamfist><hamextfingeri><hamchin><hammoveir><hamcomma>");

    // Leaving the field returns to the ordinary keyboard, whatever was before.
    window->ordinary->setFocus();
    QTest::keyClicks(window->ordinary, "1q");
    EXPECT_EQ(window->ordinary->text(), "1q");

    // With the script switched off by hand the field types ordinary text.
    window->second->setFocus();
    KeyboardManagement::KeyScript(0);
    QTest::keyClicks(window->second, "1q");
    EXPECT_EQ(window->second->text(), "1q");
}

TEST_F(HamNosysFieldTest, TheFieldStaysThePalettesTargetWhileThePaletteIsUsed)
{
    window->first->setFocus();
    QWidget palette(nullptr, Qt::Tool);
    auto *button = new QPushButton("hamfist", &palette);
    button->setFocusPolicy(Qt::NoFocus);
    int inserted = 0;
    QObject::connect(button, &QPushButton::clicked, [&] {
        if (KeyboardManagement::HamNoSysTarget) {
            KeyboardManagement::HamNoSysTarget->insertSymbols("X");
            ++inserted;
        }
    });
    ASSERT_TRUE(activate(&palette));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(window->first->text(), "X");
    EXPECT_EQ(KeyboardManagement::CurrentScript(), 126);

    // Another ordinary window in front ends it.
    ProbeWindow other;
    other.Event_Open();
    ASSERT_TRUE(activate(&other));
    EXPECT_EQ(KeyboardManagement::HamNoSysTarget, nullptr);
    EXPECT_EQ(KeyboardManagement::CurrentScript(), 0);
}

// A multi-line field: the same keyboard, target and palette insertion; its
// text wraps, and clicks and the up and down keys follow the lines.
TEST_F(HamNosysFieldTest, AMultiLineFieldWrapsItsTextAndFollowsItsLines)
{
    HamNosysField *field = window->second;
    field->setMultiLine(true);
    QFont font = field->font();
    font.setPixelSize(14);
    field->setFont(font);
    field->setFixedSize(120, 90);
    field->setFocus();
    EXPECT_EQ(KeyboardManagement::HamNoSysTarget, field);
    EXPECT_EQ(KeyboardManagement::CurrentScript(), 126);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(field, '1');
    const QString typed = QString("<hamfist>").repeated(6);
    ASSERT_EQ(field->text(), typed);

    // Drawn over several lines: ink in more rows than one line has.
    const QImage shot = field->grab().toImage();
    const QRect inside = field->rect().adjusted(4, 4, -4, -4);
    int inkedRows = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        bool ink = false;
        for (int x = inside.left(); x <= inside.right() && !ink; ++x)
            ink = qGray(shot.pixel(x, y)) < 128;
        inkedRows += ink ? 1 : 0;
    }
    const int lineHeight = QFontMetrics(font).height();
    EXPECT_GT(inkedRows, lineHeight * 3 / 2);

    // Down from the start goes to the start of the second line, as a click there does.
    field->setCursorPosition(0);
    QTest::keyClick(field, Qt::Key_Down);
    const int secondLine = field->cursorPosition();
    EXPECT_GT(secondLine, 3);
    EXPECT_LT(secondLine, typed.size());
    field->setCursorPosition(typed.size());
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(3, field->contentsRect().top() + 2 + lineHeight * 3 / 2));
    EXPECT_EQ(field->cursorPosition(), secondLine);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(field->cursorPosition(), 0);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(field->cursorPosition(), 0);
    QTest::keyClick(field, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(field->selectedText(), typed.left(secondLine));

    // The palette's insertion replaces the selection; Return breaks no line.
    KeyboardManagement::HamNoSysTarget->insertSymbols("X");
    EXPECT_EQ(field->text(), "X" + typed.mid(secondLine));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), "X" + typed.mid(secondLine));

    // Leaving it switches back as a one-line field does.
    window->ordinary->setFocus();
    EXPECT_EQ(KeyboardManagement::HamNoSysTarget, nullptr);
    EXPECT_EQ(KeyboardManagement::CurrentScript(), 0);
}

TEST(HamNoSysKeyboardTest, EveryHandshapeOrientationAndLocationIsOnAKey)
{
    ProgramFolderScope programFolder { QString() };
    HamNoSysKeyboard::Reload();
    // The tokens of the table, each on exactly one key.
    QFile file(Folders::programFile("HamKeyboard.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    QSet<QString> tokens;
    QSet<QString> keys;
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split('\t');
        if (fields.size() != 2)
            continue;
        EXPECT_FALSE(keys.contains(fields.at(0))) << fields.at(0).toStdString();
        EXPECT_FALSE(tokens.contains(fields.at(1))) << fields.at(1).toStdString();
        keys.insert(fields.at(0));
        tokens.insert(fields.at(1));
    }
    const QStringList required { "hamfist", "hamflathand", "hamfinger2", "hamfinger23", "hamfinger23spread",
        "hamfinger2345", "hampinch12", "hampinchall", "hampinch12open", "hamcee12", "hamceeall", "hamceeopen",
        "hamthumboutmod", "hamthumbacrossmod", "hamthumbopenmod", "hamfingerstraightmod", "hamfingerbendmod",
        "hamfingerhookmod", "hamdoublebent", "hamdoublehooked", "hamextfingeru", "hamextfingeruo", "hampalmu",
        "hampalmul", "hamhead", "hamchest", "hambelowstomach", "hamneutralspace", "hampinkyside", "hamwristtopinky",
        "hamtouch", "hamclose", "hammoveu", "hammoveo", "hamcircleo", "hamnomotion", "hamrepeatfromstart" };
    for (const QString &token : required)
        EXPECT_TRUE(tokens.contains(token)) << token.toStdString();
    // Plain, Shift, Alt and Alt+Shift layers all exist.
    for (const char *key : { "a", "A", "Alt+a", "Alt+A" })
        EXPECT_TRUE(keys.contains(QString::fromLatin1(key))) << key;
}

#include "notation/HamNoSysTokens.h"

TEST(HamNoSysKeyboardTest, EveryKeyGivesTheCharacterOfItsTokenFromTheSymbolTables)
{
    ProgramFolderScope programFolder { QString() };
    ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens());
    QFile file(Folders::programFile("HamKeyboard.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    int keys = 0;
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split('\t');
        if (fields.size() != 2)
            continue;
        ++keys;
        EXPECT_FALSE(HamNoSysTokens::name2ham(fields.at(1)).isEmpty()) << fields.at(1).toStdString();
    }
    EXPECT_GT(keys, 180);
    EXPECT_EQ(HamNoSysTokens::name2ham("hamfist"), QString(QChar(0xE000)));
}
