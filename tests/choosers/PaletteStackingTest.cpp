// The input palette on a real display under a window manager: its stacking
// and its place as the window manager has them, read from the X server.
// tests/scripts/WithWindowManager.sh starts the display and the manager.

#include "choosers/windows/AddButton.h"
#include "choosers/windows/HNSChooser.h"
#include "choosers/windows/InputManager.h"
#include "notation/HamNoSysTokens.h"
#include "platform/windows/RecordingPrompter.h"
#include "support/TestFolder.h"
#include "support/WindowTestSupport.h"
#include "windowkit/HamNosysField.h"
#include "windowkit/WindowGlobals.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QToolButton>
#include <QtGui/qguiapplication_platform.h>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <memory>

namespace {
xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

xcb_atom_t atom(const char *name)
{
    const auto cookie = xcb_intern_atom(connection(), 0, uint16_t(qstrlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(connection(), cookie, nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property of 32-bit values (windows, cardinals); empty when it is unset.
QList<quint32> property(xcb_window_t window, const char *name, xcb_atom_t type)
{
    const auto cookie = xcb_get_property(connection(), 0, window, atom(name), type, 0, 4096);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection(), cookie, nullptr), &free);
    QList<quint32> values;
    if (!reply || reply->format != 32)
        return values;
    const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
        values.append(data[i]);
    return values;
}

// The managed windows, bottom to top, as the window manager stacks them.
QList<quint32> stacking()
{
    return property(root(), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
}

bool isAbove(QWidget *upper, QWidget *lower)
{
    const QList<quint32> order = stacking();
    const qsizetype up = order.indexOf(quint32(upper->winId()));
    const qsizetype down = order.indexOf(quint32(lower->winId()));
    return up >= 0 && down >= 0 && up > down;
}

// Stays true for a while: the window manager has had its say.
bool staysAbove(QWidget *upper, QWidget *lower)
{
    if (!QTest::qWaitFor([&] { return isAbove(upper, lower); }, 5000))
        return false;
    QTest::qWait(300);
    return isAbove(upper, lower);
}

// The frame of a window on the screen, as the X server has it: the client
// window's place on the root, widened by the frame the manager put round it.
QRect frameOnScreen(QWidget *window)
{
    xcb_connection_t *c = connection();
    const auto where = xcb_translate_coordinates(c, xcb_window_t(window->winId()), root(), 0, 0);
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> place(
        xcb_translate_coordinates_reply(c, where, nullptr), &free);
    const auto size = xcb_get_geometry(c, xcb_window_t(window->winId()));
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
        xcb_get_geometry_reply(c, size, nullptr), &free);
    if (!place || !geometry)
        return QRect();
    QRect rect(place->dst_x, place->dst_y, geometry->width, geometry->height);
    const QList<quint32> extents = property(xcb_window_t(window->winId()), "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (extents.size() == 4)
        rect.adjust(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
    return rect;
}

bool hasInputFocus(QWidget *window)
{
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&free)> focus(
        xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr), &free);
    return focus && focus->focus == xcb_window_t(window->winId());
}

// A person's click, through the X server and the window manager.
void clickOnScreen(const QPoint &point)
{
    QProcess::execute(QStringLiteral("xdotool"),
        { QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()), QStringLiteral("click"),
            QStringLiteral("1") });
}

class PaletteStackingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(connection(), nullptr) << "needs an X display";
        // The manager is up once it names its check window on the root.
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return !property(root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).isEmpty(); }, 10000))
            << "needs a window manager";
        ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens());
        folder.write(QStringLiteral("Layout.txt"), "1\n1\t0\t0\thamfist\n");
    }

    void TearDown() override
    {
        while (InputManager *palette = WindowGlobals::GetInputManager())
            delete palette;
    }

    // A chooser shown modally over the document, as its opener shows it: the
    // test gives no focus.
    std::unique_ptr<HNSChooser> openChooser(const QPoint &where, const QString &text = QString())
    {
        auto chooser = std::make_unique<HNSChooser>();
        chooser->hamnosys->setText(text);
        chooser->setWindowModality(Qt::ApplicationModal);
        chooser->move(where);
        EXPECT_TRUE(activate(chooser.get()));
        return chooser;
    }

    // The document window in front, a chooser over it, and the palette that
    // the chooser's "..." opened.
    InputManager *openPaletteFromChooser(ProbeWindow &document, std::unique_ptr<HNSChooser> &chooser)
    {
        document.setGeometry(60, 60, 700, 500);
        EXPECT_TRUE(activate(&document));
        chooser = openChooser(QPoint(120, 120));
        chooser->HNSInputManager->click();
        return WindowGlobals::GetInputManager();
    }

    TestFolder folder { TestFolder::Contents::ProgramData };
    RecordingPrompter prompter;
};

