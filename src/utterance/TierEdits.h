#pragma once

#include "xml/MyXMLElement.h"

#include <QString>

// The rules of editing one cell of the sign table that need no window: the
// lock test of a double-click, the comparison of a chooser's result with the
// value it was given, the location tokens a location code stands for, and
// the marker an edited URL or slide action shows.
namespace TierEdits {

// The element that decides whether a double-click on a column may edit: the
// sign's child element at that position (child elements counted alone from
// 1, whatever their names), or null for column 0 and positions past the
// last child. With the tiers in their order this is the column's tier.
MyXMLElementRef lockElement(const MyXMLElement &sign, int column);
// The element above carries `editable` "false" (letter case ignored, as the
// table paints it).
bool isLockedAt(const MyXMLElement &sign, int column);

// A chooser's result counts as a change only when it differs beyond letter case.
bool differs(const QString &value, const QString &given);

// The location tokens of a location code, without the markers of the centre
// column and the middle distance: every "hamneutralspace," then every
// ",hamneutralspace", then the first "hamneutralspace" left, are removed, so
// the centre at middle distance is the place token alone. "" and ":" give "".
QString locationTokens(const QString &code);

// What an edited URL or slide cell shows for the chooser's value: "..." when
// the address (the first "* *"-separated field) is not empty, else "-" when
// the value ends "*true*" (letter case ignored), else "".
QString actionCell(const QString &value);

// The text shown for a Hold or Stop flag just toggled: "+" or "".
QString toggledFlagCell(bool set);

} // namespace TierEdits
