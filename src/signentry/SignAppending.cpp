/*
 * Adds one sign to the end of an utterance, keeping its XML and the sign table in step. Each
 * append function first calls appendSign, which creates the table row and the XML sign and returns
 * the position of both. The tiers are then written twice: to the XML under the sign's number and
 * to the table under its row. Refreshing the document row comes last, when the values and locks
 * are in place.
 */
#include "signentry/SignAppending.h"

#include "lexicon/LexiconGateway.h"
#include "notation/FingerSpelling.h"
#include "notation/HamNoSysTokens.h"
#include "notation/NewNumbers.h"
#include "signentry/NumberSign.h"
#include "utterance/SignAppendTarget.h"
#include "utterance/SignElement.h"
#include "utterance/SignTier.h"
#include "xml/MyXMLElement.h"

#include <initializer_list>

namespace {
// The sign table's column of a tier: its position (Gloss is column 0).
constexpr int column(SignTier tier)
{
    // The enumerators double as column indexes, so reordering SignTier would move values to other
    // columns.
    return static_cast<int>(tier);
}

QString name(SignTier tier)
{
    return SignTiers::name(tier);
}

const QString kEditable = QStringLiteral("editable");

// Where a new sign went: its position in the utterance and its table row.
struct Appended
{
    int sign;
    int row;
};

// The two positions count differently: rows start at 0, signs at 1. Both are read only after their
// addition, so in an utterance of two signs the new one gets row 2 and sign 3. Mixing them up
// would write to a neighbouring sign.
Appended appendSign(SignAppendTarget &target, const QString &gloss, const QString &signid)
{
    target.appendRow(gloss);
    const int row = target.rowCount() - 1;
    target.AddNewSignToXML(gloss, signid);
    return { target.signCount(), row };
}

// Sets the editable attribute to "false" on the listed tiers. A tier left out gets no attribute
// from here.
void lock(SignAppendTarget &target, int sign, std::initializer_list<SignTier> tiers)
{
    for (const SignTier tier : tiers)
        target.UpdateXML(sign, name(tier), kEditable, QStringLiteral("false"));
}
} // namespace

void SignAppending::appendLexiconSign(SignAppendTarget &target, const LexiconRow &row)
{
    const Appended at = appendSign(target, row.gloss, row.signID);
    // The notation as the lexicon holds it: a round trip through HamNoSys
    // characters would drop token names the symbol table does not know.
    target.storeTier(at.sign, name(SignTier::HamNoSys), row.tokens);
    // The XML keeps token names while the table cell shows HamNoSys characters, hence the
    // conversion for the cell alone.
    target.setCell(at.row, column(SignTier::HamNoSys), HamNoSysTokens::Tokens2Ham(row.tokens));
    target.UpdateXML(at.sign, name(SignTier::Mouth), row.mouthing);
    target.setCell(at.row, column(SignTier::Mouth), row.mouthing);
    // Unlike lock(), these three lines write the attribute for either value of the flag, so an
    // allowed tier is marked explicitly too.
    target.UpdateXML(at.sign, name(SignTier::Src), kEditable, LexiconGateway::BooleanString(row.allowSRC));
    target.UpdateXML(at.sign, name(SignTier::Gol), kEditable, LexiconGateway::BooleanString(row.allowGOL));
    target.UpdateXML(at.sign, name(SignTier::Loc), kEditable, LexiconGateway::BooleanString(row.allowLOC));
    target.refreshDocumentRow();
}

// The sign has no lexicon entry behind it, so its signid is empty. The string is already in
// HamNoSys characters and goes into the cell unconverted.
void SignAppending::appendFormSign(SignAppendTarget &target, const QString &hamnosys)
{
    const Appended at = appendSign(target, QStringLiteral("$PROD"), QString());
    target.setCell(at.row, column(SignTier::HamNoSys), hamnosys);
    lock(target, at.sign, { SignTier::Src, SignTier::Gol, SignTier::Loc, SignTier::Hand });
    target.UpdateXML(at.sign, name(SignTier::HamNoSys), hamnosys);
    target.refreshDocumentRow();
}

