/*
 * Keeps the selected keyboard script as a number in one file-local variable, which KeyScript
 * writes and the queries read.
 */
#include "windowkit/KeyboardManagement.h"

#include "windowkit/HamNosysField.h"

namespace KeyboardManagement {
qint32 HamNoSysScript = 0;
QPointer<HamNosysField> HamNoSysTarget;
} // namespace KeyboardManagement

namespace {
qint32 s_currentScript = 0;
} // namespace

void KeyboardManagement::InitKeyboardManagement()
{
    HamNoSysScript = 126;
}

void KeyboardManagement::SwitchKeyboard(bool toHamNoSys)
{
    KeyScript(toHamNoSys ? HamNoSysScript : 0);
}

qint32 KeyboardManagement::CurrentScript()
{
    return s_currentScript;
}

void KeyboardManagement::KeyScript(qint32 script)
{
    s_currentScript = script;
}

bool KeyboardManagement::HamNoSysKeysActive()
{
    // The zero test keeps this false before InitKeyboardManagement, when HamNoSysScript is still 0
    // and would equal script 0.
    return s_currentScript != 0 && s_currentScript == HamNoSysScript;
}
