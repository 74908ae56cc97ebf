#pragma once

#include <Qt>

#include <optional>

// The modifier keys held at the time of an action. Option is Alt here.
namespace Keys {
bool optionKey();
bool controlKey();
// Tests fix the state; std::nullopt returns to the real keyboard. Returns the
// state it replaces.
std::optional<Qt::KeyboardModifiers> setOverride(std::optional<Qt::KeyboardModifiers> modifiers);
} // namespace Keys
