#pragma once

#include <functional>

// Orderly quit: every window, front to back, may ask to save and may cancel.
// The program never exits while a document window is still open.
namespace Quit {
// Closes every registered window; when one refuses, the quit ends there and
// false comes back. When all closed, the event loop is asked to finish.
bool requestQuit();
// True while requestQuit() is closing windows (a palette that only hides on
// close lets itself close then).
bool isQuitting();
// Runs after every window closed and before the event loop ends
// (the application stores its preferences there).
void setBeforeQuit(std::function<void()> action);
} // namespace Quit
