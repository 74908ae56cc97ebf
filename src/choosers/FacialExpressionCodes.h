#pragma once

#include <QStringList>

// The code tables of the facial expression chooser, one menu item per code:
// the two-letter code, a separator (mostly a tab) and its meaning, exactly as
// the menus show them.
namespace FacialExpressionCodes {
const QStringList &Gaze();
const QStringList &Brows();
const QStringList &Lids();
const QStringList &Nose();
} // namespace FacialExpressionCodes
