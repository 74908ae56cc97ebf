#include "platform/windows/WindowFront.h"

#include <QWidget>

void WindowFront::show(QWidget *window)
{
    if (!window)
        return;
    // show() alone leaves a minimised window in the dock.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
