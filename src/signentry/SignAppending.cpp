#include "signentry/SignAppending.h"

#include "lexicon/LexiconGateway.h"
#include "notation/FingerSpelling.h"
#include "notation/HamNoSysTokens.h"
#include "notation/NewNumbers.h"
#include "signentry/NumberSign.h"
#include "signentry/SignAppendTarget.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLElement.h"
#include "xml/MyXMLTextSection.h"

#include <initializer_list>

namespace {
// The columns of the sign table that a new row gets text in.
enum Column {
    GlossColumn = 0,
    MouthColumn,
    SRCColumn,
    GOLColumn,
    LOCColumn,
    HandColumn,
    LimbsColumn,
    FaceColumn,
    HamNoSysColumn
};

const QString kHamNoSys = QStringLiteral("hamnosys");
const QString kMouth = QStringLiteral("mouth");
const QString kSrc = QStringLiteral("src");
const QString kGol = QStringLiteral("gol");
const QString kLoc = QStringLiteral("loc");
const QString kHand = QStringLiteral("hand");
const QString kLimbs = QStringLiteral("limbs");
const QString kFace = QStringLiteral("facialexpression");
const QString kEditable = QStringLiteral("editable");

// Appends the row and the sign; returns the sign's position and the row.
struct Appended
{
    int sign;
    int row;
};

Appended appendSign(SignAppendTarget &target, const QString &gloss, const QString &signid)
{
    target.appendRow(gloss);
    const int row = target.rowCount() - 1;
    target.AddNewSignToXML(gloss, signid);
    return { target.signCount(), row };
}

void lock(SignAppendTarget &target, int sign, std::initializer_list<QString> tiers)
{
    for (const QString &tier : tiers)
        target.UpdateXML(sign, tier, kEditable, QStringLiteral("false"));
}

QString textOf(const MyXMLElement *element)
{
    if (!element)
        return QString();
    const auto text = element->GetTextSection();
    return text ? text->GetText() : QString();
}

QString attributeOf(const MyXMLElement &element, const QString &name)
{
    const auto attribute = element.GetAttribute(name);
    return attribute ? attribute->GetValue() : QString();
}

// body, shoulders and head joined by single blanks.
QString limbsOf(const MyXMLElement *limbs)
{
    if (!limbs)
        return QString();
    const auto part = [limbs](const char *name) { return textOf(limbs->GetElement(QLatin1String(name)).get()); };
    return part("body") + QLatin1Char(' ') + part("shoulders") + QLatin1Char(' ') + part("head");
}
} // namespace

void SignAppending::appendLexiconSign(SignAppendTarget &target, const LexiconRow &row)
{
    const Appended at = appendSign(target, row.gloss, row.signID);
    // The notation as the lexicon holds it: a round trip through HamNoSys
    // characters would drop token names the symbol table does not know.
    target.storeTier(at.sign, kHamNoSys, row.tokens);
    target.setCell(at.row, HamNoSysColumn, HamNoSysTokens::Tokens2Ham(row.tokens));
    target.UpdateXML(at.sign, kMouth, row.mouthing);
    target.setCell(at.row, MouthColumn, row.mouthing);
    target.UpdateXML(at.sign, kSrc, kEditable, LexiconGateway::BooleanString(row.allowSRC));
    target.UpdateXML(at.sign, kGol, kEditable, LexiconGateway::BooleanString(row.allowGOL));
    target.UpdateXML(at.sign, kLoc, kEditable, LexiconGateway::BooleanString(row.allowLOC));
    target.refreshDocumentRow();
}

void SignAppending::appendFormSign(SignAppendTarget &target, const QString &hamnosys)
{
    const Appended at = appendSign(target, QStringLiteral("$PROD"), QString());
    target.setCell(at.row, HamNoSysColumn, hamnosys);
    lock(target, at.sign, { kSrc, kGol, kLoc, kHand });
    target.UpdateXML(at.sign, kHamNoSys, hamnosys);
    target.refreshDocumentRow();
}

void SignAppending::appendAlphaSign(SignAppendTarget &target, const QString &word)
{
    const QString hamnosys = HamNoSysTokens::Tokens2Ham(FingerSpelling::ComputeAlpha(word));
    const Appended at = appendSign(target, QStringLiteral("$ALPHA:") + word, QString());
    target.setCell(at.row, HamNoSysColumn, hamnosys);
    // The location stays free: a spelled word may be placed anywhere.
    lock(target, at.sign, { kSrc, kGol, kHand });
    target.UpdateXML(at.sign, kHamNoSys, hamnosys);
    target.refreshDocumentRow();
}

void SignAppending::appendNumberSign(SignAppendTarget &target, const QString &text, int number, const QString &measure)
{
    const QString hamnosys = HamNoSysTokens::Tokens2Ham(NewNumbers::ComputeNumberIncorporationHNS(number, measure));
    const QString mouth = NewNumbers::GetMouth();
    const Appended at = appendSign(target, NumberSign::gloss(text, measure), QString());
    target.setCell(at.row, MouthColumn, mouth);
    target.setCell(at.row, HamNoSysColumn, hamnosys);
    target.UpdateXML(at.sign, kMouth, mouth);
    lock(target, at.sign, { kSrc, kGol, kHand });
    target.UpdateXML(at.sign, kHamNoSys, hamnosys);
    target.refreshDocumentRow();
}

void SignAppending::appendMarkSign(SignAppendTarget &target, const MyXMLElement &sign)
{
    const Appended at
        = appendSign(target, attributeOf(sign, QStringLiteral("gloss")), attributeOf(sign, QStringLiteral("signID")));
    // Each tier: its value, its cell, then its lock where the mark has one.
    // The values are stored as the mark holds them.
    struct Tier
    {
        const QString &name;
        int column;
        bool tokens; // a token string, shown as HamNoSys characters
    };
    const Tier tiers[] = { { kHamNoSys, HamNoSysColumn, true }, { kMouth, MouthColumn, false },
        { kSrc, SRCColumn, false }, { kGol, GOLColumn, false }, { kLoc, LOCColumn, true }, { kHand, HandColumn, true },
        { kLimbs, LimbsColumn, false }, { kFace, FaceColumn, false } };
    for (const Tier &tier : tiers) {
        const auto element = sign.GetElement(tier.name);
        if (tier.column == LimbsColumn) {
            const QString limbs = limbsOf(element.get());
            target.UpdateXML(at.sign, tier.name, limbs);
            target.setCell(at.row, tier.column, limbs);
            continue;
        }
        const QString value = textOf(element.get());
        target.storeTier(at.sign, tier.name, value);
        target.setCell(at.row, tier.column, tier.tokens ? HamNoSysTokens::Tokens2Ham(value) : value);
        if (element && element->GetAttribute(kEditable)
            && (tier.column == SRCColumn || tier.column == GOLColumn || tier.column == LOCColumn
                || tier.column == HandColumn))
            target.UpdateXML(at.sign, tier.name, kEditable, attributeOf(*element, kEditable));
    }
    target.refreshDocumentRow();
}

void SignAppending::appendIntonationMark(SignAppendTarget &target, const MyXMLElement &mark)
{
    const int count = mark.ElementCount();
    for (int j = 1; j <= count; ++j)
        appendMarkSign(target, *mark.GetElement(j));
}

void SignAppending::setBorders(SignAppendTarget &target, int firstRow)
{
    for (int row = firstRow; row < target.rowCount(); ++row)
        target.setRowBorders(row);
}
