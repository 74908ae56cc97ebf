#pragma once

#include "utterance/SignTier.h"
#include "xml/MyXMLElement.h"

#include <QString>

// Reading one `sign` element of an utterance. Tiers, limbs codes and action
// fields are found by name (the first child element of that name, letter case
// ignored), never by position, so a sign whose tiers are missing or stand in
// another order reads the same. Whatever is missing reads as empty: an empty
// value, not locked, flag not set, no action. Nothing here changes the sign.
namespace SignElement {

// The text of the element's first text section (entity references decoded,
// line ends as line feeds); "" for a null element or one without text.
QString text(const MyXMLElement *element);
QString text(const MyXMLElementRef &element);
// The decoded value of the element's attribute of that name; "" for a null
// element or a missing attribute.
QString attribute(const MyXMLElement *element, const QString &name);
// True for "true" in any letter case: how every flag of a document reads.
bool isTrue(const QString &value);

// The sign's first child element of the tier's name, or null.
MyXMLElementRef tier(const MyXMLElement &sign, SignTier tier);
// The tier's value: the text of that element, "" when it is missing.
QString tierValue(const MyXMLElement &sign, SignTier tier);
// The tier's `editable` attribute reads "false" (letter case ignored); a
// missing tier or attribute, or any other value, is not locked.
bool isLocked(const MyXMLElement &sign, SignTier tier);

// The `gloss` and `signid` attributes; "" when missing.
QString gloss(const MyXMLElement &sign);
QString signID(const MyXMLElement &sign);
// The `holdover` and `stop` flags: set when the attribute reads "true".
bool isHoldover(const MyXMLElement &sign);
bool isStop(const MyXMLElement &sign);
// The `manual` attribute of the `hamnosys` tier reads "true": the stored
// notation was typed by hand.
bool isManual(const MyXMLElement &sign);

// The three codes of a limbs value, kept as child elements of `limbs` in this order.
enum class LimbsPart { Body, Shoulders, Head };
// "body", "shoulders", "head".
QString limbsPartName(LimbsPart part);
// The text of that child of the `limbs` tier; "" when either is missing. The
// text standing directly inside `limbs` is never read.
QString limbsCode(const MyXMLElement &sign, LimbsPart part);
// The limbs value as the sign table shows it and the chooser takes it: body,
// shoulders and head joined by one blank each (missing ones keep their blank).
QString limbsValue(const MyXMLElement &sign);

// The URL and slide actions of a sign.
enum class Action { Url, Slide };
enum class ActionField { Address, Target, Label };
// "url", "slide"; "address", "target", "label".
QString actionName(Action action);
QString actionFieldName(ActionField field);
// The sign's first `url` or `slide` child element, or null.
MyXMLElementRef action(const MyXMLElement &sign, Action action);
// The action element's `hide` attribute reads "true".
bool isHidden(const MyXMLElement &actionElement);
// The text of the action element's first child of that field's name; "" when missing.
QString actionField(const MyXMLElement &actionElement, ActionField field);
// The action as an ActionString, the chooser's value: address, "* *",
// target, "* *", for a URL also label and "* *", then "*", the `hide` value
// and "*" when `hide` is present and not empty. A missing field adds only its
// separator; a sign without the action gives "".
QString actionString(const MyXMLElement &sign, Action action);

} // namespace SignElement
