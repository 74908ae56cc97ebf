#pragma once

#include "xml/MyXMLElement.h"

#include <QString>

// Writing into the `sign` elements of an utterance: a new sign with its
// eight empty tiers, a tier's value, an attribute of a tier or of the
// utterance. Positions count the utterance's child elements from 1; a
// position outside them changes nothing. A tier or child element that is
// missing is created behind the existing ones when first written; nothing is
// ever removed. Each writer says whether it changed what marks a document
// modified; telling the document is the caller's.
namespace SignWriter {

// Sets an element's text: the first text section takes the value as it is;
// without one, a new text section made from the value (entity references
// decoded, line ends as line feeds) is appended.
void setText(MyXMLElement &element, const QString &value);

// The child element at position (from 1), or null.
MyXMLElementRef signAt(const MyXMLElement &utterance, int position);

// Appends a `sign` with `gloss` and `signid` (both also when empty) and the
// eight tiers mouth … hamnosys, each holding one empty text section.
MyXMLElementRef AddNewSign(MyXMLElement &utterance, const QString &gloss, const QString &signid);

// Writes a tier of the sign at position. "hamnosys" and "hand" take HamNoSys
// characters and store their token string ("hand" keeps the value "false"
// as it is); "limbs" splits the value at blanks into its `body`,
// `shoulders` and `head`; "url" and "slide" split an action string at "* *"
// into `address`, `target` (and `label`) and set `hide`; any other tier
// takes the value as its text. True when a text was set.
bool UpdateTier(MyXMLElement &utterance, int position, const QString &tier, const QString &value);

// Sets the text of a tier of the sign at position exactly as given (the
// tier created when missing). True when the sign exists.
bool StoreTier(MyXMLElement &utterance, int position, const QString &tier, const QString &text);

// Sets an attribute (name matched without regard to letter case): a missing
// one is appended unless the value is empty; a present one takes the value
// unless it differs only in letter case. True when something changed.
bool UpdateAttribute(MyXMLElement &element, const QString &name, const QString &value);

// The same on a tier of the sign at position; the tier is created when
// missing, whatever the value.
bool UpdateTierAttribute(
    MyXMLElement &utterance, int position, const QString &tier, const QString &attribute, const QString &value);

} // namespace SignWriter
