/*
 * Converts actions to and from separated text. Reading picks fields by position, while the hide
 * flag is taken from the end of the value, so it works alike for both kinds.
 */
#include "choosers/ActionString.h"

#include "choosers/ChooserText.h"

namespace {
QString marker(bool hide)
{
    return hide ? QStringLiteral("*true*") : QStringLiteral("*false*");
}
} // namespace

ActionString::Action ActionString::ReadURL(const QString &value)
{
    return { ChooserText::Piece(value, 1, Separator), ChooserText::Piece(value, 2, Separator),
        ChooserText::Piece(value, 3, Separator), HideFlag(value) };
}

ActionString::Action ActionString::ReadSlide(const QString &value)
{
    return { ChooserText::Piece(value, 1, Separator), ChooserText::Piece(value, 2, Separator), QString(),
        HideFlag(value) };
}

bool ActionString::HideFlag(const QString &value)
{
    // "*false*" ends in "false*", which does not match; a value shorter than six characters is
    // compared whole, so empty text reads as not hidden.
    return value.right(6).compare(QLatin1String("*true*"), Qt::CaseInsensitive) == 0;
}

QString ActionString::WriteURL(const Action &action)
{
    return action.address.trimmed() + Separator + action.target.trimmed() + Separator + action.label.trimmed()
        + Separator + marker(action.hide);
}

QString ActionString::WriteSlide(const Action &action)
{
    return action.address.trimmed() + Separator + action.target.trimmed() + Separator + marker(action.hide);
}
