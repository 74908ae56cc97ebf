#pragma once

#include <QPointer>

class HamNosysField;

// The keyboard script for HamNoSys input and the field the input palette
// writes into. While the HamNoSys script is selected, typed keys give
// HamNoSys characters (HamNoSysKeyboard); script 0 is the ordinary keyboard.
namespace KeyboardManagement {
// 0 until InitKeyboardManagement, 126 after.
extern qint32 HamNoSysScript;
// The HamNoSys field that has the keyboard focus, or null.
extern QPointer<HamNosysField> HamNoSysTarget;

void InitKeyboardManagement();
// Selects HamNoSysScript when true, script 0 when false. The script before is
// not remembered: leaving a HamNoSys field always returns to script 0.
void SwitchKeyboard(bool toHamNoSys);

// The selected script and its selection.
qint32 CurrentScript();
void KeyScript(qint32 script);
// Whether typed keys are turned into HamNoSys characters now.
bool HamNoSysKeysActive();
} // namespace KeyboardManagement
