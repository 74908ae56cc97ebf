/*
 * Turns the palette's map file into scaled button geometry. The first line fixes the scale, which
 * then applies to every button line; unusable numbers become 0 and lines without a valid page are
 * skipped.
 */
#include "choosers/PaletteMap.h"

#include "notation/HamNoSysTokens.h"

#include <algorithm>
#include <cmath>

namespace {
// Far beyond any screen; keeps absurd offsets from overflowing.
constexpr double Limit = 1.0e6;

int rounded(double value)
{
    return static_cast<int>(std::lround(std::clamp(value, -Limit, Limit)));
}

QString field(const QStringList &fields, int index)
{
    // A short line thus reads as having empty fields, which count as 0 for numbers.
    return index < fields.size() ? fields.at(index) : QString();
}
} // namespace

double PaletteMap::Number(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString PaletteMap::Caption(const QString &tokens)
{
    return HamNoSysTokens::Tokens2Ham(tokens, QString(), QStringLiteral(","), QString());
}

PaletteMap PaletteMap::fromLines(const QStringList &lines)
{
    PaletteMap map;
    if (lines.isEmpty())
        return map;

    const double s = Number(lines.first());
    // A refused scale leaves the window at its default size, but the buttons are still read at
    // scale 1. Scale 1.5 gives a window of 446 x 414.
    if (s < 0.5 || s > 4.0) {
        map.m_size = 1.0;
    } else {
        map.m_size = s;
        map.m_windowHeight = rounded(LayoutHeight * s);
        map.m_windowWidth = rounded(LayoutWidth * s);
    }

    const double scale = map.m_size;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char('\t'));
        // A page is a whole number; a fraction is cut off.
        const double page = std::trunc(Number(field(fields, 0)));
        // Checked before the cast to int, which a huge number would overflow.
        if (page < 1 || page > PageCount)
            continue;
        Button button;
        button.page = static_cast<int>(page);
        // Just the offset is scaled, not the first place: offset 25 at scale 2 gives 10 + 50 = 60.
        button.left = FirstLeft + rounded(scale * Number(field(fields, 1)));
        button.top = FirstTop + rounded(scale * Number(field(fields, 2)));
        button.width = rounded(scale * ButtonSize);
        button.height = rounded(scale * ButtonSize);
        button.textSize = rounded(scale * TextSize);
        button.tokens = field(fields, 3);
        map.m_buttons.append(button);
    }
    return map;
}
