#pragma once

#include <QString>

#include <array>
#include <optional>

// The eight tier elements that every sign the editor creates holds as its
// first child elements, in this order. The numbers are their positions and
// also the sign table's columns 1 to 8.
enum class SignTier {
    Mouth = 1,
    Src,
    Gol,
    Loc,
    Hand,
    Limbs,
    FacialExpression,
    HamNoSys,
};

namespace SignTiers {
inline constexpr int Count = 8;

// The element name, in lower case as written: "mouth", "src", "gol", "loc",
// "hand", "limbs", "facialexpression", "hamnosys".
QString name(SignTier tier);
// The tiers in their order.
const std::array<SignTier, Count> &all();
// The tier at position 1 to 8 (a sign-table column); nothing for any other number.
std::optional<SignTier> fromPosition(int position);
} // namespace SignTiers
