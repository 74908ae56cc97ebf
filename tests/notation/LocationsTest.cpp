/*
 * Checks the two-way mapping between location tokens and codes such as "14:hamstomach". The first
 * digit is the distance, from 1 for hamclose to 3 for hamarmextended; the second is the column,
 * from 1 to 5.
 */
#include "notation/Locations.h"

#include <gtest/gtest.h>

using namespace Locations;

TEST(Locations, CodesBecomeLocationTokens)
{
    // Columns 1 and 2 put hamlrbeside or hamlrat before the place, 4 and 5 put hamlrat or
    // hamlrbeside after it, and 3 puts hamneutralspace before it. So "14:hamstomach" gives
    // hamstomach,hamlrat,hamclose.
    const struct
    {
        const char *code;
        const char *tokens;
    } cases[] = {
        { "23:hamchest", "hamneutralspace,hamchest,hamneutralspace" },
        { "11:hamhead", "hamlrbeside,hamhead,hamclose" },
        { "35:hamshoulders", "hamshoulders,hamlrbeside,hamarmextended" },
        { "22:hamchin", "hamlrat,hamchin,hamneutralspace" },
        { "14:hamstomach", "hamstomach,hamlrat,hamclose" },
        { "", "" },
        { ":", "" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(convertLOC2Token(QString::fromUtf8(c.code)), QString::fromUtf8(c.tokens)) << c.code;
}

TEST(Locations, LocationTokensBecomeCodes)
{
    // This direction is more lenient: a missing distance or hamtouch counts as 2, a missing column
    // token as 3, and an empty place as hamchest. Letter case is ignored.
    const struct
    {
        const char *tokens;
        const char *code;
    } cases[] = {
        { "", "" },
        { "hamneutralspace,hamchin,hamclose", "13:hamchin" },
        { "hamneutralspace,hamchest,hamneutralspace", "23:hamchest" },
        // Neutral distance stored without its token.
        { "hamlrat,hamchest", "22:hamchest" },
        { "hamshoulders,hamlrbeside", "25:hamshoulders" },
        // A location taken from a notation: lateral token after the place, contact third.
        { "hamchest,hamlrat,hamtouch", "24:hamchest" },
        { "HAMLRBESIDE,hamhead,HAMCLOSE", "11:hamhead" },
        // The centre column as the utterance editor stores it: place, then an optional distance.
        { "hamhead,hamclose", "13:hamhead" },
        { "hamstomach,hamarmextended", "33:hamstomach" },
        { "hamhead", "23:hamhead" },
        { ",hamclose", "13:hamchest" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(convertToken2LOC(QString::fromUtf8(c.tokens)), QString::fromUtf8(c.code)) << c.tokens;
}

TEST(Locations, EveryChooserCodeSurvivesTheRoundTrip)
{
    // Five places, three distances and five columns make 75 codes.
    for (const char *place : { "hamchest", "hamhead", "hamshoulders", "hamstomach", "hamneck" }) {
        for (int distance = 1; distance <= 3; ++distance) {
            for (int lateral = 1; lateral <= 5; ++lateral) {
                const QString code
                    = QString::number(distance) + QString::number(lateral) + QLatin1Char(':') + QLatin1String(place);
                EXPECT_EQ(convertToken2LOC(convertLOC2Token(code)), code);
            }
        }
    }
}
