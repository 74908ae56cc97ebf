/*
 * Switches HamNoSys input on and off with a line edit's focus. Gaining focus turns the special
 * keyboard on and makes the field the target in KeyboardManagement; losing it undoes both, except
 * while a tool window takes the activation. Key presses become symbols only while the HamNoSys
 * keys are active and the field is editable.
 */
#include "app/HamNosysField.h"

#include "app/HamNoSysKeyboard.h"
#include "app/KeyboardManagement.h"
#include "platform/Guarded.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

HamNosysField::HamNosysField(QWidget *parent)
    : QLineEdit(parent)
{ }

void HamNosysField::insertSymbols(const QString &text)
{
    insert(text);
}

void HamNosysField::Event_LostFocus()
{
    KeyboardManagement::SwitchKeyboard(false);
    KeyboardManagement::HamNoSysTarget = nullptr;
}

void HamNosysField::Event_GotFocus()
{
    KeyboardManagement::SwitchKeyboard(true);
    KeyboardManagement::HamNoSysTarget = this;
}

void HamNosysField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    guarded([this] { Event_GotFocus(); });
}

void HamNosysField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A click on a floating palette activates the palette's window; the field
    // stays the palette's target (and keeps its keyboard) meanwhile.
    const QWidget *active = QApplication::activeWindow();
    if (event->reason() == Qt::ActiveWindowFocusReason && active && active->windowType() == Qt::Tool)
        return;
    guarded([this] { Event_LostFocus(); });
}

void HamNosysField::keyPressEvent(QKeyEvent *event)
{
    if (KeyboardManagement::HamNoSysKeysActive() && !isReadOnly()) {
        const QString symbol = HamNoSysKeyboard::characterFor(*event);
        if (!symbol.isEmpty()) {
            // insert() replaces a selection, as typing does. Returning afterwards keeps QLineEdit
            // from entering the key's own character as well; a key without a symbol falls through
            // to it.
            insert(symbol);
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}
