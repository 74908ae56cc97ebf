/*
 * Parses short utterance documents from strings, runs the static writers of SignWriter on them and
 * compares the result with the expected XML, the returned flag and the prompter's message count.
 * Signs are addressed by a position that counts from 1, and a writer returns true when it marks a
 * change. Whether a tier already holds a text section decides if its new value is decoded or
 * stored as it is, so tests that start from AddNewSign and tests that start from parsed markup
 * expect different text for the same input.
 */
#include "utterance/SignWriter.h"
#include "notation/HamNoSysTokens.h"
#include "platform/windows/RecordingPrompter.h"
#include "support/QtPrinters.h"
#include "support/TestFolder.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLElement.h"
#include "xml/MyXMLTextSection.h"

#include <gtest/gtest.h>

namespace {

// An utterance as a document holds it, written back as the document would write it.
class SignWriterTest : public testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so no test converts HamNoSys tokens
    // without a loaded table.
    void SetUp() override { ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens()); }

    // Returns the root element, which is element 1 of the container. The container stays in the
    // fixture, and a second call replaces it, so work on one document at a time.
    MyXMLElementRef parse(const QString &text)
    {
        container = std::make_shared<MyXMLContainer>(text, false);
        return container->GetElement(1);
    }
    static QString xml(const MyXMLElementRef &element) { return element->GetXMLString(); }
    // Drops carriage returns and tabs so that expected strings need no layout. Spaces stay, which
    // is why the blanks around "  haus " can still be checked.
    static QString compact(QString text) { return text.remove(QLatin1Char('\r')).remove(QLatin1Char('\t')); }

    TestFolder folder { TestFolder::Contents::ProgramData };
    // Collects the messages that are raised while a value is written; the tier table compares
    // their number.
    RecordingPrompter prompter;
    std::shared_ptr<MyXMLContainer> container;
};

} // namespace

// The gloss is passed as XML text: "B&amp;C" is written out unchanged, while the attribute's value
// reads "B&C".
TEST_F(SignWriterTest, ANewSignHoldsItsAttributesAndEightEmptyTiers)
{
    // One sign is already there, so finding the new one at position 2 shows that it is appended.
    const auto utterance = parse(QStringLiteral("<utterance spoken=\"x\"><sign gloss=\"A\"/></utterance>"));
    const auto sign = SignWriter::AddNewSign(*utterance, QStringLiteral("B&amp;C"), QString());
    EXPECT_EQ(utterance->ElementCount(), 2);
    EXPECT_EQ(utterance->GetElement(2), sign);
    EXPECT_EQ(compact(xml(sign)),
        QStringLiteral(
            "<sign gloss=\"B&amp;C\" signid=\"\"><mouth></mouth><src></src><gol></gol><loc></loc>"
            "<hand></hand><limbs></limbs><facialexpression></facialexpression><hamnosys></hamnosys></sign>"));
    ASSERT_EQ(sign->GetAttribute(QStringLiteral("gloss"))->GetValue(), QStringLiteral("B&C"));
    // The empty text section in each tier matters to later writes: because of it UpdateTier takes
    // a value without decoding it.
    for (int tier = 1; tier <= 8; ++tier) {
        ASSERT_EQ(sign->GetElement(tier)->ContentCount(), 1) << tier;
        EXPECT_TRUE(sign->GetElement(tier)->GetTextSection()) << tier;
    }
}

TEST_F(SignWriterTest, PositionsOutsideTheUtteranceChangeNothing)
{
    const auto utterance = parse(QStringLiteral("<utterance><sign gloss=\"A\"/></utterance>"));
    const QString before = xml(utterance);
    // With one sign only position 1 is valid. 0 and -1 lie before it and 2 is the first position
    // behind it.
    for (int position : { 0, -1, 2 }) {
        EXPECT_FALSE(SignWriter::UpdateTier(*utterance, position, QStringLiteral("mouth"), QStringLiteral("m")));
        EXPECT_FALSE(SignWriter::UpdateTierAttribute(
            *utterance, position, QStringLiteral("src"), QStringLiteral("editable"), QStringLiteral("false")));
    }
    EXPECT_EQ(xml(utterance), before);
}

