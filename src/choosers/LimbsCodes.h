#pragma once

#include <QStringList>

// The code tables of the limbs chooser, one menu item per code: the two-letter
// code, a separator and its meaning, exactly as the menus show them.
namespace LimbsCodes {
const QStringList &Body();
const QStringList &Shoulders();
const QStringList &Head();
} // namespace LimbsCodes
