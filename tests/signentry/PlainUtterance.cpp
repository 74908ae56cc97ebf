/*
 * Builds an in-memory XML utterance and a parallel list of table rows, so that tests can append
 * signs and then read back what was written. Signs are addressed from 1 and rows from 0, so the
 * second sign belongs to rows.at(1). A sign has to be added before its tiers are updated, because
 * an update outside 1 to signCount() is logged in calls but changes nothing. The readers at the
 * end follow the same XML tree and give a fallback value where a part is missing.
 */
#include "PlainUtterance.h"

#include "notation/HamNoSysTokens.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLTextSection.h"

namespace {
// Reuses the text section an element already has, so writing a tier twice replaces its text
// instead of adding a second section.
void setText(MyXMLElement &element, const QString &text)
{
    if (auto section = element.GetTextSection()) {
        section->SetData(text);
        return;
    }
    auto section = std::make_shared<MyXMLTextSection>();
    section->SetData(text);
    element.AddObject(section);
}

// A missing element and an element without a text section both read as an empty string, so callers
// can pass the result of a lookup straight in.
QString textOf(const MyXMLElement *element)
{
    if (!element)
        return QString();
    const auto text = element->GetTextSection();
    return text ? text->GetText() : QString();
}
} // namespace

PlainUtterance::PlainUtterance()
    : utterance(std::make_shared<MyXMLElement>(QStringLiteral("utterance")))
{
    utterance->SetAttribute(QStringLiteral("spoken"), QStringLiteral("test"));
}

int PlainUtterance::signCount() const
{
    return utterance->ElementCount();
}

void PlainUtterance::AddNewSignToXML(const QString &gloss, const QString &signid)
{
    calls.append(QStringLiteral("AddNewSignToXML ") + gloss);
    auto sign = std::make_shared<MyXMLElement>(QStringLiteral("sign"));
    sign->AddObject(std::make_shared<MyXMLAttribute>(QStringLiteral("gloss"), gloss));
    sign->AddObject(std::make_shared<MyXMLAttribute>(QStringLiteral("signid"), signid));
    for (const char *name : { "mouth", "src", "gol", "loc", "hand", "limbs", "facialexpression", "hamnosys" }) {
        auto tier = std::make_shared<MyXMLElement>(QString::fromLatin1(name));
        setText(*tier, QString());
        sign->AddObject(tier);
    }
    utterance->AddObject(sign);
    ++modifications;
}

// Returns null when the sign does not exist, whatever create says. The writers check the index
// range first and pass create as true, which is why they dereference the result without a test.
MyXMLElementRef PlainUtterance::tierElement(int index, const QString &name, bool create)
{
    const auto sign = utterance->GetElement(index);
    if (!sign)
        return nullptr;
    auto tier = sign->GetElement(name);
    if (!tier && create) {
        tier = std::make_shared<MyXMLElement>(name);
        sign->AddObject(tier);
    }
    return tier;
}

void PlainUtterance::UpdateXML(int index, const QString &tier, const QString &text)
{
    // Logged before the range check, so a rejected update shows in calls while modifications stays
    // the same.
    calls.append(QStringLiteral("UpdateXML %1 %2").arg(index).arg(tier));
    if (index < 1 || index > signCount())
        return;
    const auto element = tierElement(index, tier, true);
    // These tiers arrive as HamNoSys characters and are stored as token names. A hand text of
    // "false" is no notation and is stored as it stands.
    if (tier == QLatin1String("hamnosys") || (tier == QLatin1String("hand") && text != QLatin1String("false"))) {
        setText(*element, HamNoSysTokens::Ham2Tokens(text));
    } else if (tier == QLatin1String("limbs")) {
        // The text is split by position: "TF UB NO" gives body TF, shoulders UB and head NO, while
        // "  SH" gives two empty parts and head SH.
        const QStringList parts = text.split(QLatin1Char(' '));
        int i = 0;
        for (const char *child : { "body", "shoulders", "head" }) {
            auto part = element->GetElement(QLatin1String(child));
            if (!part) {
                part = std::make_shared<MyXMLElement>(QString::fromLatin1(child));
                element->AddObject(part);
            }
            // value() gives an empty string past the end of the list, so a short text clears the
            // remaining parts.
            setText(*part, parts.value(i++));
        }
    } else {
        setText(*element, text);
    }
    ++modifications;
}

void PlainUtterance::UpdateXML(int index, const QString &tier, const QString &attribute, const QString &value)
{
    calls.append(QStringLiteral("%1 %2 %3=%4").arg(attribute).arg(index).arg(tier, value));
    if (index < 1 || index > signCount())
        return;
    const auto element = tierElement(index, tier, true);
    const auto present = element->GetAttribute(attribute);
    // An empty value does not create an attribute, but it can overwrite one that is present.
    // Values that differ in case alone count as equal and keep the old spelling.
    if (!present && !value.isEmpty())
        element->SetAttribute(attribute, value);
    else if (present && present->GetValue().compare(value, Qt::CaseInsensitive) != 0)
        present->SetData(value);
    ++modifications;
}

// Writes the text without the token conversion of UpdateXML, so a notation already made of token
// names, even unknown ones, is kept letter for letter.
void PlainUtterance::storeTier(int index, const QString &tier, const QString &text)
{
    calls.append(QStringLiteral("store %1 %2").arg(index).arg(tier));
    if (index < 1 || index > signCount())
        return;
    setText(*tierElement(index, tier, true), text);
    ++modifications;
}

void PlainUtterance::appendRow(const QString &gloss)
{
    calls.append(QStringLiteral("row ") + gloss);
    Row row;
    row.cells[0] = gloss;
    rows.append(row);
}

// The row must already exist. A column outside the 13 cells makes at() throw. Cell writes are
// neither logged in calls nor counted in modifications.
void PlainUtterance::setCell(int row, int column, const QString &text)
{
    rows[row].cells.at(column) = text;
}

void PlainUtterance::setRowBorders(int row)
{
    rows[row].bordered = true;
}

void PlainUtterance::refreshDocumentRow()
{
    calls.append(QStringLiteral("refresh"));
    ++documentRefreshes;
}

QString PlainUtterance::tier(int index, const QString &name) const
{
    const auto sign = utterance->GetElement(index);
    if (!sign)
        return QString();
    // Joins the three parts with single spaces, the reverse of the split in UpdateXML. Empty parts
    // keep their separators, so a lone head SH reads as "  SH".
    if (name == QLatin1String("limbs")) {
        const auto limbs = sign->GetElement(name);
        if (!limbs)
            return QString();
        return textOf(limbs->GetElement(QStringLiteral("body")).get()) + QLatin1Char(' ')
            + textOf(limbs->GetElement(QStringLiteral("shoulders")).get()) + QLatin1Char(' ')
            + textOf(limbs->GetElement(QStringLiteral("head")).get());
    }
    return textOf(sign->GetElement(name).get());
}

QString PlainUtterance::tierAttribute(int index, const QString &name, const QString &attribute) const
{
    const auto sign = utterance->GetElement(index);
    const auto tier = sign ? sign->GetElement(name) : nullptr;
    const auto value = tier ? tier->GetAttribute(attribute) : nullptr;
    return value ? value->GetValue() : QStringLiteral("<none>");
}

QString PlainUtterance::signAttribute(int index, const QString &attribute) const
{
    const auto sign = utterance->GetElement(index);
    const auto value = sign ? sign->GetAttribute(attribute) : nullptr;
    return value ? value->GetValue() : QStringLiteral("<none>");
}
