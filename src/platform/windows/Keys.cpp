/*
 * Answers from a fixed state while one is set, otherwise from the keyboard.
 */
#include "platform/windows/Keys.h"

#include <QGuiApplication>

#include <utility>

namespace {
std::optional<Qt::KeyboardModifiers> s_override;

Qt::KeyboardModifiers current()
{
    if (s_override)
        return *s_override;
    // Asks for the keys held right now; keyboardModifiers() would give the state as of the last
    // event received.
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

std::optional<Qt::KeyboardModifiers> Keys::setOverride(std::optional<Qt::KeyboardModifiers> modifiers)
{
    return std::exchange(s_override, modifiers);
}
