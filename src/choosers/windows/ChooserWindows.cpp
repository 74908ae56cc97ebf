/*
 * Makes the input palette's window class known to the shell.
 */
#include "choosers/windows/ChooserWindows.h"

#include "choosers/windows/InputManager.h"
#include "windowkit/WindowClass.h"

void ChooserWindows::registerWithShell()
{
    WindowClass<InputManager>::registerClass();
}
