/*
 * Adds windows to the Window menu and minimises or zooms them. Zoom takes the screen list, lets
 * FindBestScreen choose an index from the window's bounds, and keeps the old bounds and the toggle
 * flag in the window itself. The screen list comes from Qt unless a test list is set, so the
 * choice can be tried without real monitors.
 */
#include "windowkit/WindowMenuManager.h"

#include "platform/NilObjectException.h"
#include "windowkit/WindowMenuItem.h"
#include "windowkit/WindowMenuWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {
QList<WindowMenuManager::Screen> s_testScreens;
constexpr int TitleBarHeight = 22;
} // namespace

void WindowMenuManager::Add(QWidget *window)
{
    new WindowMenuItem(window); // owned by the Window menu
}

bool WindowMenuManager::IsWindowCollapsable(QWidget *window)
{
    if (!window || !window->isWindow())
        return false;
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog)
        return false;
    const Qt::WindowFlags flags = window->windowFlags();
    // With this hint the flags alone decide which title bar buttons exist, so even a plain window
    // needs the minimise flag.
    if (flags.testFlag(Qt::CustomizeWindowHint))
        return flags.testFlag(Qt::WindowMinimizeButtonHint);
    // Dialogs get no minimise box unless they ask for one.
    return type == Qt::Window || flags.testFlag(Qt::WindowMinimizeButtonHint);
}

void WindowMenuManager::Minimize(QWidget *window)
{
    if (IsWindowCollapsable(window))
        window->showMinimized();
}

QList<WindowMenuManager::Screen> WindowMenuManager::screens()
{
    if (!s_testScreens.isEmpty())
        return s_testScreens;
    QList<Screen> result;
    for (QScreen *screen : QGuiApplication::screens())
        result.append({ screen->geometry(), screen->availableGeometry() });
    return result;
}

QList<WindowMenuManager::Screen> WindowMenuManager::setScreensForTesting(const QList<Screen> &screens)
{
    return std::exchange(s_testScreens, screens);
}

// The window's top edge must lie within a screen's height for it to count, and the widest
// horizontal overlap wins. With two screens 1000 wide side by side, a window at left 900 and 300
// wide overlaps them by 100 and 200, so the result is 1. The loop runs backwards with a strict
// comparison, so a tie goes to the higher index; no match gives 0.
int WindowMenuManager::FindBestScreen(const QRect &window, const QList<Screen> &screens)
{
    if (screens.size() == 1)
        return 0;
    int bestOverlap = 0;
    int bestIndex = 0;
    for (int index = int(screens.size()) - 1; index >= 0; --index) {
        const QRect &full = screens.at(index).full;
        if (!(full.top() <= window.top() && window.top() < full.top() + full.height()))
            continue;
        const int overlap = std::min(full.left() + full.width(), window.left() + window.width())
            - std::max(full.left(), window.left());
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            bestIndex = index;
        }
    }
    return bestIndex;
}

int WindowMenuManager::FindBestScreen(QWidget *window)
{
    if (!window)
        throw NilObjectException();
    return FindBestScreen(window->geometry(), screens());
}

void WindowMenuManager::Zoom(WindowMenuWindow *window)
{
    if (!window)
        throw NilObjectException();
    const QList<Screen> all = screens();
    const int index = FindBestScreen(window->geometry(), all);
    if (!window->IsZoomed) {
        const QRect bounds = window->geometry();
        window->OldLeft = bounds.left();
        window->OldTop = bounds.top();
        window->OldWidth = bounds.width();
        window->OldHeight = bounds.height();
        // FindBestScreen gives 0 for an empty list too, and this check keeps that from being used
        // as an index.
        if (index >= 0 && index < all.size()) {
            const QRect area = all.at(index).available;
            // setGeometry excludes the frame, so room for the title bar is left above: an area
            // with top 25 and height 875 gives top 47 and height 853.
            window->setGeometry(area.left(), area.top() + TitleBarHeight, area.width(), area.height() - TitleBarHeight);
        }
    } else {
        // The flag alone leads here, so a zoomed window that was since moved by hand still returns
        // to its saved bounds.
        window->setGeometry(window->OldLeft, window->OldTop, window->OldWidth, window->OldHeight);
    }
    window->IsZoomed = !window->IsZoomed;
}
