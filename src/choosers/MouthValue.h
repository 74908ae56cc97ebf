#pragma once

#include <QString>

// The text of a sign's mouth tier and of the lexicon's "mouthing" column:
// empty, a mouth gesture "[" + code + "]" of the gesture folder, or else a
// mouth picture written in SAMPA.
namespace MouthValue {
enum class Kind { Empty, Gesture, Picture };

Kind kind(const QString &value);
bool isGesture(const QString &value);
// "[" + code + "]", as Select on the gesture tab writes it.
QString fromGestureCode(const QString &code);
// The code of a gesture value: the text after "[" up to "]" or the end; the
// empty text for any other value.
QString gestureCode(const QString &value);
} // namespace MouthValue
