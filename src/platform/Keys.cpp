/*
 * Reports whether a modifier key is down, from the override when one is set and otherwise from the
 * keyboard.
 */
#include "platform/Keys.h"

#include <QGuiApplication>

namespace {
std::optional<Qt::KeyboardModifiers> s_override;

Qt::KeyboardModifiers current()
{
    if (s_override)
        return *s_override;
    // This asks for the state at this moment, not the state at the last event received.
    return QGuiApplication::queryKeyboardModifiers();
}
} // namespace

bool Keys::optionKey()
{
    return current().testFlag(Qt::AltModifier);
}

bool Keys::controlKey()
{
    return current().testFlag(Qt::ControlModifier);
}

bool Keys::shiftKey()
{
    return current().testFlag(Qt::ShiftModifier);
}

void Keys::setOverride(std::optional<Qt::KeyboardModifiers> modifiers)
{
    s_override = modifiers;
}
