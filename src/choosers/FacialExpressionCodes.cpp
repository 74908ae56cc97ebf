/*
 * Holds the four menu tables from which the facial expression chooser fills its code fields.
 * FacialExpressionChooser hands each list to the menu button of the matching field, and the order
 * here is the order of the list it receives. Because ChooserText::ItemCode takes the first two
 * characters of an item, the separators may vary freely, but a new item has to begin with a code
 * of exactly two characters.
 */
#include "choosers/FacialExpressionCodes.h"

const QStringList &FacialExpressionCodes::Gaze()
{
    // Separators as they were entered: HD and HI have a blank after the tab,
    // HC one before it, and the last four a blank alone. The apostrophe is
    // U+2019.
    static const QStringList items {
        QStringLiteral("AD\ttowards addressee (static)"),
        QStringLiteral("FR\tfar (static)"),
        QStringLiteral("HD\t towards the signer\u2019s own hands (handconstellation) (static)"),
        QStringLiteral("HI\t towards the signer\u2019s own dominant hand (static)"),
        QStringLiteral("HC \ttowards the signer\u2019s own non-dominant hand (static)"),
        QStringLiteral("UP\tup(static)"),
        QStringLiteral("DN\tdown(static)"),
        QStringLiteral("LE\tleft(static)"),
        QStringLiteral("RI\tright(static)"),
        QStringLiteral("NO\tno target, unfocussed(static)"),
        QStringLiteral("RO\trolling eyes (dynamic)"),
        QStringLiteral("LU left up (static)"),
        QStringLiteral("RU right up (static)"),
        QStringLiteral("LD left down (static)"),
        QStringLiteral("RD right down (static)"),
    };
    // The list is built at the first call and lives until the program ends, so callers may keep
    // the reference.
    return items;
}

// Raised brows have a code for both, RB, and one for each side, RR and RL; furrowed brows have the
// single code FU.
const QStringList &FacialExpressionCodes::Brows()
{
    static const QStringList items {
        QStringLiteral("RB\tboth eyebrows raised (static)"),
        QStringLiteral("RR\tright eyebrow raised (static)"),
        QStringLiteral("RL\tleft eyebrow raised (static)"),
        QStringLiteral("FU\teye brows furrowed (static)"),
    };
    return items;
}

// Apart from BB, the blink, a code joins a state (W, S, C or T) to a side (B for both, R or L): SR
// is the narrowed right eyelid.
const QStringList &FacialExpressionCodes::Lids()
{
    static const QStringList items {
        QStringLiteral("WB\twide open eyelids (static)"),
        QStringLiteral("WR\twide open right eyelid (static)"),
        QStringLiteral("WL\twide open left eyelid (static)"),
        QStringLiteral("SB\tnarrowed, almost closed eyelids (slits) (static)"),
        QStringLiteral("SR\tnarrowed, almost closed right eyelid (static)"),
        QStringLiteral("SL\tnarrowed, almost closed left eyelid (static)"),
        QStringLiteral("CB\tclosed eyelids (static)"),
        QStringLiteral("CR\tclosed right eyelid (static)"),
        QStringLiteral("CL\tclosed left eyelid (static)"),
        QStringLiteral("TB\ttightly shut eyelids (static)"),
        QStringLiteral("TR\ttightly shut right eyelid (static)"),
        QStringLiteral("TL\ttightly shut left eyelid (static)"),
        QStringLiteral("BB\teye blink (at the very end of a sign) (dynamic)"),
    };
    return items;
}

// A code may occur in another table too, because each menu writes only to its own field and the
// value keeps the fields apart by place.
const QStringList &FacialExpressionCodes::Nose()
{
    static const QStringList items {
        QStringLiteral("WR\twrinkled nose (static)"),
        QStringLiteral("TW\ttwitching nose (dynamic)"),
        QStringLiteral("WI\twidened nostrils (static)"),
    };
    return items;
}
