#pragma once

#include <QString>

// The limbs tier: the body, shoulders and head codes joined by single blanks.
// A code is known by its place alone (SR is a shoulders code second and a head
// code third), so an empty code keeps its blanks.
namespace LimbsValue {
struct Codes
{
    QString body;
    QString shoulders;
    QString head;
    bool operator==(const Codes &other) const = default;
};

// Parts 1 to 3 of the value cut at every single blank; a missing part is
// empty and parts after the third are not read.
Codes Read(const QString &value);
// Each code joined by single blanks. A code holds no white space: a blank
// inside one would end it and move the later codes up on the next reading, so
// all white space is taken out of each code, around it and within it.
QString Write(const Codes &codes);
} // namespace LimbsValue
