#pragma once

#include <QString>

// The URL and slide action tiers as one text: the fields separated by "* *"
// and, last, the hide marker "*true*" or "*false*". A URL action has an
// address, a target and a label; a slide action has no label. Nothing escapes
// the separator inside a field.
namespace ActionString {
inline const QString Separator = QStringLiteral("* *");

struct Action
{
    QString address;
    QString target;
    QString label; // always empty for a slide action
    bool hide = false;
    bool operator==(const Action &other) const = default;
};

// The fields of a value: field n lies between the (n-1)-th and the n-th
// separator; a URL action reads fields 1 to 3, a slide action 1 and 2. The
// empty value is no action: empty fields, hide off.
Action ReadURL(const QString &value);
Action ReadSlide(const QString &value);
// On exactly when the value's last six characters are "*true*", letter case
// ignored; a value without a marker is not hidden.
bool HideFlag(const QString &value);

// As the choosers write a value: every field without the white space around
// it, every separator, and one of the two markers.
QString WriteURL(const Action &action);
QString WriteSlide(const Action &action);
} // namespace ActionString
