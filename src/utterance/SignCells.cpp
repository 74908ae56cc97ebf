/*
 * Turns one sign element into the texts of its table row. read fills the cells that come straight
 * from tiers first, then the HamNoSys, flag and action cells. That order matters, because notation
 * puts the finished LOC cell into the lexicon's notation. The lexicon is reached through the
 * callback alone and is asked at most once for a sign.
 */
#include "utterance/SignCells.h"

#include "notation/HamNoSysTokens.h"
#include "notation/NewNumbers.h"
#include "platform/Numbers.h"
#include "utterance/SignElement.h"

#include <optional>

namespace SignCells {

std::pair<int, QString> numberSign(const QString &gloss)
{
    const QStringList fields = gloss.split(QLatin1Char(':'));
    // "$NUM:12:x" splits into "$NUM", "12" and "x". The size tests keep at() inside the list, so a
    // bare "$NUM" gives 0 and an empty measure.
    const int number = fields.size() > 1 ? Numbers::toInteger(Numbers::leadingNumber(fields.at(1))) : 0;
    return { number, fields.size() > 2 ? fields.at(2) : QString() };
}

QString notation(const MyXMLElement &sign, const QString &locCell, const NotationLookup &lexicon)
{
    const auto hamnosys = SignElement::tier(sign, SignTier::HamNoSys);
    const QString stored = SignElement::text(hamnosys);
    // Tested first, so that a notation typed by hand wins over both a "$NUM" gloss and a lexicon
    // entry.
    if (SignElement::isManual(sign))
        return HamNoSysTokens::Tokens2Ham(stored);
    const QString gloss = SignElement::gloss(sign);
    // Four characters are compared, so "$num:3" comes here too; the signid of such a sign is not
    // looked up.
    if (gloss.left(4).compare(QLatin1String("$NUM"), Qt::CaseInsensitive) == 0) {
        const auto [number, measure] = numberSign(gloss);
        return HamNoSysTokens::Tokens2Ham(NewNumbers::ComputeNumberIncorporationHNS(number, measure));
    }
    const QString id = SignElement::signID(sign);
    QString lexiconNotation;
    // Calling an empty std::function throws, so the callback is tested as well; without one the
    // stored notation is used.
    if (!id.isEmpty() && lexicon)
        lexiconNotation = lexicon(id);
    if (lexiconNotation.isEmpty())
        return HamNoSysTokens::Tokens2Ham(stored);
    // The cell holds HamNoSys characters and the lexicon gives tokens, so the cell is turned back
    // into tokens first. An empty cell leaves the lexicon's own location in place.
    if (!locCell.isEmpty())
        lexiconNotation = HamNoSysTokens::SubstituteLocation(lexiconNotation, HamNoSysTokens::Ham2Tokens(locCell));
    return HamNoSysTokens::Tokens2Ham(lexiconNotation);
}

QString flagCell(bool set)
{
    // The two leading blanks are missing from TierEdits::toggledFlagCell, so a set flag can stand
    // in a cell as "  +" or "+".
    return set ? QStringLiteral("  +") : QString();
}

QString actionCell(const MyXMLElement *action)
{
    if (!action)
        return QString();
    return SignElement::isHidden(*action) ? QStringLiteral("-") : QStringLiteral("...");
}

Row read(const MyXMLElement &sign, const NotationLookup &lexicon)
{
    Row row;
    row[TierColumn::Gloss] = SignElement::gloss(sign);
    const auto tierText = [&sign](SignTier tier) -> std::optional<QString> {
        const auto element = SignElement::tier(sign, tier);
        if (!element)
            return std::nullopt;
        return SignElement::text(element);
    };
    const struct
    {
        int column;
        SignTier tier;
        bool hamNoSys;
    } tiers[] = {
        { TierColumn::Mouth, SignTier::Mouth, false },
        { TierColumn::SRC, SignTier::Src, false },
        { TierColumn::GOL, SignTier::Gol, false },
        { TierColumn::LOC, SignTier::Loc, true },
        { TierColumn::Hand, SignTier::Hand, true },
        { TierColumn::Face, SignTier::FacialExpression, false },
    };
    for (const auto &t : tiers) {
        if (const auto text = tierText(t.tier))
            row[t.column] = t.hamNoSys ? HamNoSysTokens::Tokens2Ham(*text) : *text;
    }
    // limbsValue gives two blanks even when the tier is missing, so the tier is tested first to
    // keep the cell empty.
    if (SignElement::tier(sign, SignTier::Limbs))
        row[TierColumn::Limbs] = SignElement::limbsValue(sign);

    if (!SignElement::tier(sign, SignTier::HamNoSys))
        return row;
    row[TierColumn::HamNoSys] = notation(sign, row[TierColumn::LOC], lexicon);
    row[TierColumn::Hold] = flagCell(SignElement::isHoldover(sign));
    row[TierColumn::Stop] = flagCell(SignElement::isStop(sign));
    row[TierColumn::URL] = actionCell(SignElement::action(sign, SignElement::Action::Url).get());
    row[TierColumn::Slide] = actionCell(SignElement::action(sign, SignElement::Action::Slide).get());
    return row;
}

} // namespace SignCells
