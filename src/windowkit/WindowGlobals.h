#pragma once

#include "platform/IllegalCastException.h"

#include <QString>
#include <QWidget>

class InputManager;
class TextWindow;
class UtteranceWindow;

// Helpers that many windows share: checked casts of windows, the open input
// palette, the unsaved-changes mark, and two small text helpers.
namespace WindowGlobals {
// Null stays null; a window of class T (or a subclass) comes back as T; any
// other window raises IllegalCastException.
template<typename T>
T *CheckedCast(QWidget *window)
{
    if (!window)
        return nullptr;
    if (auto *result = dynamic_cast<T *>(window))
        return result;
    throw IllegalCastException();
}

// Checked casts to the window classes of later subsystems. Each class
// registers itself (WindowClass.h); a class that is not registered is no
// window's class, so any window raises.
TextWindow *CastToTextWindow(QWidget *window);
UtteranceWindow *CastToUtteranceWindow(QWidget *window);
InputManager *CastToInputManager(QWidget *window);
// The first open input palette, front to back, hidden ones included, or null.
// It never creates one.
InputManager *GetInputManager();

// Shows or clears the window's unsaved-changes mark. Where the system draws
// no mark of its own, Qt puts "*" at the end of the title it shows.
void SetWindowModified(QWidget *window, bool modified);
// Sets the title of a window that shows an unsaved-changes mark: the title
// as shown, with Qt's placeholder for the mark at its end.
void SetWindowTitle(QWidget *window, const QString &title);
// The title as shown without the mark.
QString WindowTitle(const QWidget *window);

// The text without its last character (a surrogate pair counts as one).
QString chop(const QString &text);
// The text with every single quote doubled, for an SQL string literal.
QString Escape4SQL(const QString &text);
} // namespace WindowGlobals
