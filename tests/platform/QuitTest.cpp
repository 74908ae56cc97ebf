/*
 * Checks how a quit works through the open windows and what a refusal does to it. The last window
 * added is at the front; the request closes from there backwards and stops at the first window
 * that ignores its close event. The function given to setBeforeQuit() runs only when no window
 * refuses.
 */
#include "platform/windows/Quit.h"
#include "platform/windows/WindowRegistry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {
class Closable : public QMainWindow
{
public:
    bool refuse = false;
    bool sawQuitting = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // Read during the close, because the flag is down again once a refused quit has returned.
        sawQuitting = Quit::isQuitting();
        if (refuse)
            event->ignore();
        else
            event->accept();
    }
};
} // namespace

TEST(Quit, ARefusingWindowCancelsTheQuitAndKeepsTheOthersOpen)
{
    auto back = std::make_unique<Closable>();
    auto refusing = std::make_unique<Closable>();
    auto front = std::make_unique<Closable>();
    for (Closable *window : { back.get(), refusing.get(), front.get() }) {
        WindowRegistry::instance().add(window);
        window->show();
    }
    refusing->refuse = true;
    bool storedPreferences = false;
    Quit::setBeforeQuit([&] { storedPreferences = true; });

    EXPECT_FALSE(Quit::requestQuit());
    EXPECT_FALSE(front->isVisible());
    EXPECT_TRUE(front->sawQuitting);
    EXPECT_TRUE(refusing->isVisible());
    EXPECT_TRUE(back->isVisible());
    EXPECT_FALSE(storedPreferences);
    EXPECT_FALSE(Quit::isQuitting());

    refusing->refuse = false;
    EXPECT_TRUE(Quit::requestQuit());
    EXPECT_TRUE(storedPreferences);
    EXPECT_FALSE(back->isVisible());
    // The function holds a local by reference, so it must be dropped before the test ends.
    Quit::setBeforeQuit(nullptr);
    // requestQuit() asked the loop to end; run it once so the request is used up.
    QTimer::singleShot(0, [] {});
    QCoreApplication::processEvents();
}
