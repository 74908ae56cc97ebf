/*
 * Pins down the exact text that GetXMLString gives, for trees built in memory and for trees read
 * back from their own output. The writer puts a carriage return and tabs before comments and
 * before end tags that do not follow text, and a carriage return after each top-level node.
 * Reading keeps most of these breaks as text, so several tests write, read and write again to show
 * where white space grows and where it stays the same. A RecordingPrompter catches the message of
 * a save that fails.
 */
#include "XmlTestHelpers.h"

#include "platform/windows/RecordingPrompter.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLComment.h"
#include "xml/MyXMLDeclaration.h"
#include "xml/MyXMLPInstruction.h"
#include "xml/MyXMLTextSection.h"

#include <gtest/gtest.h>

namespace {
// Takes plain text, not markup: the writer does the escaping, so a "<" given here comes out as
// &lt;.
std::shared_ptr<MyXMLTextSection> text(const QString &raw)
{
    return std::make_shared<MyXMLTextSection>(raw);
}

std::shared_ptr<MyXMLComment> comment(const QString &data)
{
    return std::make_shared<MyXMLComment>(data);
}

// a holds b (the text hi, then the comment note) and then an empty c.
std::shared_ptr<MyXMLContainer> workedExample()
{
    auto document = std::make_shared<MyXMLContainer>();
    auto a = element(QStringLiteral("a"));
    auto b = element(QStringLiteral("b"));
    b->AddObject(text(QStringLiteral("hi")));
    b->AddObject(comment(QStringLiteral("note")));
    a->AddObject(b);
    a->AddObject(element(QStringLiteral("c")));
    document->AddObject(a);
    return document;
}

// The three nodes stand side by side with no text between them, so every line break in the first
// output comes from the writer.
std::shared_ptr<MyXMLContainer> newDocument()
{
    auto document = std::make_shared<MyXMLContainer>();
    // The data leaves out the delimiters; the writer puts <? and ?> around an instruction and <!
    // and > around a declaration.
    document->AddObject(std::make_shared<MyXMLPInstruction>(
        QStringLiteral("xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"")));
    document->AddObject(std::make_shared<MyXMLDeclaration>(
        QStringLiteral("DOCTYPE signedtext SYSTEM \"http://orvik.example/Orvik/SignedText.dtd\"")));
    auto root = element(QStringLiteral("signedtext"));
    root->SetAttribute(QStringLiteral("database"), QStringLiteral("SignData.rsd"));
    root->SetAttribute(QStringLiteral("language"), QStringLiteral("sgn-gb"));
    document->AddObject(root);
    return document;
}
} // namespace

TEST(MyXMLWriter, EmptyElementsAndAttributes)
{
    EXPECT_EQ(MyXMLElement(QStringLiteral("sign")).GetXMLString(), QStringLiteral("<sign/>"));
    // The constructor reads attributes out of the tag text. Single quotes come back as double
    // ones, and &amp; is not escaped a second time.
    EXPECT_EQ(MyXMLElement(QStringLiteral("sign gloss=\"A&amp;B\" signid='3'")).GetXMLString(),
        QStringLiteral("<sign gloss=\"A&amp;B\" signid=\"3\"/>"));
    // An empty text section still counts as content, so the element gets a start and an end tag
    // instead of the short form.
    MyXMLElement mouth(QStringLiteral("mouth"));
    mouth.AddObject(text(QString()));
    EXPECT_EQ(mouth.GetXMLString(), QStringLiteral("<mouth></mouth>"));
}

TEST(MyXMLWriter, CommentIndentationFollowsTheLevel)
{
    // The level gives the tabs before the comment, and the end tag gets one fewer: two and one at
    // level 2. Without a level neither gets any.
    MyXMLElement holder(QStringLiteral("e"));
    holder.AddObject(comment(QStringLiteral("c")));
    EXPECT_EQ(holder.GetXMLString(2), QStringLiteral("<e>\r\t\t<!--c-->\r\t</e>"));
    EXPECT_EQ(holder.GetXMLString(), QStringLiteral("<e>\r<!--c-->\r</e>"));
}

TEST(MyXMLWriter, MixedContentGetsNoLineBreaks)
{
    // Even at level 3 nothing is added, because the last node is text and the element inside gets
    // no break of its own. The line feed in the text is written as a carriage return.
    MyXMLElement mixed(QStringLiteral("m"));
    mixed.AddObject(text(QStringLiteral("one ")));
    mixed.AddObject(element(QStringLiteral("b")));
    mixed.AddObject(text(QStringLiteral(" two\n<")));
    EXPECT_EQ(mixed.GetXMLString(3), QStringLiteral("<m>one <b/> two\r&lt;</m>"));
}

TEST(MyXMLWriter, TreeBuiltInMemoryRunsStartTagsTogether)
{
    // Start tags follow each other without a break. The end tag of mouth comes after text and
    // stays on the line; those of sign and utterance come after an element, so each gets a break
    // and its level's tabs.
    MyXMLElement utterance(QStringLiteral("utterance spoken=\"x\""));
    auto sign = element(QStringLiteral("sign gloss=\"A\""));
    auto mouth = element(QStringLiteral("mouth"));
    mouth->AddObject(text(QStringLiteral("m")));
    sign->AddObject(mouth);
    sign->AddObject(element(QStringLiteral("src")));
    utterance.AddObject(sign);
    EXPECT_EQ(utterance.GetXMLString(1),
        QStringLiteral("<utterance spoken=\"x\"><sign gloss=\"A\"><mouth>m</mouth><src/>\r\t</sign>\r</utterance>"));
}

TEST(MyXMLWriter, ContainerInsideATreeWritesNothing)
{
    // The x inside the inner container is lost from the output, yet the container still counts as
    // a last node that is not text, hence the break before the end tag.
    MyXMLElement parent(QStringLiteral("p"));
    auto inner = std::make_shared<MyXMLContainer>();
    inner->AddObject(element(QStringLiteral("x")));
    parent.AddObject(text(QStringLiteral("t")));
    parent.AddObject(inner);
    EXPECT_EQ(parent.GetXMLString(), QStringLiteral("<p>t\r</p>"));
}

TEST(MyXMLWriter, WorkedExample)
{
    const QString expected = QStringLiteral("<a><b>hi\r\t\t<!--note-->\r\t</b><c/>\r</a>\r");
    EXPECT_EQ(workedExample()->GetXMLString(), expected);
}

TEST(MyXMLWriter, ReadAndSaveAddsOneBreakBeforeCommentsEachCycle)
{
    // The break and two tabs before the comment are read as part of the text "hi", and the writer
    // then adds its own again, so each cycle adds "\r\t\t" there. The breaks before the end tags
    // do not grow: once read they are text, and after text the writer adds none.
    const QString first = workedExample()->GetXMLString();
    const MyXMLContainer read(first, false);
    const auto a = read.GetElement(QStringLiteral("a"));
    EXPECT_EQ(contentPicture(*a), (QStringList { "b", "c", "Text:\n" }));
    EXPECT_EQ(contentPicture(*a->GetElement(1)), (QStringList { "Text:hi\n\t\t", "Comment:note", "Text:\n\t" }));
    const QString second = read.GetXMLString();
    EXPECT_EQ(second, QStringLiteral("<a><b>hi\r\t\t\r\t\t<!--note-->\r\t</b><c/>\r</a>\r"));
    const QString third = MyXMLContainer(second, false).GetXMLString();
    EXPECT_EQ(third, QStringLiteral("<a><b>hi\r\t\t\r\t\t\r\t\t<!--note-->\r\t</b><c/>\r</a>\r"));
}

TEST(MyXMLWriter, NewDocumentAndItsTopLevelLineBreaks)
{
    const QString prolog = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>");
    const QString doctype
        = QStringLiteral("<!DOCTYPE signedtext SYSTEM \"http://orvik.example/Orvik/SignedText.dtd\">");
    const QString root = QStringLiteral("<signedtext database=\"SignData.rsd\" language=\"sgn-gb\"/>");
    const QString written = newDocument()->GetXMLString();
    EXPECT_EQ(written, prolog + "\r" + doctype + "\r" + root + "\r");

    // Each break between top-level nodes is kept as text and followed by a new one, so one becomes
    // two and then three. The break after the root stays single, since the last one in the input
    // is not kept.
    const QString again = MyXMLContainer(written, false).GetXMLString();
    EXPECT_EQ(again, prolog + "\r\r" + doctype + "\r\r" + root + "\r");
    const QString thrice = MyXMLContainer(again, false).GetXMLString();
    EXPECT_EQ(thrice, prolog + "\r\r\r" + doctype + "\r\r\r" + root + "\r");
}

TEST(MyXMLWriter, DocumentInsideTheRootSavesUnchanged)
{
    // Nothing grows here: there are no comments, every break inside the root is already text, and
    // the root is the only top-level node. The entities in attributes also come out as they went
    // in.
    const QString body = QStringLiteral("<signedtext database=\"db\" title=\"a &amp; b\">\r"
                                        "\t<utterance spoken=\"It&apos;s &lt;here&gt;\">\r"
                                        "\t\t<sign gloss=\"HOUSE\" signid=\"12\">\r"
                                        "\t\t\t<mouth>haus</mouth>\r"
                                        "\t\t\t<hamnosys manual=\"true\">hamflathand,hamextfingeru</hamnosys>\r"
                                        "\t\t\t<limbs><body/><shoulders>s</shoulders><head/>\r\t\t\t</limbs>\r"
                                        "\t\t</sign>\r"
                                        "\t</utterance>\r"
                                        "</signedtext>");
    const QString document = body + "\r";
    const MyXMLContainer read(document, false);
    EXPECT_EQ(read.GetXMLString(), document);
    EXPECT_EQ(MyXMLContainer(read.GetXMLString(), false).GetXMLString(), document);
}

TEST(MyXMLWriter, NullNodeFailsTheSaveWithItsMessage)
{
    // A null node deep in the tree makes the whole save give an empty string. The message ends
    // with the text finished so far, which is the instruction and its break but nothing of the
    // root that failed.
    RecordingPrompter prompter;
    InspectableContainer document;
    document.AddObject(std::make_shared<MyXMLPInstruction>(QStringLiteral("xml version=\"1.0\"")));
    auto root = std::make_shared<RawElement>(QStringLiteral("root"));
    auto inner = std::make_shared<RawElement>(QStringLiteral("inner"));
    inner->forceContent(nullptr);
    root->AddObject(inner);
    document.AddObject(root);
    EXPECT_EQ(document.GetXMLString(), QString());
    EXPECT_EQ(prompter.messages(),
        QStringList { QStringLiteral("Problem beim Sichern: MyXMLContainer.GetXMLString. <?xml version=\"1.0\"?>\r") });

    // This recorder takes over while the first still exists. Nothing was written before the null,
    // so the message ends after its space.
    RecordingPrompter second;
    InspectableContainer topLevelNull;
    topLevelNull.forceContent(nullptr);
    EXPECT_EQ(topLevelNull.GetXMLString(), QString());
    EXPECT_EQ(second.messages(), QStringList { QStringLiteral("Problem beim Sichern: MyXMLContainer.GetXMLString. ") });
}

TEST(MyXMLWriter, EmptyDocumentGivesEmptyText)
{
    // An empty result alone looks just like a failed save; the lack of a message tells them apart.
    RecordingPrompter prompter;
    EXPECT_EQ(MyXMLContainer().GetXMLString(), QString());
    EXPECT_TRUE(prompter.messages().isEmpty());
}
