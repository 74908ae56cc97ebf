/*
 * Reads values out of a sign by the names of its child elements and attributes. Texts, flags and
 * fields pass through two helpers, text and attribute, which accept null, so most readers can
 * chain a lookup and a read without a test between them. The functions that return an element may
 * return null, and a caller must test that before dereferencing it. actionString and limbsValue
 * build the joined strings that SignWriter::UpdateTier takes apart again, so their separators and
 * field order must stay in step with it.
 */
#include "utterance/SignElement.h"

#include "xml/MyXMLTextSection.h"

#include <array>

namespace {
// A static inside a function is built on first use, so it does not depend on the order in which
// source files are initialised.
const QString &actionSeparator()
{
    static const QString separator = QStringLiteral("* *");
    return separator;
}
} // namespace

QString SignElement::text(const MyXMLElement *element)
{
    if (!element)
        return QString();
    const auto section = element->GetTextSection();
    return section ? section->GetText() : QString();
}

QString SignElement::text(const MyXMLElementRef &element)
{
    return text(element.get());
}

QString SignElement::attribute(const MyXMLElement *element, const QString &name)
{
    if (!element)
        return QString();
    const auto found = element->GetAttribute(name);
    return found ? found->GetValue() : QString();
}

bool SignElement::isTrue(const QString &value)
{
    // "TRUE" counts as set; "1" or " true" does not, as nothing is trimmed or converted.
    return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

MyXMLElementRef SignElement::tier(const MyXMLElement &sign, SignTier tier)
{
    return sign.GetElement(SignTiers::name(tier));
}

QString SignElement::tierValue(const MyXMLElement &sign, SignTier tier)
{
    // The qualified name is needed because the parameter tier hides the function of the same name.
    return text(SignElement::tier(sign, tier));
}

bool SignElement::isLocked(const MyXMLElement &sign, SignTier tier)
{
    // For a missing tier get() is null and attribute gives "", which is not "false", so the tier
    // counts as not locked.
    const QString editable = attribute(SignElement::tier(sign, tier).get(), QStringLiteral("editable"));
    return editable.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
}

QString SignElement::gloss(const MyXMLElement &sign)
{
    return attribute(&sign, QStringLiteral("gloss"));
}

QString SignElement::signID(const MyXMLElement &sign)
{
    return attribute(&sign, QStringLiteral("signid"));
}

bool SignElement::isHoldover(const MyXMLElement &sign)
{
    return isTrue(attribute(&sign, QStringLiteral("holdover")));
}

bool SignElement::isStop(const MyXMLElement &sign)
{
    return isTrue(attribute(&sign, QStringLiteral("stop")));
}

bool SignElement::isManual(const MyXMLElement &sign)
{
    return isTrue(attribute(tier(sign, SignTier::HamNoSys).get(), QStringLiteral("manual")));
}

QString SignElement::limbsPartName(LimbsPart part)
{
    static const std::array<QString, 3> names { QStringLiteral("body"), QStringLiteral("shoulders"),
        QStringLiteral("head") };
    // The enum value is the index, so the names must keep the enum's order; at() throws for a
    // number cast from outside it.
    return names.at(static_cast<int>(part));
}

QString SignElement::limbsCode(const MyXMLElement &sign, LimbsPart part)
{
    const auto limbs = tier(sign, SignTier::Limbs);
    return limbs ? text(limbs->GetElement(limbsPartName(part))) : QString();
}

QString SignElement::limbsValue(const MyXMLElement &sign)
{
    // Codes "a", "" and "b" give "a  b". Both blanks stand even around an empty code, so that a
    // split at blanks puts each code back in its place; this needs codes that hold no blank
    // themselves.
    return limbsCode(sign, LimbsPart::Body) + QLatin1Char(' ') + limbsCode(sign, LimbsPart::Shoulders)
        + QLatin1Char(' ') + limbsCode(sign, LimbsPart::Head);
}

QString SignElement::actionName(Action action)
{
    return action == Action::Url ? QStringLiteral("url") : QStringLiteral("slide");
}

QString SignElement::actionFieldName(ActionField field)
{
    static const std::array<QString, 3> names { QStringLiteral("address"), QStringLiteral("target"),
        QStringLiteral("label") };
    return names.at(static_cast<int>(field));
}

MyXMLElementRef SignElement::action(const MyXMLElement &sign, Action action)
{
    return sign.GetElement(actionName(action));
}

bool SignElement::isHidden(const MyXMLElement &actionElement)
{
    return isTrue(attribute(&actionElement, QStringLiteral("hide")));
}

QString SignElement::actionField(const MyXMLElement &actionElement, ActionField field)
{
    return text(actionElement.GetElement(actionFieldName(field)));
}

QString SignElement::actionString(const MyXMLElement &sign, Action action)
{
    const auto element = SignElement::action(sign, action);
    if (!element)
        return QString();
    // A URL with address "a", target "b", label "c" and hide "true" becomes "a* *b* *c* **true*";
    // a slide has no label part, so its flag follows the target's separator.
    QString value = actionField(*element, ActionField::Address) + actionSeparator()
        + actionField(*element, ActionField::Target) + actionSeparator();
    if (action == Action::Url)
        value += actionField(*element, ActionField::Label) + actionSeparator();
    // The attribute's own value is added rather than the result of isHidden, so "false" is written
    // out as "*false*".
    const QString hide = attribute(element.get(), QStringLiteral("hide"));
    if (!hide.isEmpty())
        value += QLatin1Char('*') + hide + QLatin1Char('*');
    return value;
}
