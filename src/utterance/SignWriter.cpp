/*
 * Changes the sign elements of an utterance in place. The tier writers find the sign by position,
 * get or create the tier below it, and then set its text or attribute; when there is no sign they
 * return before anything is created. Their results differ in meaning: the text writers report a
 * write even if the text was the same, while the attribute writers report a real change.
 */
#include "utterance/SignWriter.h"

#include "notation/HamNoSysTokens.h"
#include "utterance/SignElement.h"
#include "utterance/SignTier.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLTextSection.h"

#include <memory>

namespace {

bool sameName(const QString &name, QLatin1String expected)
{
    return name.compare(expected, Qt::CaseInsensitive) == 0;
}

// The element's first child of that name, appended (empty) when missing.
MyXMLElementRef childOrNew(MyXMLElement &parent, const QString &name)
{
    if (auto child = parent.GetElement(name))
        return child;
    auto child = std::make_shared<MyXMLElement>(name);
    parent.AddObject(child);
    return child;
}

// The fields of a value cut at a separator; fields beyond the last are empty.
QString field(const QStringList &fields, int index)
{
    return index < fields.size() ? fields.at(index) : QString();
}

// Writes the children of an action (`url`, `slide`) and its `hide` flag.
bool writeAction(MyXMLElement &action, const QString &value, int fieldCount)
{
    // The same order as in SignElement::actionString, so that field i of the split value belongs
    // to names[i].
    static const QString names[] = { QStringLiteral("address"), QStringLiteral("target"), QStringLiteral("label") };
    // "a* *b* *c* **true*" gives "a", "b", "c" and "*true*"; fieldCount ends the loop before the
    // flag part.
    const QStringList fields = value.split(QStringLiteral("* *"));
    bool wrote = false;
    for (int i = 0; i < fieldCount; ++i) {
        const QString text = field(fields, i);
        auto child = action.GetElement(names[i]);
        // An empty field creates no child, but it does clear one that exists, as the old text
        // would otherwise stay.
        if (!child && text.isEmpty())
            continue;
        if (!child)
            child = childOrNew(action, names[i]);
        SignWriter::setText(*child, text);
        wrote = true;
    }
    // The flag is read from the end of the value because its field number differs: 3 for a URL, 2
    // for a slide. "*false*" and no flag at all both give "false".
    const QString hide = value.right(6).compare(QLatin1String("*true*"), Qt::CaseInsensitive) == 0
        ? QStringLiteral("true")
        : QStringLiteral("false");
    // This comparison heeds letter case, so a present "TRUE" is rewritten as "true". A missing
    // flag is added only for "true", since its absence already reads as not hidden.
    if (const auto flag = action.GetAttribute(QStringLiteral("hide"))) {
        if (flag->GetValue() != hide)
            flag->SetData(hide);
    } else if (hide == QLatin1String("true")) {
        action.AddObject(std::make_shared<MyXMLAttribute>(QStringLiteral("hide"), hide));
    }
    // Only texts count: with no children and only empty fields this is false, even if the flag was
    // set above.
    return wrote;
}

} // namespace

namespace SignWriter {

void setText(MyXMLElement &element, const QString &value)
{
    if (const auto section = element.GetTextSection()) {
        section->SetData(value);
        return;
    }
    element.AddObject(std::make_shared<MyXMLTextSection>(value));
}

MyXMLElementRef signAt(const MyXMLElement &utterance, int position)
{
    return utterance.GetElement(position);
}

MyXMLElementRef AddNewSign(MyXMLElement &utterance, const QString &gloss, const QString &signid)
{
    auto sign = std::make_shared<MyXMLElement>(QStringLiteral("sign"));
    sign->AddObject(std::make_shared<MyXMLAttribute>(QStringLiteral("gloss"), gloss));
    sign->AddObject(std::make_shared<MyXMLAttribute>(QStringLiteral("signid"), signid));
    // The order of SignTiers::all makes a tier's child position equal its table column, which
    // TierEdits::lockElement relies on.
    for (SignTier tier : SignTiers::all()) {
        auto element = std::make_shared<MyXMLElement>(SignTiers::name(tier));
        // With an empty section in place, a later setText stores its value as it is instead of
        // making a new section, which would decode entity references.
        element->AddObject(std::make_shared<MyXMLTextSection>());
        sign->AddObject(element);
    }
    utterance.AddObject(sign);
    return sign;
}

bool UpdateTier(MyXMLElement &utterance, int position, const QString &tier, const QString &value)
{
    const auto sign = signAt(utterance, position);
    if (!sign)
        return false;
    QString stored = value;
    // The exception for "false" holds for hand alone; in hamnosys the same word goes through the
    // conversion.
    if (sameName(tier, QLatin1String("hamnosys"))
        || (sameName(tier, QLatin1String("hand")) && !sameName(value, QLatin1String("false"))))
        stored = HamNoSysTokens::Ham2Tokens(value);
    // Done before the value is looked at, so a missing tier element is created even for an empty
    // value.
    const auto element = childOrNew(*sign, tier);

    if (sameName(tier, QLatin1String("limbs"))) {
        // "a  b" splits into "a", "" and "b", so the middle child is cleared. With fewer than
        // three fields the remaining children are cleared too; a fourth field is dropped.
        const QStringList fields = stored.split(QLatin1Char(' '));
        for (int i = 0; i < 3; ++i) {
            const auto part = childOrNew(*element, SignElement::limbsPartName(SignElement::LimbsPart(i)));
            setText(*part, field(fields, i));
        }
        return true;
    }
    if (sameName(tier, QLatin1String("url")))
        return writeAction(*element, stored, 3);
    if (sameName(tier, QLatin1String("slide")))
        return writeAction(*element, stored, 2);
    setText(*element, stored);
    return true;
}

bool StoreTier(MyXMLElement &utterance, int position, const QString &tier, const QString &text)
{
    const auto sign = signAt(utterance, position);
    if (!sign)
        return false;
    // Nothing is converted or split here: even for limbs, url or slide the text goes into the tier
    // element itself, not into its children.
    setText(*childOrNew(*sign, tier), text);
    return true;
}

bool UpdateAttribute(MyXMLElement &element, const QString &name, const QString &value)
{
    if (const auto attribute = element.GetAttribute(name)) {
        // "TRUE" over "true" is no change, so the old spelling stays and the result is false.
        if (attribute->GetValue().compare(value, Qt::CaseInsensitive) == 0)
            return false;
        attribute->SetData(value);
        return true;
    }
    // Concerns a missing attribute only; a present one has already been set to the empty value
    // above.
    if (value.isEmpty())
        return false;
    element.AddObject(std::make_shared<MyXMLAttribute>(name, value));
    return true;
}

bool UpdateTierAttribute(
    MyXMLElement &utterance, int position, const QString &tier, const QString &attribute, const QString &value)
{
    const auto sign = signAt(utterance, position);
    if (!sign)
        return false;
    return UpdateAttribute(*childOrNew(*sign, tier), attribute, value);
}

} // namespace SignWriter
