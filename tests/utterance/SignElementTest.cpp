/*
 * Checks the functions that read a sign element: its tiers, its attributes and flags, the parts of
 * the limbs tier and the url and slide actions. The tests parse small XML fragments and compare
 * what the functions return, with much of the weight on input that is absent, empty or in unusual
 * letter case. In these cases an absent piece reads as an empty string or a false flag, so callers
 * need no check of their own before reading.
 */
#include "utterance/SignElement.h"
#include "xml/MyXMLContainer.h"

#include <gtest/gtest.h>

namespace {

// The container is destroyed on return, so the tests rely on the returned reference to keep its
// element alive.
MyXMLElementRef parsedElement(const QString &text)
{
    MyXMLContainer container(text, false);
    return container.GetElement(1);
}

using SignElement::Action;
using SignElement::ActionField;
using SignElement::LimbsPart;

TEST(SignTiers, NamesAndOrderOfTheEightTiers)
{
    QStringList names;
    int position = 1;
    // Ties the enum values to the positions 1 to 8, so reordering the enumerators or the list
    // breaks this test. The positions 0 and 9 just outside give no tier.
    for (const SignTier tier : SignTiers::all()) {
        EXPECT_EQ(static_cast<int>(tier), position);
        EXPECT_EQ(SignTiers::fromPosition(position), tier);
        names << SignTiers::name(tier);
        ++position;
    }
    EXPECT_EQ(names.join(u' '), QStringLiteral("mouth src gol loc hand limbs facialexpression hamnosys"));
    EXPECT_FALSE(SignTiers::fromPosition(0));
    EXPECT_FALSE(SignTiers::fromPosition(9));
}

// Tiers are found by name: a sign whose tiers stand in another order, or
// are missing, reads the same as one in the editor's order.
TEST(SignElement, TiersAreReadByNameNeverByPosition)
{
    const auto sign = parsedElement(QStringLiteral("<sign gloss=\"HOUSE\">"
                                                   "<hamnosys manual=\"TRUE\">hamfist,hamextfingeru</hamnosys>"
                                                   "<LOC editable=\"False\">hamchest</LOC>"
                                                   "<mouth>  haUs </mouth>"
                                                   "<hand editable=\"true\">hamflathand</hand>"
                                                   "<src/>"
                                                   "</sign>"));
    EXPECT_EQ(SignElement::tierValue(*sign, SignTier::HamNoSys), QStringLiteral("hamfist,hamextfingeru"));
    EXPECT_EQ(SignElement::tierValue(*sign, SignTier::Loc), QStringLiteral("hamchest"));
    // Blanks and letter case of a value are kept as written.
    EXPECT_EQ(SignElement::tierValue(*sign, SignTier::Mouth), QStringLiteral("  haUs "));
    // An empty src and an absent gol both read as an empty string; only tier() tells the two
    // apart.
    EXPECT_EQ(SignElement::tierValue(*sign, SignTier::Src), QString());
    EXPECT_EQ(SignElement::tierValue(*sign, SignTier::Gol), QString());
    EXPECT_FALSE(SignElement::tier(*sign, SignTier::Gol));
    EXPECT_TRUE(SignElement::tier(*sign, SignTier::Src));

    // Only the value "false", here spelled "False", locks. The value "true", an absent attribute
    // and an absent tier leave a tier open.
    EXPECT_TRUE(SignElement::isLocked(*sign, SignTier::Loc));
    EXPECT_FALSE(SignElement::isLocked(*sign, SignTier::Hand));
    EXPECT_FALSE(SignElement::isLocked(*sign, SignTier::Src));
    EXPECT_FALSE(SignElement::isLocked(*sign, SignTier::Gol));
    EXPECT_TRUE(SignElement::isManual(*sign));
}

// The value is the first text section, whatever stands before it; entity
// references are decoded and line ends read as line feeds.
TEST(SignElement, TierValueIsTheFirstTextSection)
{
    // The comment and the empty element before the text are passed over. The section ends at the
    // next element, so "second" is not part of the value.
    const auto sign = parsedElement(QStringLiteral(
        "<sign><facialexpression><!--note--><b/>AD &amp; RB\r\nWB<i/>second</facialexpression><mouth></mouth></sign>"));
    EXPECT_EQ(SignElement::tierValue(*sign, SignTier::FacialExpression), QStringLiteral("AD & RB\nWB"));
    EXPECT_EQ(SignElement::tierValue(*sign, SignTier::Mouth), QString());
    // A null element is valid input for text() and attribute() and reads as empty, which lets
    // callers chain them onto a tier that may be absent.
    EXPECT_EQ(SignElement::text(MyXMLElementRef()), QString());
    EXPECT_EQ(SignElement::attribute(nullptr, QStringLiteral("gloss")), QString());
}

TEST(SignElement, AttributesAndFlags)
{
    // Attribute names match in any letter case, and so does the value "true". Other words such as
    // "yes" leave a flag off.
    const auto sign = parsedElement(
        QStringLiteral("<sign GLOSS=\"A&amp;B\" signid=\"12\" holdOver=\"TRUE\" stop=\"yes\"><hamnosys/></sign>"));
    EXPECT_EQ(SignElement::gloss(*sign), QStringLiteral("A&B"));
    EXPECT_EQ(SignElement::signID(*sign), QStringLiteral("12"));
    EXPECT_TRUE(SignElement::isHoldover(*sign));
    EXPECT_FALSE(SignElement::isStop(*sign));
    EXPECT_FALSE(SignElement::isManual(*sign));

    // The manual flag sits on the hamnosys tier, so this sign without tiers also covers reading it
    // when that tier is absent.
    const auto bare = parsedElement(QStringLiteral("<sign/>"));
    EXPECT_EQ(SignElement::gloss(*bare), QString());
    EXPECT_FALSE(SignElement::isHoldover(*bare));
    EXPECT_FALSE(SignElement::isStop(*bare));
    EXPECT_FALSE(SignElement::isManual(*bare));
}

TEST(SignElement, LimbsLiveInTheChildrenNotInTheTierText)
{
    const auto sign = parsedElement(
        QStringLiteral("<sign><limbs>ignored<body>RL</body><shoulders>UL</shoulders><head>NO</head></limbs></sign>"));
    EXPECT_EQ(SignElement::limbsCode(*sign, LimbsPart::Body), QStringLiteral("RL"));
    EXPECT_EQ(SignElement::limbsCode(*sign, LimbsPart::Shoulders), QStringLiteral("UL"));
    EXPECT_EQ(SignElement::limbsCode(*sign, LimbsPart::Head), QStringLiteral("NO"));
    EXPECT_EQ(SignElement::limbsValue(*sign), QStringLiteral("RL UL NO"));

    // A missing child keeps its blank.
    const auto onlyBody = parsedElement(QStringLiteral("<sign><limbs><body>T1</body></limbs></sign>"));
    // The two separators are written whether or not a part exists, so "T1" is followed by two
    // blanks, and limbs without any children read as two blanks.
    EXPECT_EQ(SignElement::limbsValue(*onlyBody), QStringLiteral("T1  "));
    const auto textOnly = parsedElement(QStringLiteral("<sign><limbs>RL UL NO</limbs></sign>"));
    EXPECT_EQ(SignElement::limbsValue(*textOnly), QStringLiteral("  "));
    EXPECT_EQ(SignElement::limbsCode(*textOnly, LimbsPart::Body), QString());
}

TEST(SignElement, ActionsReadAsActionStrings)
{
    // Address, target and, for a url, label are each followed by "* *", even when empty, and a
    // non-empty hide adds its value between two asterisks. With only the label "More" the string
    // is two separators, "More" and a third separator: "* ** *More* *". A slide leaves its label
    // out, and an absent action gives an empty string.
    const struct
    {
        const char *sign;
        Action action;
        const char *expected;
    } cases[] = {
        { "<sign/>", Action::Url, "" },
        { "<sign><url hide=\"true\"><address>a.html</address><target>_blank</target><label>More</label></url></sign>",
            Action::Url, "a.html* *_blank* *More* **true*" },
        { "<sign><url><label>More</label></url></sign>", Action::Url, "* ** *More* *" },
        { "<sign><url hide=\"\"><address>a.html</address></url></sign>", Action::Url, "a.html* ** ** *" },
        { "<sign><slide hide=\"false\"><address>s1</address><target>t</target><label>x</label></slide></sign>",
            Action::Slide, "s1* *t* **false*" },
        { "<sign><url><address>a</address></url></sign>", Action::Slide, "" },
    };
    for (const auto &c : cases) {
        const auto sign = parsedElement(QString::fromUtf8(c.sign));
        EXPECT_EQ(SignElement::actionString(*sign, c.action), QString::fromUtf8(c.expected)) << c.sign;
    }

    const auto sign = parsedElement(
        QStringLiteral("<sign><url hide=\"TRUE\"><address>a&amp;b</address></url><slide><target/></slide></sign>"));
    const auto url = SignElement::action(*sign, Action::Url);
    // Stops the test here, because the next lines dereference the action.
    ASSERT_TRUE(url);
    EXPECT_TRUE(SignElement::isHidden(*url));
    EXPECT_EQ(SignElement::actionField(*url, ActionField::Address), QStringLiteral("a&b"));
    EXPECT_EQ(SignElement::actionField(*url, ActionField::Label), QString());
    const auto slide = SignElement::action(*sign, Action::Slide);
    ASSERT_TRUE(slide);
    // A slide without a hide attribute counts as visible.
    EXPECT_FALSE(SignElement::isHidden(*slide));
}

} // namespace
