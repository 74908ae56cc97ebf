/*
 * Runs the functions that take a comma-separated token string apart, or replace a part of it,
 * against tables of inputs and expected strings. The parts depend on each other: the posture ends
 * at the first movement, the location is looked for inside the posture, and the Substitute
 * functions exchange one of these parts and keep the rest. Tokens are recognised in any letter
 * case and come out as they were written. No test here loads a symbol table or shares state with
 * another.
 */
#include "notation/HamNoSysTokens.h"

#include <gtest/gtest.h>

using namespace HamNoSysTokens;

namespace {

// Both strings are read as UTF-8 by expectEach.
struct Case
{
    const char *input;
    const char *expected;
};

// Accepts only functions from one string to one string; the Substitute tests need two arguments
// and so have their own tables and loops. Every case fails at the same source line, so the input
// is added to the message to tell them apart.
void expectEach(QString (*function)(const QString &), std::initializer_list<Case> cases)
{
    for (const Case &c : cases)
        EXPECT_EQ(function(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << "input: " << c.input;
}

// A two-handed sign whose hands touch each other before they move to the chest.
const char kConstellation[] = "hamparbegin,hamflathand,hamextfingeru,hamplus,hamfist,hamextfingerd,hamparend,"
                              "hamparbegin,hamfingertip,hamplus,hampalm,hamparend,hamtouch,hamchest,hammoveo";

} // namespace

// The two clean-up passes run once each, in a fixed order. From
// "hamseqbegin,hamparbegin,hamparbegin" at the end, the first pass drops both brackets and the
// second drops the sequence opener. From "hamparbegin,hamseqbegin" the first pass finds no bracket
// at the very end, the second removes hamseqbegin, and the bracket it uncovers stays. A
// replacement token ends the posture just as a movement does.
TEST(TokenAnalysis, PostureIsEverythingBeforeTheFirstMovement)
{
    expectEach(ExtractPosture,
        {
            { "", "" },
            { "hammoveo,hamsmallmod", "" },
            { "hamfist,hamextfingeru,hampalmd,hamchest", "hamfist,hamextfingeru,hampalmd,hamchest" },
            { "hamfist,hamextfingeru,hampalmd,hamchest,hamcircleo,hamreplace,hamflathand",
                "hamfist,hamextfingeru,hampalmd,hamchest" },
            { "hamfist,hampalmd,hamreplace,hampalmu", "hamfist,hampalmd" },
            // Openers left at the end go: brackets first, then sequence openers.
            { "hamfist,hamchest,hamseqbegin,hamparbegin,hamparbegin,hammoveo", "hamfist,hamchest" },
            { "hamfist,hamchest,hamparbegin,hamseqbegin,hammoveo", "hamfist,hamchest,hamparbegin" },
            { "HAMFIST,HAMCHEST,HAMMOVEO", "HAMFIST,HAMCHEST" },
        });
}

// Tokens before the base shape, such as hamsymmlr or an opening bracket, are skipped. The result
// then grows until a token that cannot belong to the handshape, so hamplus ends it and the second
// hand of a bracketed pair is left out. Named fingers after the base shape, such as
// hammiddlefinger, count as part of it.
TEST(TokenAnalysis, HandshapeIsTheFirstBaseShapeWithItsModifiers)
{
    expectEach(ExtractHandshape,
        {
            { "", "" },
            { "hamextfingeru,hampalmd,hamchest", "" },
            { "hamfist", "hamfist" },
            { "hamsymmlr,hamfinger2,hamthumbacrossmod,hamextfingeru,hampalmd", "hamfinger2,hamthumbacrossmod" },
            { "hamparbegin,hamfinger23spread,hamthumbacrossmod,hamfingerhookmod,hamplus,hamfist,hamparend",
                "hamfinger23spread,hamthumbacrossmod,hamfingerhookmod" },
            { "hampinch12open,hammiddlefinger,hamfingerhookmod,hamextfingeru",
                "hampinch12open,hammiddlefinger,hamfingerhookmod" },
            { "HamCeeAll,HamThumbOutMod,hampalmd", "HamCeeAll,HamThumbOutMod" },
        });
}

// The location takes in its surroundings as well as the body part: side markers before it, and
// closeness or arm extension after it. Brackets alone do not decide the matter. A pair of body
// places is a location, while a pair of hand parts followed by hamtouch is a constellation and is
// passed over.
TEST(TokenAnalysis, LocationIsThePlacePartOfThePosture)
{
    expectEach(ExtractLocation,
        {
            { "", "" },
            { "hamfist,hamextfingeru,hampalmd,hammoveo", "" },
            { "hamfist,hamextfingeru,hampalmd,hamchest,hamclose,hammoveo,hamsmallmod", "hamchest,hamclose" },
            { "hamflathand,hamextfingeru,hampalmd,hamshoulders,hamlrat,hammoveo", "hamshoulders,hamlrat" },
            { "hamfinger2,hamthumbacrossmod,hamextfingeru,hampalmd,hamlrbeside,hamhead,hamarmextended",
                "hamlrbeside,hamhead,hamarmextended" },
            { "hamsymmlr,hamflathand,hamextfingeru,hampalmd,hamparbegin,hamchest,hamplus,hamstomach,hamparend,"
              "hammoveo",
                "hamparbegin,hamchest,hamplus,hamstomach,hamparend" },
            // A hand constellation is no location; the place after it is.
            { kConstellation, "hamchest" },
            // Finger parts of a handshape are handshape, not location.
            { "hamfinger2,hamthumb,hamfingertip,hamextfingeru,hampalmd,hamnose", "hamnose" },
        });
}

// There are two forms with different ends. A bracketed pair of hand parts stops after its contact,
// leaving hamchest to ExtractLocation. Without a bracket, the contact takes the place after it, so
// "hamtouch,hamchin" is returned whole, whereas "hamchin,hamtouch" gives nothing because the place
// comes first.
TEST(TokenAnalysis, HandConstellationIsTheBracketedPairOrAContactWithItsPlace)
{
    expectEach(ExtractHandConstelation,
        {
            { "", "" },
            { kConstellation, "hamparbegin,hamfingertip,hamplus,hampalm,hamparend,hamtouch" },
            { "hamfist,hamextfingeru,hampalmd,hamtouch,hamchin,hammoveo", "hamtouch,hamchin" },
            { "hamfist,hamextfingeru,hampalmd,hamchin,hamtouch,hammoveo", "" },
            { "hamfist,hamextfingeru,hampalmd,hamchest,hammoveo", "" },
        });
}

// The result depends on whether an old location is found, whether the new one is empty, and
// whether the sign is mirrored with hamsymmlr. Whole-token matching matters where the old location
// is hamthumb: a plain text search would hit the start of hamthumbacrossmod earlier in the string.
// An empty sign yields "hamchest," because the separator meant for the following tokens is written
// even when none follow. With neither an old nor a new location the sign is returned unchanged.
TEST(TokenAnalysis, SubstituteLocationReplacesTheOldLocation)
{
    const struct
    {
        const char *tokens;
        const char *location;
        const char *expected;
    } cases[] = {
        { "hamfist,hamextfingeru,hampalmd,hamchest,hamclose,hammoveo", "hamforehead",
            "hamfist,hamextfingeru,hampalmd,hamforehead,hammoveo" },
        // Removing the location keeps the separators around it.
        { "hamfist,hamextfingeru,hampalmd,hamchest,hamclose,hammoveo", "", "hamfist,hamextfingeru,hampalmd,,hammoveo" },
        { "hamfist,hamextfingeru,hampalmd,hamchest", "", "hamfist,hamextfingeru,hampalmd," },
        // The old location is found as whole tokens only.
        { "hamfinger2,hamthumbacrossmod,hamextfingeru,hampalmd,hamthumb,hammoveo", "hamchest",
            "hamfinger2,hamthumbacrossmod,hamextfingeru,hampalmd,hamchest,hammoveo" },
        { "HAMFIST,HAMCHEST,HAMMOVEO", "hamstomach", "HAMFIST,hamstomach,HAMMOVEO" },
        // Without a location, the new one follows the posture.
        { "hamfist,hamextfingeru,hampalmd,hammoveo", "hamchest,hamclose",
            "hamfist,hamextfingeru,hampalmd,hamchest,hamclose,hammoveo" },
        { "hamfist,hamextfingeru,hampalmd", "hamchest", "hamfist,hamextfingeru,hampalmd,hamchest" },
        { "hammoveo,hamsmallmod", "hamchest", "hamchest,hammoveo,hamsmallmod" },
        { "", "hamchest", "hamchest," },
        { "hamfist,hammoveo", "", "hamfist,hammoveo" },
        // Both hands of a mirrored sign go to the new place.
        { "hamsymmlr,hamflathand,hamextfingeru,hampalmd,hammoveo", "hamchest",
            "hamsymmlr,hamflathand,hamextfingeru,hampalmd,hamparbegin,hamchest,hamplus,hamchest,hamparend,hammoveo" },
        { "hamsymmlr,hamflathand,hamextfingeru,hampalmd,hamshoulders,hammoveo", "hamchest",
            "hamsymmlr,hamflathand,hamextfingeru,hampalmd,hamparbegin,hamchest,hamplus,hamchest,hamparend,hammoveo" },
        // ... unless they touch each other: then the location comes once.
        { "hamsymmlr,hamparbegin,hamflathand,hamplus,hamflathand,hamparend,hamparbegin,hamfingertip,hamplus,"
          "hamfingertip,hamparend,hamtouch,hammoveo",
            "hamchest",
            "hamsymmlr,hamparbegin,hamflathand,hamplus,hamflathand,hamparend,hamparbegin,hamfingertip,hamplus,"
            "hamfingertip,hamparend,hamtouch,hamchest,hammoveo" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(SubstituteLocation(QString::fromUtf8(c.tokens), QString::fromUtf8(c.location)),
            QString::fromUtf8(c.expected))
            << c.tokens << " / " << c.location;
}

// Going there and back must restore the exact string, so no separator may be gained or lost. The
// sign has no hamsymmlr, which would double the location inside brackets and make the extracted
// text differ from what was put in.
TEST(TokenAnalysis, SubstituteLocationRoundTripsThroughExtractLocation)
{
    const QString sign = QStringLiteral("hamflathand,hamthumbacrossmod,hamextfingeru,hampalmd,hamchin,hamclose,"
                                        "hammoved,hamsmallmod");
    const QString moved = SubstituteLocation(sign, QStringLiteral("hamlrat,hamshoulders"));
    EXPECT_EQ(ExtractLocation(moved), QStringLiteral("hamlrat,hamshoulders"));
    EXPECT_EQ(SubstituteLocation(moved, QStringLiteral("hamchin,hamclose")), sign);
}

// The whole posture goes, its location included, so hamchest does not survive in the first case. A
// separator is added only before a remaining movement, except that an empty sign still gives
// "hamflathand,". An empty posture put before hammoveo adds no leading comma.
TEST(TokenAnalysis, SubstituteClassifierReplacesTheInitialPosture)
{
    const struct
    {
        const char *tokens;
        const char *posture;
        const char *expected;
    } cases[] = {
        { "hamfist,hamextfingeru,hampalmd,hamchest,hammoveo,hamsmallmod", "hamflathand,hamextfingerl,hampalml",
            "hamflathand,hamextfingerl,hampalml,hammoveo,hamsmallmod" },
        { "hamfist,hamchest", "hamflathand", "hamflathand" },
        { "HAMFIST,HAMMOVEO", "hamflathand", "hamflathand,HAMMOVEO" },
        { "hammoveo", "hamflathand", "hamflathand,hammoveo" },
        { "hammoveo", "", "hammoveo" },
        { "", "hamflathand", "hamflathand," },
        { "", "", "" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(
            SubstituteCL(QString::fromUtf8(c.tokens), QString::fromUtf8(c.posture)), QString::fromUtf8(c.expected))
            << c.tokens << " / " << c.posture;
}
