#pragma once

#include <QString>

// The face tier: the gaze, brows, lids and nose codes joined by single blanks.
// A code is known by its place alone ("WR" is a lids code third and a nose
// code fourth), so an empty code keeps its blanks.
namespace FacialExpressionValue {
struct Codes
{
    QString gaze;
    QString brows;
    QString lids;
    QString nose;
    bool operator==(const Codes &other) const = default;
};

// Fields 1 to 4 of the value cut at every blank; a field the value does not
// reach is empty and anything after a fourth blank is ignored.
Codes Read(const QString &value);
// Each code without the white space around it, joined by single blanks:
// four empty codes give three blanks.
QString Write(const Codes &codes);
} // namespace FacialExpressionValue
