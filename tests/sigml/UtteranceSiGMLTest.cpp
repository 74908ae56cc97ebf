// Signs of utterances as `hns_sign` elements, wrapped documents, and what the
// document window plays and exports.
#include "SiGMLTestSupport.h"

#include "sigml/SiGML.h"

#include <gtest/gtest.h>

using namespace SiGMLTestSupport;

namespace {

// Takes complete sign elements, so a test can put several signs, or only whitespace, into one
// utterance.
MyXMLElementRef utterance(const QString &signs)
{
    return parsedElement(QStringLiteral("<utterance>") + signs + QStringLiteral("</utterance>"));
}

// The empty last entry in the expected lines stands for one more carriage return: a sign from an
// utterance ends in a blank line, which a lexicon sign does not have. Empty tiers leave no trace
// in the output.
TEST(SiGMLUtterance, OrdinarySignLayout)
{
    // Read from a file: whitespace between the signs does not count.
    const auto u = utterance(QStringLiteral("\r\t<sign gloss=\"HOUSE\" signid=\"3\">\r\t\t<mouth>haUs</mouth><src/>"
                                            "<gol/><loc/><hand/><limbs/><facialexpression/>"
                                            "<hamnosys>hamfist,hamextfingeru</hamnosys></sign>\r"));
    EXPECT_EQ(SiGML::ExtractSiGMLfromUtterance(*u),
        crLines({
            "\t<hns_sign gloss=\"HOUSE\">",
            "\t\t<hamnosys_nonmanual>",
            "\t\t\t<hnm_mouthpicture picture=\"haUs\"/>",
            "\t\t</hamnosys_nonmanual>",
            "\t\t<hamnosys_manual>",
            "\t\t\t<hamfist/>",
            "\t\t\t<hamextfingeru/>",
            "\t\t</hamnosys_manual>",
            "\t</hns_sign>",
            "",
        }));
    EXPECT_TRUE(SiGML::WrapSiGML(SiGML::ExtractSiGMLfromUtterance(*u)).endsWith(QLatin1String("\r\r</sigml>")));
}

// The nonmanual pieces come in the order mouth, limbs, face. Holdover puts hamnomotion before the
// notation's tokens, and stop adds the same slow up-and-down line three times after them. The
// capital TRUE shows that the letter case of the flag does not matter.
TEST(SiGMLUtterance, AllPiecesHoldoverAndStopInTheirPlaces)
{
    const auto u = utterance(
        QStringLiteral("<sign gloss=\"A&amp;B &quot;c&quot;\" holdover=\"true\" stop=\"TRUE\"><mouth>[L13]</mouth>"
                       "<limbs><body>RL</body><shoulders>UL</shoulders><head>NO</head></limbs>"
                       "<facialexpression>AD RB</facialexpression><hamnosys>hamfist</hamnosys></sign>"));
    EXPECT_EQ(SiGML::ExtractSiGMLfromUtterance(*u),
        crLines({
            "\t<hns_sign gloss=\"A&amp;B &quot;c&quot;\">",
            "\t\t<hamnosys_nonmanual>",
            "\t\t\t<hnm_mouthgesture tag=\"L13\"/>",
            "\t\t\t<hnm_body tag=\"RL\"/>",
            "\t\t\t<hnm_head tag=\"NO\"/>",
            "\t\t\t<hnm_shoulder tag=\"UL\"/>",
            "\t\t\t<hnm_eyegaze tag=\"AD\"/>",
            "\t\t\t<hnm_eyebrows tag=\"RB\"/>",
            "\t\t</hamnosys_nonmanual>",
            "\t\t<hamnosys_manual>",
            "\t\t\t<hamnomotion/>",
            "\t\t\t<hamfist/>",
            "\t\t\t<hamparbegin/><hammoveu/><hamslow/><hammoved/><hamslow/><hamparend/>",
            "\t\t\t<hamparbegin/><hammoveu/><hamslow/><hammoved/><hamslow/><hamparend/>",
            "\t\t\t<hamparbegin/><hammoveu/><hamslow/><hammoved/><hamslow/><hamparend/>",
            "\t\t</hamnosys_manual>",
            "\t</hns_sign>",
            "",
        }));
}

// Values other than true, the empty one included, count as not set. A sign without tiers still
// gets both blocks, empty, whereas the lexicon leaves out its nonmanual block when there is no
// mouth.
TEST(SiGMLUtterance, FlagsReadTrueOnly)
{
    const QString bare = crLines({ "\t<hns_sign gloss=\"X\">", "\t\t<hamnosys_nonmanual>", "\t\t</hamnosys_nonmanual>",
        "\t\t<hamnosys_manual>", "\t\t</hamnosys_manual>", "\t</hns_sign>", "" });
    for (const char *attributes : { "stop=\"yes\"", "holdover=\"false\"", "stop=\"\"", "" }) {
        const auto u = utterance(QStringLiteral("<sign gloss=\"X\" %1/>").arg(QString::fromUtf8(attributes)));
        EXPECT_EQ(SiGML::ExtractSiGMLfromUtterance(*u), bare) << attributes;
    }
    // A sign without gloss is written with an empty one.
    EXPECT_EQ(SiGML::ExtractSiGMLfromUtterance(*utterance(QStringLiteral("<sign/>"))),
        QString(bare).replace(QStringLiteral("\"X\""), QStringLiteral("\"\"")));
}

// The bounds count signs from 1 and both ends are included, so 2 to 3 gives TWO and THREE. A start
// beyond the end gives an empty text.
TEST(SiGMLUtterance, RangesAndEmptyUtterances)
{
    const auto u = utterance(QStringLiteral("<sign gloss=\"ONE\"/><sign gloss=\"TWO\"/><sign gloss=\"THREE\"/>"));
    // Reads the gloss as the text between the first two quotation marks of each head line. This
    // holds because a quotation mark inside a gloss is written in escaped form.
    const auto glossesOf = [](const QString &text) {
        QStringList glosses;
        for (const QString &line : text.split(u'\r'))
            if (line.startsWith(QLatin1String("\t<hns_sign")))
                glosses << line.section(u'"', 1, 1);
        return glosses.join(u' ');
    };
    EXPECT_EQ(glossesOf(SiGML::ExtractSiGMLfromUtterance(*u, 2, 3)), QStringLiteral("TWO THREE"));
    EXPECT_EQ(glossesOf(SiGML::ExtractSiGMLfromUtterance(*u)), QStringLiteral("ONE TWO THREE"));
    EXPECT_EQ(SiGML::ExtractSiGMLfromUtterance(*u, 3, 2), QString());
    // Bounds outside the utterance are cut to it.
    EXPECT_EQ(glossesOf(SiGML::ExtractSiGMLfromUtterance(*u, 0, 9)), QStringLiteral("ONE TWO THREE"));
    // The start lies past the third sign, so nothing is written, even with the largest 32-bit
    // integer as the upper bound.
    EXPECT_EQ(SiGML::ExtractSiGMLfromUtterance(*u, 4, 2147483647), QString());

    // Whitespace alone makes no sign. Wrapping an empty text still gives a complete sigml element.
    const auto empty = utterance(QStringLiteral("\r\t"));
    EXPECT_EQ(SiGML::ExtractSiGMLfromUtterance(*empty), QString());
    EXPECT_EQ(SiGML::WrapSiGML(QString()), QStringLiteral("<sigml>\r</sigml>"));
}

// The notation is split at hamcomma and the mouth at its spaces, with the leading ones skipped, so
// part 1 gets "twenty" and part 2 gets "three". Gloss, facial expression and holdover are repeated
// in both parts. The hand tier is not applied: part 1 keeps hamfinger2 although the hand says
// hamflathand.
TEST(SiGMLUtterance, NumberSignPartByPart)
{
    const auto u = utterance(QStringLiteral("<sign gloss=\"$NUM:23:\" holdover=\"true\"><mouth>  twenty three</mouth>"
                                            "<hand>hamflathand</hand><facialexpression>AD</facialexpression>"
                                            "<hamnosys>hamfinger2,hamcomma,hamflathand</hamnosys></sign>"));
    EXPECT_EQ(SiGML::ExtractSiGMLfromUtterance(*u),
        crLines({
            "\t<hns_sign gloss=\"$NUM:23:\">",
            "\t\t<hamnosys_nonmanual>",
            "\t\t\t<hnm_mouthpicture picture=\"twenty\"/>",
            "\t\t\t<hnm_eyegaze tag=\"AD\"/>",
            "\t\t</hamnosys_nonmanual>",
            "\t\t<hamnosys_manual>",
            "\t\t\t<hamnomotion/>",
            "\t\t\t<hamfinger2/>",
            "\t\t</hamnosys_manual>",
            "\t</hns_sign>",
            "",
            "\t<hns_sign gloss=\"$NUM:23:\">",
            "\t\t<hamnosys_nonmanual>",
            "\t\t\t<hnm_mouthpicture picture=\"three\"/>",
            "\t\t\t<hnm_eyegaze tag=\"AD\"/>",
            "\t\t</hamnosys_nonmanual>",
            "\t\t<hamnosys_manual>",
            "\t\t\t<hamnomotion/>",
            "\t\t\t<hamflathand/>",
            "\t\t</hamnosys_manual>",
            "\t</hns_sign>",
            "",
        }));
}

// The mouth words of each part; nothing is taken over from the sign before.
TEST(SiGMLUtterance, NumberSignMouthWords)
{
    // Collects the mouth lines in document order. Empty pictures are kept, so the list also shows
    // how many parts were written.
    const auto picturesOf = [](const QString &text) {
        QStringList pictures;
        for (const QString &line : text.split(u'\r'))
            if (line.contains(QLatin1String("hnm_mouth")))
                pictures << line.trimmed();
        return pictures;
    };
    // The signs give two, three and one entries. The first is split although its separator is in
    // capitals. The second has two separators and so three parts. The third has a measure after
    // the number, which makes it an ordinary sign here, while the lexicon version splits such a
    // gloss all the same.
    const auto u = utterance(QStringLiteral(
        "<sign gloss=\"$num:7\"><mouth>'sIb</mouth><hamnosys>hamfinger2,HAMCOMMA,hamfist</hamnosys></sign>"
        "<sign gloss=\"$NUM:8:\"><hamnosys>hamfinger2,hamcomma,hamfist,hamcomma,hamflathand</hamnosys></sign>"
        "<sign gloss=\"$NUM:7:kg\"><mouth>[L13]</mouth><hamnosys>hamcomma,hamfist</hamnosys></sign>"));
    EXPECT_EQ(picturesOf(SiGML::ExtractSiGMLfromUtterance(*u)),
        QStringList({
            // $num:7 takes the number path: the apostrophe stays, escaped; no word for part 2.
            "<hnm_mouthpicture picture=\"&apos;sIb\"/>",
            "<hnm_mouthpicture picture=\"\"/>",
            // The second number sign has no mouth.
            "<hnm_mouthpicture picture=\"\"/>",
            "<hnm_mouthpicture picture=\"\"/>",
            "<hnm_mouthpicture picture=\"\"/>",
            // With a measure it is an ordinary sign, its mouth a gesture.
            "<hnm_mouthgesture tag=\"L13\"/>",
        }));
    // "hamcomma" at the start of the notation is an ordinary token there.
    EXPECT_TRUE(SiGML::ExtractSiGMLfromUtterance(*u, 3, 3).contains(QLatin1String("\t\t\t<hamcomma/>\r")));
}

// Without a notation there is still one part. It carries an empty picture line, which an ordinary
// sign without a mouth does not get.
TEST(SiGMLUtterance, NumberSignWithoutNotationIsOneEmptyPart)
{
    const auto u = utterance(QStringLiteral("<sign gloss=\"$NUM\"/>"));
    EXPECT_EQ(SiGML::ExtractSiGMLfromUtterance(*u),
        crLines({ "\t<hns_sign gloss=\"$NUM\">", "\t\t<hamnosys_nonmanual>", "\t\t\t<hnm_mouthpicture picture=\"\"/>",
            "\t\t</hamnosys_nonmanual>", "\t\t<hamnosys_manual>", "\t\t</hamnosys_manual>", "\t</hns_sign>", "" }));
}

// A document of three utterances; its rows 1 and 4 selected (rows from 0)
// play the block of two utterances from row 1.
TEST(SiGMLDocument, PlayedUtterancesAndTheExport)
{
    // The third utterance is empty on purpose: it shows where separators are written even when
    // there are no signs.
    const auto root = parsedElement(QStringLiteral("<signedtext>\r\t<utterance><sign gloss=\"A\"/></utterance>"
                                                   "<utterance><sign gloss=\"B\"/><sign gloss=\"C\"/></utterance>"
                                                   "<utterance/><utterance><sign gloss=\"D\"/></utterance>"
                                                   "</signedtext>"));
    // Utterances count from 1, and the whitespace before the first one is not counted as an
    // element.
    const auto signsOf = [&root](int k) { return SiGML::ExtractSiGMLfromUtterance(*root->GetElement(k)); };

    // The arguments are the first utterance, counted from 1, and how many to take. The carriage
    // return goes between utterances, so here it is followed by the empty text of utterance 3.
    EXPECT_EQ(SiGML::UtterancesSiGML(*root, 2, 2), SiGML::WrapSiGML(signsOf(2) + u'\r' + signsOf(3)));
    EXPECT_EQ(SiGML::UtterancesSiGML(*root, 1, 1), SiGML::WrapSiGML(signsOf(1)));
    // Utterances beyond the document are left out.
    EXPECT_EQ(SiGML::UtterancesSiGML(*root, 4, 3), SiGML::WrapSiGML(signsOf(4)));

    // The export puts a carriage return before each utterance instead of between them. The empty
    // third one therefore leaves two in a row ahead of utterance 4, and the first follows the
    // opening line's own return.
    EXPECT_EQ(SiGML::DocumentSiGML(*root),
        QStringLiteral("<sigml>\r") + u'\r' + signsOf(1) + u'\r' + signsOf(2) + u'\r' + u'\r' + signsOf(4)
            + QStringLiteral("</sigml>"));
    // With no utterances there is no extra carriage return, only the one that belongs to the
    // opening tag.
    EXPECT_EQ(
        SiGML::DocumentSiGML(*parsedElement(QStringLiteral("<signedtext/>"))), QStringLiteral("<sigml>\r</sigml>"));
}

} // namespace
