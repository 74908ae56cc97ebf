// SiGML+ documents: header, paragraphs, action lines and the converter run
// per utterance.
#include "SiGMLTestSupport.h"
#include "support/ConverterStandIn.h"

#include "platform/windows/RecordingPrompter.h"
#include "sigml/SiGML.h"
#include "sigml/SiGMLProgress.h"

#include <gtest/gtest.h>

using namespace SiGMLTestSupport;

namespace {

// Both lines end in a carriage return, so the sigmlplus element follows directly and tests can
// look for it behind a return.
const char *const Header = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r"
                           "<!DOCTYPE sigmlplus SYSTEM \"https://orvik-editor.org/Orvik/SiGMLPlus.dtd\">\r";

// Turns each call into a line of text in one shared list, so a single comparison checks the
// values, the order and the number of calls.
class RecordingProgress : public SiGMLProgress
{
public:
    void start(int maximum) override { events << QStringLiteral("start %1").arg(maximum); }
    void advance(int value) override { events << QStringLiteral("advance %1").arg(value); }
    void finish() override { events << QStringLiteral("finish"); }

    QStringList events;
};

// The url line comes before the slide line whatever their order in the sign. Attributes keep a
// fixed order too, and an empty or missing field gives no attribute. The hide attribute appears
// only for true, read in either letter case and written in small letters. A label is written for a
// url but left out for a slide. A sign with neither element gives an empty text.
TEST(SiGMLPlusActions, ActionLines)
{
    const struct
    {
        const char *sign;
        int number;
        const char *expected;
    } cases[] = {
        { "<sign/>", 1, "" },
        { "<sign><url HIDE=\"TRUE\"><address>a.html</address></url></sign>", 2,
            "<urlaction signno=\"2\" hide=\"true\" address=\"a.html\" />\r" },
        { "<sign><url><address></address></url></sign>", 1, "<urlaction signno=\"1\" />\r" },
        { "<sign><url hide=\"false\"><label>L&amp;M</label><target>t</target><address>'a'</address></url></sign>", 7,
            "<urlaction signno=\"7\" address=\"&apos;a&apos;\" target=\"t\" label=\"L&amp;M\" />\r" },
        { "<sign><slide hide=\"true\"><address>s.png</address><target>main</target><label>L</label></slide></sign>", 3,
            "<slideaction signno=\"3\" hide=\"true\" address=\"s.png\" target=\"main\" />\r" },
        { "<sign><slide><target>x</target></slide><url><address>a</address></url></sign>", 1,
            "<urlaction signno=\"1\" address=\"a\" />\r<slideaction signno=\"1\" target=\"x\" />\r" },
        { "<sign><url><address>line\r\nnext</address></url></sign>", 1,
            "<urlaction signno=\"1\" address=\"line\rnext\" />\r" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(
            SiGML::ExtractActions(*parsedElement(QString::fromUtf8(c.sign)), c.number), QString::fromUtf8(c.expected))
            << c.sign;
}

// A given name wins over the title, the title serves when the name is empty, and Untitled is the
// last resort.
TEST(SiGMLPlusActions, ExportFileNames)
{
    const auto titled = parsedElement(QStringLiteral("<signedtext title=\"Tale\"/>"));
    const auto untitled = parsedElement(QStringLiteral("<signedtext/>"));
    EXPECT_EQ(SiGML::SiGMLplusFileName(*titled, QStringLiteral("Story")), QStringLiteral("Story.SIGMLplus"));
    EXPECT_EQ(SiGML::SiGMLplusFileName(*titled, QStringLiteral("Story.XML")), QStringLiteral("Story.SIGMLplus"));
    // Once the name ends in .xml, the earlier .xml inside it is replaced as well, not just the
    // ending.
    EXPECT_EQ(
        SiGML::SiGMLplusFileName(*titled, QStringLiteral("a.xml.b.xml")), QStringLiteral("a.SIGMLplus.b.SIGMLplus"));
    // Here .xml is not the ending, so nothing is replaced and the new extension is appended.
    EXPECT_EQ(
        SiGML::SiGMLplusFileName(*titled, QStringLiteral("a.xml.orvik")), QStringLiteral("a.xml.orvik.SIGMLplus"));
    EXPECT_EQ(SiGML::SiGMLplusFileName(*titled, QString()), QStringLiteral("Tale.SIGMLplus"));
    EXPECT_EQ(SiGML::SiGMLplusFileName(*untitled, QString()), QStringLiteral("Untitled.SIGMLplus"));
}

// GoogleTest builds a new fixture for each test, so the recorded events start out empty. The
// converter check runs in SetUp, ahead of the test body.
class SiGMLPlusDocument : public ::testing::Test
{
protected:
    void SetUp() override { ORVIK_REQUIRE_CONVERTER(converter); }

    ConverterStandIn converter;
    RecordingPrompter prompter;
    RecordingProgress progress;
};

TEST_F(SiGMLPlusDocument, WholeDocument)
{
    converter.setOutput("<sigml>\n<g/>\n</sigml>\n");
    const auto root = parsedElement(QStringLiteral(
        "<signedtext database=\"db\" template=\"t&lt;1&gt;\" TextURL=\"http://x/a?b=1&amp;c=2\" title=\"A &amp; B\">\r"
        "\t<utterance spoken=\"salt &amp; pepper &lt;b&gt;\">"
        "<sign gloss=\"ONE\"><hamnosys>hamfist</hamnosys><url hide=\"TRUE\"><address>a.html</address></url></sign>"
        "<sign gloss=\"TWO\"><url><address></address></url></sign></utterance>\r"
        "\t<utterance><sign gloss=\"THREE\"><slide><address>s.png</address><target>main</target><label>L</label>"
        "</slide><url><target>t&quot;</target></url></sign></utterance>\r"
        "\t<utterance spoken=\"\"/>\r</signedtext>"));

    // The root attributes come out as title, texturl and template, not in their order in the
    // source, and the database attribute is not carried over. Sign numbers in the action lines
    // start again at 1 in each paragraph.
    EXPECT_EQ(SiGML::GetSIGMLplus(*root, &progress),
        QString::fromUtf8(Header)
            + crLines({
                "<sigmlplus title=\"A &amp; B\" texturl=\"http://x/a?b=1&amp;c=2\" template=\"t&lt;1&gt;\">",
                "",
                "<paragraph>",
                "<spoken>salt &amp; pepper <b></spoken>",
                "<urlaction signno=\"1\" hide=\"true\" address=\"a.html\" />",
                "<urlaction signno=\"2\" />",
                "<sigml>",
                "",
                "<g/>",
                "</sigml>",
                "</paragraph>",
                "",
                "<paragraph>",
                "<urlaction signno=\"1\" target=\"t&quot;\" />",
                "<slideaction signno=\"1\" address=\"s.png\" target=\"main\" />",
                "<sigml>",
                "",
                "<g/>",
                "</sigml>",
                "</paragraph>",
                "",
                "<paragraph>",
                "<sigml>",
                "",
                "<g/>",
                "</sigml>",
                "</paragraph>",
                "",
                "",
            })
            + QStringLiteral("</sigmlplus>"));
    EXPECT_EQ(progress.events, QStringList({ "start 3", "advance 1", "advance 2", "advance 3", "finish" }));
    EXPECT_EQ(prompter.messages(), QStringList());

    // One run per utterance, in document order, each on that utterance's SiGML.
    ASSERT_EQ(converter.runs(), 3);
    // Both the elements and the recorded runs count from 1. The expected input is built by the
    // same steps as the export: extract the signs, wrap them, renumber the glosses, then encode as
    // UTF-8.
    for (int i = 1; i <= 3; ++i) {
        const QString sigml = SiGML::WrapSiGML(SiGML::ExtractSiGMLfromUtterance(*root->GetElement(i)));
        EXPECT_EQ(converter.input(i), SiGML::RenumberGlosses(sigml).toUtf8()) << i;
    }
    EXPECT_EQ(converter.leftovers(), QStringList());
}

// An attribute that is present but empty is still written, while the absent ones are left out. A
// carriage return in the title becomes a space, which keeps the opening tag on one line. The null
// progress shows that the export also works without one.
TEST_F(SiGMLPlusDocument, RootAttributes)
{
    converter.setOutput("<sigml></sigml>");
    const auto root = parsedElement(QStringLiteral("<signedtext title=\"\"/>"));
    EXPECT_TRUE(SiGML::GetSIGMLplus(*root, nullptr).contains(QLatin1String("\r<sigmlplus title=\"\">\r")));
    root->SetAttribute(QStringLiteral("title"), QStringLiteral("one\rtwo"));
    EXPECT_TRUE(SiGML::GetSIGMLplus(*root, nullptr).contains(QLatin1String("\r<sigmlplus title=\"one two\">\r")));
}

// With no paragraphs, only the three carriage returns of the frame stand between the tags.
// Progress is still started, with a maximum of 0, and finished, but the converter is not run.
TEST_F(SiGMLPlusDocument, DocumentWithoutUtterances)
{
    const auto root = parsedElement(QStringLiteral("<signedtext>\r</signedtext>"));
    EXPECT_EQ(SiGML::GetSIGMLplus(*root, &progress),
        QString::fromUtf8(Header) + QStringLiteral("<sigmlplus>\r\r\r</sigmlplus>"));
    EXPECT_EQ(progress.events, QStringList({ "start 0", "finish" }));
    EXPECT_EQ(converter.runs(), 0);
}

// The third of five utterances fails to convert: the whole document is given
// up at once and the progress window goes.
TEST_F(SiGMLPlusDocument, AFailingUtteranceGivesNothing)
{
    converter.setMode(QStringLiteral("failon:FAILING"));
    QString text = QStringLiteral("<signedtext>");
    // Glosses are numbered before the converter sees them: the mouth marks the failing one.
    for (const char *mouth : { "one", "two", "FAILING", "four", "five" })
        text += QStringLiteral("<utterance><sign gloss=\"G\"><mouth>%1</mouth></sign></utterance>")
                    .arg(QString::fromUtf8(mouth));
    const auto root = parsedElement(text + QStringLiteral("</signedtext>"));

    // QString() compares equal to an empty string as well as a null one, so this checks only that
    // no partial document comes back.
    EXPECT_EQ(SiGML::GetSIGMLplus(*root, &progress), QString());
    // Hidden before the message, and again as the build ends.
    EXPECT_EQ(progress.events, QStringList({ "start 5", "advance 1", "advance 2", "finish", "finish" }));
    // The third run is the failing one. Utterances four and five never reach the converter, and no
    // third advance is recorded.
    EXPECT_EQ(converter.runs(), 3);
    ASSERT_EQ(prompter.messages().size(), 1);
    // Only the start of the message is compared. The code 3 and the text after it stand together
    // without a separator.
    EXPECT_TRUE(prompter.messages().first().startsWith(QLatin1String("Java execution error code: 3conversion failed")));
    EXPECT_EQ(converter.leftovers(), QStringList());
}

} // namespace
