#pragma once

#include <QString>

#include <functional>

class QKeyEvent;

// The in-program HamNoSys keyboard layout: the key table "HamKeyboard.txt"
// beside the program maps each typed character (plain, with Shift, and both
// with Alt) to a token name; the token's character comes from the HamNoSys
// symbol tables.
namespace HamNoSysKeyboard {
using TokenResolver = std::function<QString(const QString &token)>;

// How a token name becomes its HamNoSys character (the symbol tables);
// returns the resolver it replaces.
TokenResolver setTokenResolver(TokenResolver resolver);
// Reads the table from the program folder on first use; Reload() reads it again.
void Reload();

// The token of a typed key, or the empty text. key is the typed character;
// alt tells whether Alt was held.
QString tokenFor(const QString &key, bool alt);
// The HamNoSys character of a key event, or the empty text when the key has
// none (it then types as usual). Keys with Control or Meta have none.
QString characterFor(const QKeyEvent &event);
} // namespace HamNoSysKeyboard
