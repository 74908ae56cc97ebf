/*
 * Ties each tier to its element name and its position; the enum and both arrays must keep the same
 * order.
 */
#include "utterance/SignTier.h"

QString SignTiers::name(SignTier tier)
{
    static const std::array<QString, Count> names { QStringLiteral("mouth"), QStringLiteral("src"),
        QStringLiteral("gol"), QStringLiteral("loc"), QStringLiteral("hand"), QStringLiteral("limbs"),
        QStringLiteral("facialexpression"), QStringLiteral("hamnosys") };
    // Tiers count from 1 and the array from 0: Hand is 5 and takes index 4, "hand".
    return names.at(static_cast<int>(tier) - 1);
}

const std::array<SignTier, SignTiers::Count> &SignTiers::all()
{
    static const std::array<SignTier, Count> tiers { SignTier::Mouth, SignTier::Src, SignTier::Gol, SignTier::Loc,
        SignTier::Hand, SignTier::Limbs, SignTier::FacialExpression, SignTier::HamNoSys };
    return tiers;
}

std::optional<SignTier> SignTiers::fromPosition(int position)
{
    // The range is tested before the cast, so column 0 (Gloss) and column 9 (Hold) give nothing.
    if (position < 1 || position > Count)
        return std::nullopt;
    return static_cast<SignTier>(position);
}
