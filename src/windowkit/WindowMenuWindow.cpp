/*
 * Ties a main window's life to the shared menu and the window lists. Construction installs the
 * menu bar and registers the window; opening follows separately, by Event_Open() or at the first
 * show, with m_opened keeping the two from both doing it. Menu commands go on to
 * WindowMenuManager, and event() records an accepted close.
 */
#include "windowkit/WindowMenuWindow.h"

#include "platform/Guarded.h"
#include "platform/windows/WindowRegistry.h"
#include "windowkit/Menu.h"
#include "windowkit/MenuItems.h"
#include "windowkit/WindowMenuManager.h"

#include <QAction>
#include <QEvent>

WindowMenuWindow::WindowMenuWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // Qt deletes the window after an accepted close, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    Menu::instance().installMenuBar(this);
    WindowRegistry::instance().add(this);
}

WindowMenuWindow::~WindowMenuWindow() = default;

void WindowMenuWindow::Event_Open()
{
    if (m_opened)
        return;
    // Set before Open(), so that an Open() which shows the window does not start a second opening
    // from showEvent().
    m_opened = true;
    WindowMenuManager::Add(this);
    Open();
}

void WindowMenuWindow::Event_EnableMenuItems()
{
    Menu::WindowMinimize()->setEnabled(true);
    Menu::WindowZoom()->setEnabled(hasZoomBox());
    EnableMenuItems();
}

bool WindowMenuWindow::_WindowMinimize_Action()
{
    WindowMenuManager::Minimize(this);
    return false;
}

bool WindowMenuWindow::_WindowZoom_Action()
{
    WindowMenuManager::Zoom(this);
    return false;
}

void WindowMenuWindow::bindWindowMenuHandlers()
{
    bindMenuHandler(MenuItems::WindowMinimize, [this] { return _WindowMinimize_Action(); });
    bindMenuHandler(MenuItems::WindowZoom, [this] { return _WindowZoom_Action(); });
}

bool WindowMenuWindow::hasZoomBox() const
{
    const Qt::WindowFlags flags = windowFlags();
    // Equal limits leave nothing to zoom: setFixedSize(400, 300) makes both 400 by 300, giving
    // false.
    if (flags.testFlag(Qt::MSWindowsFixedSizeDialogHint) || minimumSize() == maximumSize())
        return false;
    // The maximise hint counts only when CustomizeWindowHint is set.
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowMaximizeButtonHint);
}

bool WindowMenuWindow::event(QEvent *event)
{
    const bool result = QMainWindow::event(event);
    // Only after the subclass's closeEvent is it known whether the close stands.
    if (event->type() == QEvent::Close && event->isAccepted())
        m_closed = true;
    return result;
}

void WindowMenuWindow::showEvent(QShowEvent *event)
{
    if (!m_opened)
        guarded([this] { Event_Open(); });
    QMainWindow::showEvent(event);
}
