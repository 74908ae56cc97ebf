/*
 * Holds small rules for cell editing, each worked out from its arguments alone with no state kept.
 */
#include "utterance/TierEdits.h"

#include "notation/Locations.h"
#include "utterance/SignElement.h"

namespace TierEdits {

MyXMLElementRef lockElement(const MyXMLElement &sign, int column)
{
    return column >= 1 ? sign.GetElement(column) : nullptr;
}

bool isLockedAt(const MyXMLElement &sign, int column)
{
    // SignElement::isLocked finds the tier by name instead; the two agree when the tiers stand in
    // their order.
    const QString editable = SignElement::attribute(lockElement(sign, column).get(), QStringLiteral("editable"));
    return editable.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
}

bool differs(const QString &value, const QString &given)
{
    return value.compare(given, Qt::CaseInsensitive) != 0;
}

QString locationTokens(const QString &code)
{
    QString tokens = Locations::convertLOC2Token(code);
    // The forms with a comma go first, so that the comma goes with them: "x,hamneutralspace"
    // becomes "x", not "x,".
    tokens.replace(QLatin1String("hamneutralspace,"), QString());
    tokens.replace(QLatin1String(",hamneutralspace"), QString());
    const qsizetype left = tokens.indexOf(QLatin1String("hamneutralspace"));
    if (left >= 0)
        tokens.remove(left, int(QLatin1String("hamneutralspace").size()));
    return tokens;
}

QString actionCell(const QString &value)
{
    // The address decides before the flag: "a* *b* **true*" gives "...", while "* ** **true*",
    // with no address, gives "-".
    if (!value.section(QStringLiteral("* *"), 0, 0).isEmpty())
        return QStringLiteral("...");
    if (value.endsWith(QLatin1String("*true*"), Qt::CaseInsensitive))
        return QStringLiteral("-");
    return QString();
}

QString toggledFlagCell(bool set)
{
    return set ? QStringLiteral("+") : QString();
}

} // namespace TierEdits
