#pragma once

#include <QList>
#include <QRect>

class QWidget;
class WindowMenuWindow;

// The Window menu's operations on windows.
namespace WindowMenuManager {
// Lists the window at the end of the Window menu.
void Add(QWidget *window);
// Minimises the window when it can be minimised; otherwise nothing.
void Minimize(QWidget *window);
// Toggles the window between its saved bounds and the usable area of its
// best screen (22 pixels left for the title bar).
void Zoom(WindowMenuWindow *window);
// The index of the screen that best holds the window, counted from 0.
int FindBestScreen(QWidget *window);

// One screen's full rectangle and usable area.
struct Screen
{
    QRect full;
    QRect available;
};
// The rule itself, on given window bounds and screens.
int FindBestScreen(const QRect &window, const QList<Screen> &screens);
// The screens of the system; tests may put others in their place (an empty
// list restores the real ones); returns the ones it replaces.
QList<Screen> screens();
QList<Screen> setScreensForTesting(const QList<Screen> &screens);

// Whether the platform lets the window be minimised.
bool IsWindowCollapsable(QWidget *window);
} // namespace WindowMenuManager
