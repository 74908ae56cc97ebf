#pragma once

#include <QString>

// LIKE conditions on text a person typed. "%" and "_" keep their wildcard
// meaning; a backslash is an ordinary character on every store (PostgreSQL
// and MariaDB otherwise read it as LIKE's escape). The condition names an
// escape character of its own, one that needs no quoting on any store, and
// the pattern doubles that character where the text holds it.
namespace LikePattern {

// "<column> like ? ESCAPE '!'", its placeholder taking a pattern of this namespace.
QString condition(const QString &column);
// The text as a pattern, the escape character doubled.
QString exactly(const QString &text);
// The pattern of the values that hold the text anywhere: "%" + text + "%".
QString anywhere(const QString &text);

} // namespace LikePattern