void SignAppending::appendAlphaSign(SignAppendTarget &target, const QString &word)
{
    // The spelling is worked out as tokens and turned into characters once; the cell and UpdateXML
    // then receive the same string.
    const QString hamnosys = HamNoSysTokens::Tokens2Ham(FingerSpelling::ComputeAlpha(word));
    const Appended at = appendSign(target, QStringLiteral("$ALPHA:") + word, QString());
    target.setCell(at.row, column(SignTier::HamNoSys), hamnosys);
    // The location stays free: a spelled word may be placed anywhere.
    lock(target, at.sign, { SignTier::Src, SignTier::Gol, SignTier::Hand });
    target.UpdateXML(at.sign, name(SignTier::HamNoSys), hamnosys);
    target.refreshDocumentRow();
}

// The gloss keeps the number as typed, while the notation is computed from the parsed number, so
// the caller must pass a text and a number that belong together.
void SignAppending::appendNumberSign(SignAppendTarget &target, const QString &text, int number, const QString &measure)
{
    const QString hamnosys = HamNoSysTokens::Tokens2Ham(NewNumbers::ComputeNumberIncorporationHNS(number, measure));
    // GetMouth takes no arguments, so it has to stay behind the computation for this number and
    // measure.
    const QString mouth = NewNumbers::GetMouth();
    const Appended at = appendSign(target, NumberSign::gloss(text, measure), QString());
    target.setCell(at.row, column(SignTier::Mouth), mouth);
    target.setCell(at.row, column(SignTier::HamNoSys), hamnosys);
    target.UpdateXML(at.sign, name(SignTier::Mouth), mouth);
    lock(target, at.sign, { SignTier::Src, SignTier::Gol, SignTier::Hand });
    target.UpdateXML(at.sign, name(SignTier::HamNoSys), hamnosys);
    target.refreshDocumentRow();
}

void SignAppending::appendMarkSign(SignAppendTarget &target, const MyXMLElement &sign)
{
    const Appended at = appendSign(target, SignElement::gloss(sign), SignElement::signID(sign));
    // Each tier in the table's order: its value, stored as the mark holds it,
    // its cell, then its lock where the mark has one.
    for (const SignTier tier : { SignTier::HamNoSys, SignTier::Mouth, SignTier::Src, SignTier::Gol, SignTier::Loc,
             SignTier::Hand, SignTier::Limbs, SignTier::FacialExpression }) {
        // Limbs is one combined value, so it goes through UpdateXML instead of storeTier and skips
        // the lock handling below.
        if (tier == SignTier::Limbs) {
            // The utterance's writer parts the value into body, shoulders and head again.
            const QString limbs = SignElement::limbsValue(sign);
            target.UpdateXML(at.sign, name(tier), limbs);
            target.setCell(at.row, column(tier), limbs);
            continue;
        }
        const QString value = SignElement::tierValue(sign, tier);
        target.storeTier(at.sign, name(tier), value);
        // These three tiers hold token names and need converting for display; the others are shown
        // as they are stored.
        const bool tokens = tier == SignTier::HamNoSys || tier == SignTier::Loc || tier == SignTier::Hand;
        target.setCell(at.row, column(tier), tokens ? HamNoSysTokens::Tokens2Ham(value) : value);
        const bool lockable
            = tier == SignTier::Src || tier == SignTier::Gol || tier == SignTier::Loc || tier == SignTier::Hand;
        const MyXMLElementRef element = SignElement::tier(sign, tier);
        // The attribute is copied with whatever value the mark gives it. A tier that is absent, or
        // has no such attribute, adds none to the new sign.
        if (lockable && element && element->GetAttribute(kEditable))
            target.UpdateXML(at.sign, name(tier), kEditable, SignElement::attribute(element.get(), kEditable));
    }
    target.refreshDocumentRow();
}

void SignAppending::setBorders(SignAppendTarget &target, int firstRow)
{
    // With the row count from before the appending as firstRow, just the new rows are covered; if
    // nothing was added, the loop does not run.
    for (int row = firstRow; row < target.rowCount(); ++row)
        target.setRowBorders(row);
}
