/*
 * Registers InputManager as a window class through the window kit's template.
 */
#include "choosers/ChooserWindows.h"

#include "choosers/InputManager.h"
#include "windowkit/WindowClass.h"

void ChooserWindows::registerWithShell()
{
    WindowClass<InputManager>::registerClass();
}
