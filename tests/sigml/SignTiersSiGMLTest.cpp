// The tier pieces of one sign: mouth, limbs, facial expression and notation.
#include "SiGMLTestSupport.h"

#include "sigml/SiGML.h"

#include <gtest/gtest.h>

using namespace SiGMLTestSupport;

namespace {

// An utterance of one sign holding the given tiers.
MyXMLElementRef oneSign(const QString &tiers)
{
    // The tiers are pasted in as markup, so special characters in them must already be escaped.
    // The sign is number 1 of its utterance, the index the tests below pass.
    return parsedElement(
        QStringLiteral("<utterance><sign gloss=\"G\">") + tiers + QStringLiteral("</sign></utterance>"));
}

// Pairs the tiers, as XML, with the complete output. An empty expected text means that no line at
// all is written.
struct TierCase
{
    const char *tiers;
    const char *expected;
};

// The tier is trimmed at both ends and loses its apostrophes, even one inside a word: " ha'Us
// maUs " becomes "haUs  maUs", with the two inner spaces kept. After trimming, a leading bracket
// makes it a gesture, and a lone bracket gives an empty tag. A blank or missing tier gives no
// line, whereas the lexicon writes a picture for a single space.
TEST(SiGMLTiers, Mouth)
{
    const TierCase cases[] = {
        { "<mouth>[L13]</mouth>", "\t\t\t<hnm_mouthgesture tag=\"L13\"/>\r" },
        { "<mouth>[T1]</mouth>", "\t\t\t<hnm_mouthgesture tag=\"T1]\"/>\r" },
        { "<mouth>[</mouth>", "\t\t\t<hnm_mouthgesture tag=\"\"/>\r" },
        { "<mouth> \t[L13]  </mouth>", "\t\t\t<hnm_mouthgesture tag=\"L13\"/>\r" },
        { "<mouth>[&lt;&amp;x]</mouth>", "\t\t\t<hnm_mouthgesture tag=\"&lt;&amp;x\"/>\r" },
        { "<mouth>'haUs</mouth>", "\t\t\t<hnm_mouthpicture picture=\"haUs\"/>\r" },
        { "<mouth>a&amp;b</mouth>", "\t\t\t<hnm_mouthpicture picture=\"a&amp;b\"/>\r" },
        { "<mouth> ha'Us  maUs </mouth>", "\t\t\t<hnm_mouthpicture picture=\"haUs  maUs\"/>\r" },
        { "<mouth>   </mouth>", "" },
        { "<mouth></mouth>", "" },
        { "<hamnosys>hamfist</hamnosys>", "" },
    };
    for (const TierCase &c : cases)
        EXPECT_EQ(SiGML::ExtractSiGMLforMouth(*oneSign(QString::fromUtf8(c.tiers)), 1), QString::fromUtf8(c.expected))
            << c.tiers;
}

// The output order is fixed as body, head, shoulder, however the tier orders them. Text standing
// directly in the limbs element is ignored. An empty child gives no line, but the values are not
// trimmed, so a shoulder holding one space is still written.
TEST(SiGMLTiers, LimbsAreWrittenBodyHeadShoulder)
{
    const TierCase cases[] = {
        { "<limbs><body>RL</body><shoulders>UL</shoulders><head>NO</head></limbs>",
            "\t\t\t<hnm_body tag=\"RL\"/>\r\t\t\t<hnm_head tag=\"NO\"/>\r\t\t\t<hnm_shoulder tag=\"UL\"/>\r" },
        { "<limbs>RL UL NO</limbs>", "" },
        { "<limbs><body></body><shoulders> </shoulders><head>a\"b</head></limbs>",
            "\t\t\t<hnm_head tag=\"a&quot;b\"/>\r\t\t\t<hnm_shoulder tag=\" \"/>\r" },
        { "<mouth>x</mouth>", "" },
    };
    for (const TierCase &c : cases)
        EXPECT_EQ(SiGML::ExtractSiGMLforLimbs(*oneSign(QString::fromUtf8(c.tiers)), 1), QString::fromUtf8(c.expected))
            << c.tiers;
}

// The tier is split at single spaces, and a field's position picks its element: eye gaze,
// eyebrows, eyelids, nose. Empty fields hold their place without giving a line. So "AD  WB" splits
// into AD, nothing and WB, which gives eye gaze and eyelids, and the leading space of " RB" moves
// RB to the eyebrows. Trimming the tier or merging its spaces would shift the fields. A fifth
// field is dropped.
TEST(SiGMLTiers, FacialExpressionFieldsKeepTheirPlace)
{
    const TierCase cases[] = {
        { "<facialexpression>AD RB WB WR</facialexpression>",
            "\t\t\t<hnm_eyegaze tag=\"AD\"/>\r\t\t\t<hnm_eyebrows tag=\"RB\"/>\r"
            "\t\t\t<hnm_eyelids tag=\"WB\"/>\r\t\t\t<hnm_nose tag=\"WR\"/>\r" },
        { "<facialexpression> RB</facialexpression>", "\t\t\t<hnm_eyebrows tag=\"RB\"/>\r" },
        { "<facialexpression>AD  WB</facialexpression>",
            "\t\t\t<hnm_eyegaze tag=\"AD\"/>\r\t\t\t<hnm_eyelids tag=\"WB\"/>\r" },
        { "<facialexpression>AD RB WB WR XX</facialexpression>",
            "\t\t\t<hnm_eyegaze tag=\"AD\"/>\r\t\t\t<hnm_eyebrows tag=\"RB\"/>\r"
            "\t\t\t<hnm_eyelids tag=\"WB\"/>\r\t\t\t<hnm_nose tag=\"WR\"/>\r" },
        { "<facialexpression>A&quot;D</facialexpression>", "\t\t\t<hnm_eyegaze tag=\"A&quot;D\"/>\r" },
        { "<facialexpression></facialexpression>", "" },
        { "", "" },
    };
    for (const TierCase &c : cases)
        EXPECT_EQ(SiGML::ExtractSiGMLforFE(*oneSign(QString::fromUtf8(c.tiers)), 1), QString::fromUtf8(c.expected))
            << c.tiers;
}

// In the shared notation the hand takes the place of the first four tokens, hamshoulders included,
// so hamfist alone leaves hamfist and hammoveo. With the hand kept, a location replaces just
// hamshoulders. With both, hamchest goes in after hamfist, which is why the hand has to be applied
// first.
TEST(SiGMLTiers, NotationWithHandAndLocationApplied)
{
    const char *const notation = "<hamnosys>hamflathand,hamextfingeru,hampalml,hamshoulders,hammoveo</hamnosys>";
    // An empty argument leaves that tier out altogether, which differs from a tier holding "--".
    const auto tiers = [notation](const char *hand, const char *loc) {
        return QString::fromUtf8(notation) + QString::fromUtf8(hand) + QString::fromUtf8(loc);
    };
    const struct
    {
        QString tiers;
        QStringList tokens;
    } cases[] = {
        { QStringLiteral("<hamnosys> hamfist,hamextfingeru </hamnosys><hand/><loc></loc>"),
            { "hamfist", "hamextfingeru" } },
        // The hand replaces the initial posture, then the location goes into the result.
        { tiers("<hand>hamfist</hand>", "<loc>hamchest</loc>"), { "hamfist", "hamchest", "hammoveo" } },
        { tiers("<hand>hamfist</hand>", ""), { "hamfist", "hammoveo" } },
        // A hand locked (in capitals) or "--" keeps the notation's own; the location still applies.
        { tiers("<hand EDITABLE=\"FALSE\">hamfist</hand>", "<loc>hamchest</loc>"),
            { "hamflathand", "hamextfingeru", "hampalml", "hamchest", "hammoveo" } },
        { tiers("<hand>--</hand>", "<loc>hamchest</loc>"),
            { "hamflathand", "hamextfingeru", "hampalml", "hamchest", "hammoveo" } },
        // A locked location does not keep an unlocked hand from being applied.
        { tiers("<hand editable=\"true\">hamfist</hand>", "<loc editable=\"false\">hamchest</loc>"),
            { "hamfist", "hammoveo" } },
        { tiers("", "<loc>--</loc>"), { "hamflathand", "hamextfingeru", "hampalml", "hamshoulders", "hammoveo" } },
        // No notation at all: the hand alone, and no line for the empty field.
        { QStringLiteral("<hand>hamfist</hand>"), { "hamfist" } },
        { QStringLiteral("<hamnosys>hamfist,,hamextfingeru,</hamnosys>"), { "hamfist", "hamextfingeru" } },
        { QString(), {} },
    };
    // Each expected token becomes one line behind three tabs, so an empty list asks for an empty
    // text. Empty fields between commas or at the end must not show up as elements.
    for (const auto &c : cases) {
        QString expected;
        for (const QString &token : c.tokens)
            expected += QStringLiteral("\t\t\t<") + token + QStringLiteral("/>\r");
        EXPECT_EQ(SiGML::ExtractSiGMLforHNS(*oneSign(c.tiers), 1), expected) << c.tiers.toStdString();
    }
}

// The two results are compared with each other and then with a literal text, since two empty
// results would also be equal.
TEST(SiGMLTiers, ManualAttributeDoesNotMatter)
{
    const auto manual = oneSign(QStringLiteral("<hamnosys manual=\"true\">hamfist,hamextfingeru</hamnosys>"));
    const auto stored = oneSign(QStringLiteral("<hamnosys>hamfist,hamextfingeru</hamnosys>"));
    EXPECT_EQ(SiGML::ExtractSiGMLforHNS(*manual, 1), SiGML::ExtractSiGMLforHNS(*stored, 1));
    EXPECT_EQ(SiGML::ExtractSiGMLforHNS(*manual, 1), QStringLiteral("\t\t\t<hamfist/>\r\t\t\t<hamextfingeru/>\r"));
}

// Signs count from 1 and this utterance has one, so 0 and -1 lie before it and 2 after it. All
// four tiers are filled, so an empty result can come only from the index.
TEST(SiGMLTiers, SignNumbersOutsideTheUtteranceGiveNothing)
{
    const auto utterance
        = oneSign(QStringLiteral("<mouth>haUs</mouth><limbs><body>RL</body></limbs>"
                                 "<facialexpression>AD</facialexpression><hamnosys>hamfist</hamnosys>"));
    for (const int index : { 0, 2, -1 }) {
        EXPECT_EQ(SiGML::ExtractSiGMLforMouth(*utterance, index), QString());
        EXPECT_EQ(SiGML::ExtractSiGMLforLimbs(*utterance, index), QString());
        EXPECT_EQ(SiGML::ExtractSiGMLforFE(*utterance, index), QString());
        EXPECT_EQ(SiGML::ExtractSiGMLforHNS(*utterance, index), QString());
    }
}

} // namespace
