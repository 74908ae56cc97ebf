#include "windowkit/HamNosysField.h"

#include "platform/Guarded.h"
#include "windowkit/HamNoSysKeyboard.h"
#include "windowkit/KeyboardManagement.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWindow>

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
    disconnect(m_windowWatch);
    QLineEdit::focusInEvent(event);
    guarded([this] { Event_GotFocus(); });
}

void HamNosysField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A click on a floating palette activates the palette's window; the field
    // stays the palette's target (and keeps its keyboard) meanwhile.
    const QWidget *active = QApplication::activeWindow();
    if (event->reason() == Qt::ActiveWindowFocusReason && active && active->windowType() == Qt::Tool) {
        waitForOtherWindow();
        return;
    }
    guarded([this] { Event_LostFocus(); });
}

void HamNosysField::waitForOtherWindow()
{
    // The focus is lost for good once a window other than a palette or this
    // field's own comes to the front.
    disconnect(m_windowWatch);
    m_windowWatch = connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focused) {
        if (!focused)
            return;
        const QWidget *widget = QApplication::activeWindow();
        if (widget == window()) {
            disconnect(m_windowWatch);
            return;
        }
        if (focused->flags().testFlag(Qt::Tool) && widget && widget->windowType() == Qt::Tool)
            return;
        disconnect(m_windowWatch);
        // Another HamNoSys field may have taken the focus (and the target) already.
        if (KeyboardManagement::HamNoSysTarget == this)
            guarded([this] { Event_LostFocus(); });
    });
}

void HamNosysField::keyPressEvent(QKeyEvent *event)
{
    if (KeyboardManagement::HamNoSysKeysActive() && !isReadOnly()) {
        const QString symbol = HamNoSysKeyboard::characterFor(*event);
        if (!symbol.isEmpty()) {
            insert(symbol);
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}
