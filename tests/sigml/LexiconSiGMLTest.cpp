// A lexicon sign, given by its row's gloss, notation and mouth.
#include "SiGMLTestSupport.h"

#include "sigml/SiGML.h"

#include <gtest/gtest.h>

using namespace SiGMLTestSupport;

namespace {

// A sign with both a mouth and a notation gets two blocks, the nonmanual one first. The notation
// is split at its commas, and each token becomes an element of its own behind three tabs. The last
// line also ends in a carriage return, which the joining of rows below relies on.
TEST(SiGMLLexicon, OrdinarySign)
{
    EXPECT_EQ(SiGML::ExtractSiGML(
                  QStringLiteral("HOUSE"), QStringLiteral("hamflathand,hamextfingeru"), QStringLiteral("haUs")),
        crLines({
            "\t<hns_sign gloss=\"HOUSE\">",
            "\t\t<hamnosys_nonmanual>",
            "\t\t\t<hnm_mouthpicture picture=\"haUs\"/>",
            "\t\t</hamnosys_nonmanual>",
            "\t\t<hamnosys_manual>",
            "\t\t\t<hamflathand/>",
            "\t\t\t<hamextfingeru/>",
            "\t\t</hamnosys_manual>",
            "\t</hns_sign>",
        }));
}

// Unlike the tier version for utterances, the lexicon mouth is neither trimmed nor stripped of
// apostrophes: a single space still gives a picture, and 'haUs keeps its apostrophe in escaped
// form. The bracketed cases fit a tag of at most three characters after the bracket, so [L13]
// gives L13 and [T1] gives T1].
TEST(SiGMLLexicon, MouthTakenAsItIs)
{
    const struct
    {
        const char *mouth;
        const char *line; // the mouth line, or none
    } cases[] = {
        { "", nullptr },
        { "'haUs", "\t\t\t<hnm_mouthpicture picture=\"&apos;haUs\"/>" },
        { "[L13]", "\t\t\t<hnm_mouthgesture tag=\"L13\"/>" },
        { "[T1]", "\t\t\t<hnm_mouthgesture tag=\"T1]\"/>" },
        { " ", "\t\t\t<hnm_mouthpicture picture=\" \"/>" },
        { " haUs maUs", "\t\t\t<hnm_mouthpicture picture=\" haUs maUs\"/>" },
    };
    for (const auto &c : cases) {
        // With no mouth the whole nonmanual block goes, not just the line inside it.
        const QString expected = c.line
            ? crLines({ "\t<hns_sign gloss=\"G\">", "\t\t<hamnosys_nonmanual>", c.line, "\t\t</hamnosys_nonmanual>",
                "\t\t<hamnosys_manual>", "\t\t\t<hamfist/>", "\t\t</hamnosys_manual>", "\t</hns_sign>" })
            : crLines({ "\t<hns_sign gloss=\"G\">", "\t\t<hamnosys_manual>", "\t\t\t<hamfist/>",
                "\t\t</hamnosys_manual>", "\t</hns_sign>" });
        EXPECT_EQ(
            SiGML::ExtractSiGML(QStringLiteral("G"), QStringLiteral("hamfist"), QString::fromUtf8(c.mouth)), expected)
            << c.mouth;
    }
}

// A number gloss splits the notation at hamcomma, and the layout of the two parts differs. Part 1
// has its tokens on separate lines without tabs. Part 2 runs from its head to the end of the
// manual block on one line, with the tabs still inside and no carriage return until that block
// closes. The comparison is exact, so tidying this whitespace breaks it.
TEST(SiGMLLexicon, NumberSignLayout)
{
    EXPECT_EQ(
        SiGML::ExtractSiGML(QStringLiteral("$NUM:23:"), QStringLiteral("hamfinger2,hamcomma,hamflathand"), QString()),
        crLines({
            "\t<hns_sign gloss=\"$NUM:23:\">",
            "\t\t<hamnosys_manual>",
            "<hamfinger2/>",
            "\t\t</hamnosys_manual>",
            "\t</hns_sign>",
            "\t<hns_sign gloss=\"$NUM:23:\">\t\t<hamnosys_manual>\t\t\t<hamflathand/>\t\t</hamnosys_manual>",
            "\t</hns_sign>",
        }));
    // The gloss escaped on every head line; the mouth with part 1 only; a
    // measure does not matter; the separator in any letter case.
    EXPECT_EQ(SiGML::ExtractSiGML(QStringLiteral("$num:7:A&B"), QStringLiteral("hamfist,hamthumb,HamComma,hamflathand"),
                  QStringLiteral("zi:b@n")),
        crLines({
            "\t<hns_sign gloss=\"$num:7:A&amp;B\">",
            "\t\t<hamnosys_nonmanual>",
            "\t\t\t<hnm_mouthpicture picture=\"zi:b@n\"/>",
            "\t\t</hamnosys_nonmanual>",
            "\t\t<hamnosys_manual>",
            "<hamfist/>",
            "<hamthumb/>",
            "\t\t</hamnosys_manual>",
            "\t</hns_sign>",
            "\t<hns_sign gloss=\"$num:7:A&amp;B\">\t\t<hamnosys_manual>\t\t\t<hamflathand/>\t\t</hamnosys_manual>",
            "\t</hns_sign>",
        }));
    // A number sign without separator: part 1 alone, unindented.
    EXPECT_EQ(SiGML::ExtractSiGML(QStringLiteral("$NUM:5"), QStringLiteral("hamfinger2345"), QString()),
        crLines({ "\t<hns_sign gloss=\"$NUM:5\">", "\t\t<hamnosys_manual>", "<hamfinger2345/>",
            "\t\t</hamnosys_manual>", "\t</hns_sign>" }));
}

// The gloss alone decides whether hamcomma separates parts. Under HOUSE the same kind of notation
// stays one sign, and hamcomma is written as an element like its neighbours.
TEST(SiGMLLexicon, OrdinaryGlossKeepsHamcommaAsAToken)
{
    EXPECT_EQ(SiGML::ExtractSiGML(QStringLiteral("HOUSE"), QStringLiteral("hamfist,hamcomma,hamflathand"), QString()),
        crLines({ "\t<hns_sign gloss=\"HOUSE\">", "\t\t<hamnosys_manual>", "\t\t\t<hamfist/>", "\t\t\t<hamcomma/>",
            "\t\t\t<hamflathand/>", "\t\t</hamnosys_manual>", "\t</hns_sign>" }));
    // No notation: no token line.
    EXPECT_EQ(SiGML::ExtractSiGML(QStringLiteral("A"), QString(), QString()),
        crLines({ "\t<hns_sign gloss=\"A\">", "\t\t<hamnosys_manual>", "\t\t</hamnosys_manual>", "\t</hns_sign>" }));
}

// A lexicon sign ends in exactly one carriage return, so rows can be added together with nothing
// between them and no blank line appears. Wrapping adds only the opening and closing sigml tags.
TEST(SiGMLLexicon, RowsJoinBackToBack)
{
    const QString one = SiGML::ExtractSiGML(QStringLiteral("A"), QStringLiteral("hamfist"), QString());
    const QString two = SiGML::ExtractSiGML(QStringLiteral("B"), QStringLiteral("hamflathand"), QString());
    EXPECT_EQ(SiGML::WrapSiGML(one + two), QStringLiteral("<sigml>\r") + one + two + QStringLiteral("</sigml>"));
    EXPECT_TRUE(one.endsWith(QLatin1String("\t</hns_sign>\r")));
    EXPECT_FALSE((one + two).contains(QLatin1String("\r\r")));
}

} // namespace
