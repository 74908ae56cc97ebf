/*
 * Ties a menu action to a window through a guarded pointer, so a deleted window reads as closed.
 * The enabling pass refreshes the title or retires the entry, and a click checks again, since the
 * window may have closed since that pass.
 */
#include "windowkit/WindowMenuItem.h"

#include "platform/Guarded.h"
#include "platform/windows/WindowFront.h"
#include "windowkit/Menu.h"
#include "windowkit/WindowGlobals.h"
#include "windowkit/WindowMenuWindow.h"

#include <QMenu>
#include <QWidget>

WindowMenuItem::WindowMenuItem(QWidget *window)
    : QAction(Menu::windowMenu())
    , mWindow(window)
{
    setText(window ? WindowGlobals::WindowTitle(window) : QString());
    Menu::windowMenu()->addAction(this);
    connect(this, &QAction::triggered, this, [this] { guarded([this] { Event_Action(); }); });
}

bool WindowMenuItem::windowIsClosed() const
{
    if (!mWindow)
        return true;
    if (auto *window = qobject_cast<WindowMenuWindow *>(mWindow.data()))
        return window->isClosed();
    // Qt counts a minimised window as visible, so it keeps its entry.
    return !mWindow->isVisible();
}

void WindowMenuItem::Event_EnableMenu()
{
    if (windowIsClosed()) {
        Menu::windowMenu()->removeAction(this);
        mWindow.clear();
        // Deletion is deferred because this object's own method is still running.
        deleteLater();
        return;
    }
    setText(WindowGlobals::WindowTitle(mWindow));
    setEnabled(true);
}

bool WindowMenuItem::Event_Action()
{
    if (mWindow && !windowIsClosed())
        WindowFront::show(mWindow);
    return false;
}