TEST_F(SignWriterTest, TierTextsAndWhatTheyAreStoredAs)
{
    // Two tokens become two characters. The size is asserted because the cases below expect these
    // characters to turn back into the same token names.
    const QString flat = HamNoSysTokens::Tokens2Ham(QStringLiteral("hamflathand,hamextfingeru"));
    ASSERT_EQ(flat.size(), 2);
    const struct
    {
        // Matched without regard to letter case: "HAND" still writes into the existing hand
        // element.
        const char *tier;
        QString value;
        // Searched for as a part of the sign's compacted XML, so the other seven tiers need not be
        // spelled out.
        const char *stored;
        // One message for each character that is not HamNoSys: "false" gives 5 in hamnosys, but 0
        // in hand, where the word is stored as it stands.
        int messages;
    } cases[] = {
        { "mouth", QStringLiteral("  haus "), "<mouth>  haus </mouth>", 0 },
        { "hand", QStringLiteral("false"), "<hand>false</hand>", 0 },
        { "HAND", flat, "<hand>hamflathand,hamextfingeru</hand>", 0 },
        { "hamnosys", flat, "<hamnosys>hamflathand,hamextfingeru</hamnosys>", 0 },
        // "false" is no HamNoSys: each character is reported and left out.
        { "hamnosys", QStringLiteral("false"), "<hamnosys></hamnosys>", 5 },
        // A new sign's tier holds a text section: the value is taken as it is.
        { "facialexpression", QStringLiteral("a &amp; b"), "<facialexpression>a &amp;amp; b</facialexpression>", 0 },
    };
    for (const auto &c : cases) {
        // The prompter lives as long as the test, so without this the 5 messages of one case would
        // count in the next.
        prompter.clear();
        const auto utterance = parse(QStringLiteral("<utterance/>"));
        const auto sign = SignWriter::AddNewSign(*utterance, QStringLiteral("G"), QStringLiteral("1"));
        // True also for the rejected notation, although nothing but an empty text is left of it.
        EXPECT_TRUE(SignWriter::UpdateTier(*utterance, 1, QString::fromUtf8(c.tier), c.value)) << c.tier;
        EXPECT_TRUE(compact(xml(sign)).contains(QString::fromUtf8(c.stored)))
            << c.tier << ": " << qPrintable(compact(xml(sign)));
        // Still eight, so the existing tier was filled and no second one of that name was added.
        EXPECT_EQ(sign->ElementCount(), 8) << c.tier;
        EXPECT_EQ(prompter.messages().size(), c.messages) << c.tier;
    }
}

TEST_F(SignWriterTest, MissingTiersAreCreatedBehindTheOthersAndATextWithoutSectionIsDecoded)
{
    // The sign has only hamnosys, so hand becomes child 2 and signdescription child 3, in the
    // order of the calls.
    const auto utterance
        = parse(QStringLiteral("<utterance><sign gloss=\"A\"><hamnosys>hamfist</hamnosys></sign></utterance>"));
    EXPECT_TRUE(SignWriter::UpdateTier(*utterance, 1, QStringLiteral("hand"), QStringLiteral("false")));
    EXPECT_TRUE(SignWriter::UpdateTier(*utterance, 1, QStringLiteral("signdescription"), QStringLiteral("x &amp; y")));
    const auto sign = utterance->GetElement(1);
    EXPECT_EQ(compact(xml(sign)),
        QStringLiteral("<sign gloss=\"A\"><hamnosys>hamfist</hamnosys><hand>false</hand>"
                       "<signdescription>x &amp; y</signdescription></sign>"));
    // The new element had no text section, so "x &amp; y" was decoded once and is held as "x & y".
    EXPECT_EQ(sign->GetElement(3)->GetTextSection()->GetText(), QStringLiteral("x & y"));
    // The second write into the same element is stored as it is.
    SignWriter::UpdateTier(*utterance, 1, QStringLiteral("signdescription"), QStringLiteral("x &amp; y"));
    EXPECT_EQ(sign->GetElement(3)->GetTextSection()->GetText(), QStringLiteral("x &amp; y"));
}

TEST_F(SignWriterTest, LimbsGoIntoTheirThreeChildren)
{
    const auto utterance = parse(QStringLiteral("<utterance/>"));
    const auto sign = SignWriter::AddNewSign(*utterance, QStringLiteral("G"), QString());
    // The value is split at single spaces into body, shoulders and head, in that order.
    EXPECT_TRUE(SignWriter::UpdateTier(*utterance, 1, QStringLiteral("limbs"), QStringLiteral("lean shrug nod")));
    EXPECT_TRUE(compact(xml(sign)).contains(
        QStringLiteral("<limbs><body>lean</body><shoulders>shrug</shoulders><head>nod</head></limbs>")));
    // The empty text of limbs stays in front of them.
    ASSERT_EQ(sign->GetElement(6)->ContentCount(), 4);
    EXPECT_FALSE(sign->GetElement(6)->GetContent(1)->isElement());
    // An empty middle code keeps head third.
    SignWriter::UpdateTier(*utterance, 1, QStringLiteral("limbs"), QStringLiteral("lean  nod"));
    EXPECT_TRUE(compact(xml(sign)).contains(
        QStringLiteral("<limbs><body>lean</body><shoulders></shoulders><head>nod</head></limbs>")));
}