TEST_F(PaletteStackingTest, EveryOpeningShowsThePaletteAboveTheWindowItServes)
{
    ProbeWindow document(QStringLiteral("Document"));
    std::unique_ptr<HNSChooser> chooser;
    InputManager *palette = openPaletteFromChooser(document, chooser);
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(staysAbove(palette, chooser.get()));
    EXPECT_TRUE(staysAbove(palette, &document));
    // It never takes the keyboard.
    EXPECT_FALSE(hasInputFocus(palette));
    EXPECT_EQ(QApplication::activeWindow(), chooser.get());

    // The chooser done, a click on the document window leaves the palette up.
    chooser.reset();
    const QRect documentFrame = frameOnScreen(&document);
    clickOnScreen(documentFrame.topLeft() + QPoint(40, documentFrame.height() - 40));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&document));
    EXPECT_TRUE(staysAbove(palette, &document));

    // A chooser opened again comes up above the palette; its "..." brings the
    // palette above it.
    chooser = openChooser(QPoint(200, 160));
    chooser->HNSInputManager->click();
    EXPECT_EQ(WindowGlobals::GetInputManager(), palette);
    EXPECT_TRUE(staysAbove(palette, chooser.get()));
    EXPECT_FALSE(hasInputFocus(palette));
    EXPECT_EQ(QApplication::activeWindow(), chooser.get());
}

// A person's clicks on the palette that the last chooser left open: they go
// into the field of the chooser now up, with no click on the field first.
TEST_F(PaletteStackingTest, APaletteLeftOpenInsertsIntoTheNextChooser)
{
    ProbeWindow document(QStringLiteral("Document"));
    std::unique_ptr<HNSChooser> chooser;
    InputManager *palette = openPaletteFromChooser(document, chooser);
    ASSERT_NE(palette, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(palette));
    chooser.reset();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&document));

    chooser = openChooser(QPoint(200, 160), HamNoSysTokens::name2ham(QStringLiteral("hamchest")));
    ASSERT_TRUE(staysAbove(palette, chooser.get()));
    const QWidget *button = palette->buttons().first();
    clickOnScreen(button->mapToGlobal(button->rect().center()));
    const QString wanted
        = HamNoSysTokens::name2ham(QStringLiteral("hamchest")) + HamNoSysTokens::name2ham(QStringLiteral("hamfist"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return chooser->hamnosys->text() == wanted; }, 5000));
    EXPECT_EQ(QApplication::activeWindow(), chooser.get());
    EXPECT_EQ(QApplication::focusWidget(), chooser->hamnosys);
    EXPECT_EQ(prompter.beeps(), 0);
}

TEST_F(PaletteStackingTest, APlacePartlyOffTheScreenMovesInByTheLeastDistance)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The first opening frames the palette; the second one is measured.
    for (int round = 0; round < 2; ++round) {
        auto chooser = openChooser(QPoint(100, 100));
        // Its place, one button width right of "...", would start 27 pixels
        // before the screen's right edge.
        const QPoint button = chooser->HNSInputManager->mapTo(chooser.get(), QPoint(0, 0));
        const int buttonWidth = chooser->HNSInputManager->width();
        const QPoint place = chooser->mapToGlobal(button + QPoint(2 * buttonWidth, 0));
        chooser->move(chooser->pos() + QPoint(screen.right() - 26 - place.x(), 0));
        const QPoint wanted(screen.right() - 26, place.y());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return chooser->mapToGlobal(button).x() + 2 * buttonWidth == wanted.x(); }, 5000));
        const int buttonTop = chooser->mapToGlobal(button).y();

        chooser->HNSInputManager->click();
        InputManager *palette = WindowGlobals::GetInputManager();
        ASSERT_NE(palette, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(palette));
        QRect frame;
        // Moved left by exactly as much as stuck out; its top level with the button.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                frame = frameOnScreen(palette);
                return frame.right() == screen.right() && palette->mapToGlobal(QPoint(0, 0)).y() == buttonTop;
            },
            5000))
            << "frame " << frame.x() << ", " << frame.y() << ", " << frame.width() << " x " << frame.height();
        EXPECT_EQ(palette->mapToGlobal(QPoint(0, 0)).y(), buttonTop);
        EXPECT_TRUE(screen.contains(frame));
        EXPECT_TRUE(staysAbove(palette, chooser.get()));
    }
}
} // namespace
