// The SiGML preview window: its template, its layout and its send button.
#include "sigml/windows/sigmlWindow.h"
#include "PreviewFixture.h"

#include "sigml/KelvoManagement.h"
#include "support/AvatarPlayer.h"
#include "support/PreviewWindows.h"
#include "support/QtPrinters.h"
#include "support/SiGMLSeams.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The window's own connection, as a test sees it.
class PreviewWindow : public sigmlWindow
{
public:
    using sigmlWindow::mySocket;
};

using SigmlWindowTest = PreviewFixture;

TEST_F(SigmlWindowTest, TemplateAndLayout)
{
    // Made without a parent and not deleted here; the fixture's TearDown closes it.
    auto *window = new sigmlWindow;
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("SiGML"));
    EXPECT_EQ(window->text(),
        QStringLiteral("<sigml>\r\t<hns_sign gloss=\"SAMPLE\">\r\t\t<hamnosys_manual>\r\t\t\t\r\t\t</hamnosys_manual>\r"
                       "  </hns_sign>\r</sigml>"));
    EXPECT_EQ(window->centralWidget()->size(), QSize(431, 447));
    EXPECT_EQ(window->sigml->geometry(), QRect(-1, 46, 434, 418));
    EXPECT_EQ(window->BevelButton2->geometry(), QRect(351, 4, 38, 38));
    EXPECT_EQ(window->BevelButton2->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(window->sigml->tabChangesFocus());
    EXPECT_EQ(window->minimumSize(), QSize(64, 64));

    // The field follows the window; the button keeps its place.
    window->resize(600, 600 + window->menuBar()->height());
    // The new sizes reach the central widget through events, so these run before any geometry is
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->centralWidget()->size(), QSize(600, 600));
    // The field keeps its margins: 431 to 600 adds 169 to its width (434 to 603), and 447 to 600
    // adds 153 to its height (418 to 571).
    EXPECT_EQ(window->sigml->geometry(), QRect(-1, 46, 603, 571));
    EXPECT_EQ(window->BevelButton2->geometry(), QRect(351, 4, 38, 38));
}

// The field's text as it stands, with carriage returns, edited or not.
TEST_F(SigmlWindowTest, TheButtonSendsTheFieldsText)
{
    auto *window = new PreviewWindow;
    window->sigml->setPlainText(QStringLiteral("<sigml>\r\t<one/>\r</sigml>"));
    window->show();
    QTest::mouseClick(window->BevelButton2, Qt::LeftButton);
    ASSERT_TRUE(player.waitForTexts(1));
    EXPECT_EQ(player.finished().at(0), QByteArray("<sigml>\r\t<one/>\r</sigml>"));

    // setPlainText leaves the cursor at the start; without this move the typed text would land
    // before the first tag.
    window->sigml->moveCursor(QTextCursor::End);
    // The tab ends up in the text because the field does not use Tab to change focus.
    QTest::keyClicks(window->sigml, QStringLiteral("\tx"));
    QTest::keyClick(window->sigml, Qt::Key_Return);
    window->BevelButton2_Action();
    QPointer<KelvoSocket> first = window->mySocket;
    window->sigml->clear();
    // An empty field is sent as well, as an empty text and without a message.
    window->BevelButton2_Action();
    EXPECT_NE(window->mySocket, first);
    ASSERT_TRUE(player.waitForTexts(3));
    QList<QByteArray> texts;
    for (const QByteArray &text : player.finished())
        texts.append(text);
    // The last two sends use separate connections and may finish in either order, so they are
    // sorted. The first was waited for before them and keeps its place.
    std::sort(texts.begin() + 1, texts.end());
    EXPECT_EQ(texts, QList<QByteArray>({ "<sigml>\r\t<one/>\r</sigml>", "", "<sigml>\r\t<one/>\r</sigml>\tx\r" }));
    EXPECT_EQ(prompter.messages(), QStringList());
}

// Option on the button sends to the loopback, from then on for every window.
TEST_F(SigmlWindowTest, OptionOnTheButtonSendsToTheLoopback)
{
    KelvoManagement::setKelvoIPAddress(QStringLiteral("no such avatar host"));
    auto *window = sigmlWindow::open(QStringLiteral("<sigml>\r</sigml>"));
    {
        // Option is held for the click alone; the braces end the scope before the checks.
        KeysScope keys { Qt::AltModifier };
        QTest::mouseClick(window->BevelButton2, Qt::LeftButton);
    }
    ASSERT_TRUE(player.waitForTexts(1));
    EXPECT_EQ(KelvoManagement::KelvoIPAddress(), QStringLiteral("127.0.0.1"));
    // The one preview is the window opened above: unlike AvatarSend, the button opens no further
    // preview when Option is held.
    EXPECT_EQ(previewWindows().size(), 1);
    EXPECT_EQ(prompter.messages(), QStringList());
}

} // namespace
