#pragma once

#include <QString>

#include <optional>

// A text dropped on the sign table, read as a lexicon key: "signID=" (drags
// of other programs) or "types.id=" followed by a sign's signID, or
// "tags.id=" followed by a phrase id. The prefix stands at the very start
// and is matched without regard to letter case; they are tried in that
// order. The key reaches SQL only as a whole number: blanks and line ends
// around it are removed, then it must be an optional minus and digits.
namespace KeyDragText {

enum class Kind {
    Sign, // insert that sign
    Phrase, // insert every sign of the phrase
    Other, // show the text
};

struct Key
{
    Kind kind = Kind::Other;
    qlonglong id = 0; // for Sign and Phrase
    QString text; // the key as dropped, around blanks removed
};

// The key of a dropped text; Other for an unknown prefix and for a key that
// is no whole number.
Key parse(const QString &dropped);

// A key given as text: whole number or nothing.
std::optional<qlonglong> wholeNumber(const QString &key);

// A lexicon allow flag locks its tier when it reads "false" or "0" (letter
// case ignored); any other text, the empty one included, leaves it editable.
bool locksTier(const QString &flag);

} // namespace KeyDragText
