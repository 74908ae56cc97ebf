/*
 * Holds the three fixed menu tables of the limbs chooser. Each function builds its list on the
 * first call and afterwards hands out the same one by reference, so callers share it and nothing
 * is copied.
 */
#include "choosers/LimbsCodes.h"

const QStringList &LimbsCodes::Body()
{
    // Being static, the list outlives the call, which is what makes returning a reference to it
    // valid.
    static const QStringList items {
        QStringLiteral("RL rotated left (static)"),
        QStringLiteral("RR rotated right (static)"),
        QStringLiteral("TL tilted left (static)"),
        QStringLiteral("TR tilted right (static)"),
        QStringLiteral("TF tilted forwards (leaning forwards) (static)"),
        QStringLiteral("TB tilted backwards (leaning back) (static)"),
        QStringLiteral("SI sigh (deep in- and exhalation visibly moving chest) (dynamic)"),
        QStringLiteral("HE heave (chest moved upwards) (static)"),
        QStringLiteral("ST straight (back upright) (static)"),
        QStringLiteral("RD round (back rounded) (static)"),
    };
    return items;
}

// The codes are regular: U is raised, H hunched and S shrugging, followed by L, R or B for left,
// right or both, so HB is both shoulders hunched.
const QStringList &LimbsCodes::Shoulders()
{
    static const QStringList items {
        QStringLiteral("UL left shoulder raised (static)"),
        QStringLiteral("UR right shoulder raised (static)"),
        QStringLiteral("UB both shoulders raised (static)"),
        QStringLiteral("HL left shoulder hunched forward (static)"),
        QStringLiteral("HR right shoulder hunched forward (static)"),
        QStringLiteral("HB both shoulders hunched forward (static)"),
        QStringLiteral("SL left shoulder shrugging (up & down) (dynamic)"),
        QStringLiteral("SR right shoulder shrugging (up & down) (dynamic)"),
        QStringLiteral("SB both shoulders shrugging (up & down) (dynamic)"),
    };
    return items;
}

// SR, SL, TR and TL also occur in the other tables with other meanings: SR is a shrug of the right
// shoulder there and a head turned right here. A code must therefore be looked up in the table of
// its own place.
const QStringList &LimbsCodes::Head()
{
    // The last two items are written with tabs where the others have blanks.
    static const QStringList items {
        QStringLiteral("NO nodding (up & down) (dynamic)"),
        QStringLiteral("SH shaking (left & right) (dynamic)"),
        QStringLiteral("SR turned right (static)"),
        QStringLiteral("SL turned left (static)"),
        QStringLiteral("TR tilted right (static)"),
        QStringLiteral("TL tilted left (static)"),
        QStringLiteral("NF tilted forward (static)"),
        QStringLiteral("NB tilted back (static)"),
        QStringLiteral("PF pushed forward (static)"),
        QStringLiteral("PB pushed backward (static)"),
        QStringLiteral("LI head movement linked to (dynamic) eye gaze (dynamic)"),
        QStringLiteral("NU\tone single upward head nod\t(dynamic)"),
        QStringLiteral("ND\tone single downward head nod\t(dynamic)"),
    };
    return items;
}