TEST_F(SignWriterTest, ActionStringsGoIntoTheirChildrenAndTheHideFlag)
{
    const auto utterance = parse(QStringLiteral("<utterance/>"));
    const auto sign = SignWriter::AddNewSign(*utterance, QStringLiteral("G"), QString());
    // Looks the element up again at each call, since url does not exist until the first UpdateTier
    // below.
    const auto url = [&sign] { return compact(sign->GetElement(QStringLiteral("url"))->GetXMLString()); };

    // Address and label, no target, hide box unticked: no target, no hide.
    EXPECT_TRUE(SignWriter::UpdateTier(*utterance, 1, QStringLiteral("url"), QStringLiteral("a* ** *l* **false*")));
    EXPECT_EQ(url(), QStringLiteral("<url><address>a</address><label>l</label></url>"));
    // Again with a target and the box ticked: target after label, hide "true".
    SignWriter::UpdateTier(*utterance, 1, QStringLiteral("url"), QStringLiteral("a* *t* *l* **true*"));
    EXPECT_EQ(url(), QStringLiteral("<url hide=\"true\"><address>a</address><label>l</label><target>t</target></url>"));
    // Unticked: "false".
    SignWriter::UpdateTier(*utterance, 1, QStringLiteral("url"), QStringLiteral("a* *t* *l* **false*"));
    EXPECT_EQ(
        url(), QStringLiteral("<url hide=\"false\"><address>a</address><label>l</label><target>t</target></url>"));
    // Deleted: emptied children, the element stays.
    SignWriter::UpdateTier(*utterance, 1, QStringLiteral("url"), QString());
    EXPECT_EQ(url(), QStringLiteral("<url hide=\"false\"><address></address><label></label><target></target></url>"));

    // A slide has no label; an empty one writes no child and marks nothing.
    EXPECT_FALSE(SignWriter::UpdateTier(*utterance, 1, QStringLiteral("slide"), QString()));
    EXPECT_EQ(compact(sign->GetElement(QStringLiteral("slide"))->GetXMLString()), QStringLiteral("<slide/>"));
    // The label "l" is dropped, and "TRUE" is stored in lower case.
    SignWriter::UpdateTier(*utterance, 1, QStringLiteral("slide"), QStringLiteral("s* *frame* *l* **TRUE*"));
    EXPECT_EQ(compact(sign->GetElement(QStringLiteral("slide"))->GetXMLString()),
        QStringLiteral("<slide hide=\"true\"><address>s</address><target>frame</target></slide>"));
}

TEST_F(SignWriterTest, AttributesChangeOnlyWhenTheyDifferBeyondLetterCase)
{
    const auto utterance = parse(QStringLiteral("<utterance Spoken=\"Hello\"><sign gloss=\"A\"/></utterance>"));
    // The attribute is found as "Spoken" in spite of the other spelling, and "HELLO" equals
    // "Hello" apart from letter case, so nothing is written. The next call changes the value but
    // keeps the name's spelling.
    EXPECT_FALSE(SignWriter::UpdateAttribute(*utterance, QStringLiteral("spoken"), QStringLiteral("HELLO")));
    EXPECT_TRUE(SignWriter::UpdateAttribute(*utterance, QStringLiteral("spoken"), QStringLiteral("Hello you")));
    EXPECT_EQ(
        compact(xml(utterance)), QStringLiteral("<utterance Spoken=\"Hello you\"><sign gloss=\"A\"/></utterance>"));
    // An empty value for an absent attribute does not create it.
    EXPECT_FALSE(SignWriter::UpdateAttribute(*utterance, QStringLiteral("title"), QString()));
    EXPECT_EQ(utterance->AttributeCount(), 1);

    // An empty editable on a sign without src: a new empty src and no attribute.
    EXPECT_FALSE(
        SignWriter::UpdateTierAttribute(*utterance, 1, QStringLiteral("src"), QStringLiteral("editable"), QString()));
    EXPECT_EQ(compact(xml(utterance->GetElement(1))), QStringLiteral("<sign gloss=\"A\"><src/></sign>"));
    EXPECT_TRUE(SignWriter::UpdateTierAttribute(
        *utterance, 1, QStringLiteral("src"), QStringLiteral("editable"), QStringLiteral("false")));
    // Tier name, attribute name and value all differ from the stored ones in letter case alone,
    // which counts as no change.
    EXPECT_FALSE(SignWriter::UpdateTierAttribute(
        *utterance, 1, QStringLiteral("SRC"), QStringLiteral("Editable"), QStringLiteral("FALSE")));
    EXPECT_TRUE(SignWriter::UpdateTierAttribute(
        *utterance, 1, QStringLiteral("src"), QStringLiteral("editable"), QStringLiteral("true")));
    EXPECT_EQ(
        compact(xml(utterance->GetElement(1))), QStringLiteral("<sign gloss=\"A\"><src editable=\"true\"/></sign>"));
}
