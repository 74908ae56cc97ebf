#pragma once

class QWidget;

// Bringing a window back in front of the others, as a menu command that
// names the window does.
namespace WindowFront {
// Shows the window, restoring it when it is minimised (a maximised window
// stays maximised), raises it and makes it the active window.
void show(QWidget *window);
} // namespace WindowFront
