/*
 * Parses whole documents from strings, bytes and files, and checks the trees they give, the
 * exceptions they throw and the message boxes shown on the way. The tables of cases go through
 * parseAs, which gathers tree, failure and boxes of one parse into a Parsed value, so that results
 * for text and for bytes can be compared. Later tests look at what holds after a parse: repeated
 * content that changes separately, and nodes that outlive their container. Elements, attributes
 * and contents are counted from 1, and so are the positions in the boxes.
 */
#include "XmlTestHelpers.h"

#include "platform/FolderItem.h"
#include "platform/MacRoman.h"
#include "platform/NilObjectException.h"
#include "platform/StackOverflowException.h"
#include "platform/windows/RecordingPrompter.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLParsingException.h"
#include "xml/MyXMLTextSection.h"
#include "xml/NestingLimit.h"

#include "support/TestFolder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {
// A failed parse leaves the tree empty, and so does a successful parse of an empty text, so failed
// has to be checked as well.
struct Parsed
{
    bool failed = false;
    QString tree; // dump of the container when the parse succeeded
    QStringList boxes; // the message boxes shown
};

// Runs one parse of the source with the given container type. A MyXMLParsingException becomes a
// result; an exception of an unrelated type leaves the function and fails the test. The tree is
// dumped inside the try because the container lives just there.
template<typename Document, typename Source>
Parsed parseAs(const Source &source, bool relaxed)
{
    // Has to exist before the container, whose constructor does the parsing and brings up the
    // boxes.
    RecordingPrompter prompter;
    Parsed result;
    try {
        const Document container(source, relaxed);
        EXPECT_TRUE(container.IsComplete());
        result.tree = dump(container);
    } catch (const MyXMLParsingException &) {
        result.failed = true;
    }
    // Taken after the try, so that the boxes of a failed parse are kept too.
    result.boxes = prompter.messages();
    return result;
}

Parsed parse(const QString &text, bool relaxed)
{
    return parseAs<MyXMLContainer>(text, relaxed);
}

// The bytes go in undecoded, so finding their encoding is part of what is run.
Parsed parseBytes(const QByteArray &bytes, bool relaxed)
{
    return parseAs<FileBytesContainer>(bytes, relaxed);
}

// Builds the text of one parser box. Nothing separates the number from the word after it: box(7,
// "b") gives "MyXMLParsingException. position:7tag:b".
QString box(int position, const QString &tag)
{
    return QStringLiteral("MyXMLParsingException. position:") + QString::number(position) + QStringLiteral("tag:")
        + tag;
}
} // namespace

TEST(MyXMLParser, SimpleElementLeavesTheParserAtRest)
{
    RecordingPrompter prompter;
    const InspectableContainer container(QStringLiteral("<a>x</a>"), false);
    EXPECT_EQ(dump(container), QStringLiteral("(a(\"x\"))"));
    EXPECT_TRUE(container.IsComplete());
    EXPECT_TRUE(container.GetElement(1)->IsComplete());
    EXPECT_EQ(container.pendingText(), QString());
    // The position is 1 and not 9, the place after the eight characters read: a finished parse
    // does not keep where it stopped.
    EXPECT_EQ(container.currentPosition(), 1);
    EXPECT_EQ(container.GetName(), QString());
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST(MyXMLParser, Structures)
{
    struct Case
    {
        const char *text;
        bool relaxed;
        const char *tree;
    };
    // In relaxed mode li and br without an end tag are empty elements with the text beside them,
    // while a and b left open hold what follows. A single character after the root is not read,
    // but of "xy" both are. An attribute must have white space before it, so the y that touches
    // the value of x is lost and z is kept. A space before the equals sign becomes part of the
    // name.
    const Case cases[] = {
        // As the program writes a document: the line break after the root is not read.
        { "<?xml version=\"1.0\"?>\r<!DOCTYPE s SYSTEM \"x\">\r<s/>\r", false,
            "(Processing Instruction:xml version=\"1.0\",\"\n\",DOCTYPE:s SYSTEM \"x\",\"\n\",s)" },
        { "<s/>\r\n", false, "(s,\"\n\")" },
        { "<u>\r\t\t<sign/>\r\t\t<sign/>\r\t</u>", false, "(u(\"\n\t\t\",sign,\"\n\t\t\",sign,\"\n\t\"))" },
        { "<a>x</A>", false, "(a(\"x\"))" },
        { "<a>x</A>", true, "(a(\"x\"))" },
        { "<a k=\"1\">x</a >", false, "(a[k=1](\"x\"))" },
        { "<a>x</a >", true, "(a(\"x\"))" },
        { "<p>one<br>two</p>", true, "(p(\"one\",br,\"two\"))" },
        { "<a><b>text", true, "(a(b(\"text\")))" },
        { "<ul><li>1<li>2</ul>", true, "(ul(li,\"1\",li,\"2\"))" },
        { "<a gloss=\"H\" hand='f'/>", false, "(a[gloss=H][hand=f])" },
        { "<a x=1>y</a>", true, "(a[x=1](\"y\"))" },
        { "<a x=\"1\"y=\"2\" z=\"3\"/>", false, "(a[x=1][z=3])" },
        { "<a x =\"1\"/>", false, "(a[x =1])" },
        { "<a\rx=\"1\">y</a>", true, "(a[x=1](\"y\"))" },
        { "<!DOCTYPE d [ <!ENTITY e \"<x>\"> ]><d/>", false, "(DOCTYPE:d [ <!ENTITY e \"<x>\"> ],d)" },
        { "<a><![cdata[<b>]]></a>", false, "(a(CDATA:<b>))" },
        { "<a><!-- c --><?pi x?></a>", false, "(a(Comment: c ,Processing Instruction:pi x))" },
        { "<a>&lt;&amp;&auml;\r\n</a>", false, "(a(\"<&\u00E4\n\"))" },
        { "", false, "" },
        { "<", false, "" },
        { "<a/><", false, "(a)" },
        { "<a/>x", false, "(a)" },
        { "<a/>xy", false, "(a,\"xy\")" },
        // The end-tag look-ahead may be satisfied by text that is not the end tag.
        { "<a><!--</a>-->", false, "(a(Comment:</a>))" },
        { "<b><b></b>", false, "(b(b))" },
        { "<>x</>", false, "((\"x\"))" },
    };
    for (const Case &c : cases) {
        const Parsed parsed = parse(QString::fromUtf8(c.text), c.relaxed);
        EXPECT_FALSE(parsed.failed) << c.text;
        EXPECT_EQ(parsed.tree, QString::fromUtf8(c.tree)) << c.text;
        // Irregular input that is accepted must be accepted silently.
        EXPECT_TRUE(parsed.boxes.isEmpty()) << c.text;
    }
}

// The boxes run from the innermost level outwards. A failure need not show one: the relaxed rows
// with an empty list throw all the same, which is why failed is checked apart from the boxes.
TEST(MyXMLParser, FailuresAndTheirMessageBoxes)
{
    struct Case
    {
        const char *text;
        bool relaxed;
        QStringList boxes;
    };
    // A position names the next unread character. In "<a><b></a>" two tags take six characters, so
    // the missing end of b is reported at 7, and then a at the same place. An item without an end
    // is not consumed: the comment in "<a><!-- x</a>" starts at 4 and is reported at 4, with an
    // empty tag. Strict mode looks for the end tag before it reads the content, so "<a><b>x" fails
    // on a at 4 and shows no box for b.
    const Case cases[] = {
        { "<a><b></a>", false, { box(7, "b"), box(7, "a") } },
        { "<a></b></a>", true, {} },
        { "<a>x</a >", false, { box(4, "a") } },
        { "<a>x</ a></a>", false, { box(10, "/ a"), box(10, "a") } },
        { "<a/ >", false, { box(6, "a/ ") } },
        { "<a>x</ a>", true, {} },
        { "<a x=1/>", false, { box(9, "a x=1/") } },
        { "<a x/>", true, { box(7, "a x/") } },
        { "<a\rx=\"1\">y</a>", false, { box(10, "a\rx=\"1\"") } },
        { "<a><!-- x</a>", false, { box(4, ""), box(4, "a") } },
        { "<a><!-- x</a>", true, { box(4, ""), box(4, "a") } },
        { "<a><b/><![CDATA[x</a>", false, { box(8, "b/"), box(8, "a") } },
        { "<a><?x</a>", false, { box(4, ""), box(4, "a") } },
        { "<!DOCTYPE [ x>", false, { box(1, "DOCTYPE [ x") } },
        { "<a></a><a>x", false, { box(11, "a") } },
        { "<a><b>x", false, { box(4, "a") } },
        // An end tag at the top level never ends the parse silently.
        { "</><root/>", false, { box(4, "/") } },
        { "</><root/>", true, {} },
        { "<a/></a>", false, { box(9, "/a") } },
    };
    for (const Case &c : cases) {
        const Parsed parsed = parse(QString::fromUtf8(c.text), c.relaxed);
        EXPECT_TRUE(parsed.failed) << c.text;
        EXPECT_EQ(parsed.boxes, c.boxes) << c.text;
    }
}

TEST(MyXMLParser, UnterminatedTagShowsTheStartOfWhatFollows)
{
    const Parsed parsed = parse(QStringLiteral("<a><b c=\"1\" ") + QString(200, u'x'), true);
    ASSERT_TRUE(parsed.failed);
    ASSERT_EQ(parsed.boxes.size(), 2);
    // The tag in the box is cut at 80 characters: eight up to the space after the value, and 72 of
    // the 200 that follow. Position 4 is where the unfinished tag begins.
    EXPECT_EQ(parsed.boxes[0], box(4, QStringLiteral("b c=\"1\" ") + QString(72, u'x')));
}

// Strict mode refuses the unquoted y. On the way out each open element adds a box with its start
// tag as written, attributes included, and the position stays that of the failure.
TEST(MyXMLParser, OneBoxPerOpenLevelInnermostFirst)
{
    const QString text = QStringLiteral("<signedtext>\r<utterance spoken=\"x\">\r<sign gloss=\"A\">\r<mouth x=y>"
                                        "</mouth></sign></utterance></signedtext>");
    const Parsed parsed = parse(text, false);
    ASSERT_TRUE(parsed.failed);
    // The place right after the malformed tag. One is added because indexOf counts from 0 and the
    // boxes from 1.
    const int position = static_cast<int>(text.indexOf(QStringLiteral("</mouth>")) + 1);
    EXPECT_EQ(parsed.boxes,
        (QStringList { box(position, "mouth x=y"), box(position, "sign gloss=\"A\""),
            box(position, "utterance spoken=\"x\""), box(position, "signedtext") }));
}

TEST(MyXMLParser, NestingIsBoundedThroughTheStackOverflowPath)
{
    // Wraps a single character in the given number of elements, so levels is also the depth of the
    // tree.
    const auto nested = [](int levels) {
        QString text;
        for (int i = 0; i < levels; ++i)
            text += QStringLiteral("<d>");
        text += u'x';
        for (int i = 0; i < levels; ++i)
            text += QStringLiteral("</d>");
        return text;
    };
    {
        // This prompter has a block of its own, so it is gone before the next one begins to
        // collect.
        RecordingPrompter prompter;
        const MyXMLContainer deepest(nested(NestingLimit::maxDepth), false);
        // The deepest tree that can be read must also be writable, so the bound has to leave room
        // for the writer.
        EXPECT_FALSE(deepest.GetXMLString().isEmpty());
        EXPECT_TRUE(prompter.messages().isEmpty());
    }
    // One box for the bound, not one per level.
    RecordingPrompter prompter;
    // The text is well formed, so the failure is reported as a StackOverflowException and not as a
    // parsing failure.
    EXPECT_THROW(MyXMLContainer(nested(NestingLimit::maxDepth + 1), false), StackOverflowException);
    EXPECT_EQ(prompter.messages(), QStringList { QStringLiteral("stackOverflowException") });
}

// Beyond ten open levels a failure shows the boxes of the ten innermost and
// then how many more levels were open.
TEST(MyXMLParser, ManyOpenLevelsShowTheTenInnermostBoxesThenACount)
{
    struct Case
    {
        int elements; // open around the malformed tag; the document's own level comes on top
        const char *last; // the box after the ten innermost, if any
    };
    // The malformed tag has a box of its own, so ten boxes cover it and nine elements. With 10
    // elements one is left over; with 25 it is 25 + 1 - 10 = 16. The rows also cover the singular
    // and the plural wording.
    const Case cases[]
        = { { 9, nullptr }, { 10, "\u2026 and 1 more open element." }, { 25, "\u2026 and 16 more open elements." } };
    for (const Case &c : cases) {
        QString text;
        for (int i = 1; i <= c.elements; ++i)
            text += QStringLiteral("<e%1>").arg(i);
        text += QStringLiteral("<x y=1/>");
        // Has to be taken before the end tags are added: the text now ends with the malformed tag,
        // and its size plus one is the place right after it.
        const int position = static_cast<int>(text.size() + 1);
        for (int i = c.elements; i >= 1; --i)
            text += QStringLiteral("</e%1>").arg(i);
        QStringList expected { box(position, QStringLiteral("x y=1/")) };
        // Counts down because the element opened last is the innermost. The limit of ten includes
        // the box already in the list.
        for (int i = c.elements; i >= 1 && expected.size() < 10; --i)
            expected << box(position, QStringLiteral("e%1").arg(i));
        if (expected.size() < 10)
            expected << box(position, QString());
        if (c.last)
            expected << QString::fromUtf8(c.last);
        const Parsed parsed = parse(text, false);
        EXPECT_TRUE(parsed.failed) << c.elements;
        EXPECT_EQ(parsed.boxes, expected) << c.elements;
    }
}

TEST(MyXMLParser, FilesAreReadAsUtf8OrElseMacRoman)
{
    TestFolder folder;
    const QString text = QStringLiteral("<s spoken=\"Gr\u00FC\u00DFe \u00E4\">\r\t<m>\uE000\u00E9</m>\r</s>\r");
    const QString utf8 = folder.write(QStringLiteral("doc.orvik"), text.toUtf8());
    const MyXMLContainer fromUtf8 { QFileInfo(utf8) };
    // The result equals the file to its last character. The final line break is there because the
    // writer puts one after the root.
    EXPECT_EQ(fromUtf8.GetXMLString(), text);

    const QString latin = QStringLiteral("<s spoken=\"Gr\u00FC\u00DFe\"/>");
    // In Mac Roman the two special letters are single bytes above 127 that do not form valid UTF-8
    // here, and this is what makes the reader turn to the other encoding.
    const QString macRoman = folder.write(QStringLiteral("old.xml"), MacRoman::encode(latin));
    const MyXMLContainer fromMacRoman { FolderItem(macRoman) };
    EXPECT_EQ(fromMacRoman.GetElement(1)->GetAttribute(QStringLiteral("spoken"))->GetValue(),
        QStringLiteral("Gr\u00FC\u00DFe"));
}

// Files are read from their bytes without a UTF-16 copy of the whole: the
// tree, the failures and the positions in their messages are those of the
// decoded text.
TEST(MyXMLParser, FileBytesReadAsTheirDecodedText)
{
    struct Case
    {
        const char *bytes;
        bool relaxed;
    };
    // Positions and lengths must count UTF-16 units, not bytes: the emoji is four bytes but two
    // units, so after the root its first half is read and its second is not. The long row puts
    // such characters before an unfinished tag and inside the part of it that a box shows. Other
    // rows have names whose start and end tags differ in case beyond ASCII, or a byte order mark
    // at the start, in a text or in a name. A lone C3 and the encoded surrogate ED A0 80 are not
    // valid UTF-8.
    const Case cases[] = {
        { "<?xml version=\"1.0\"?>\r<!DOCTYPE s SYSTEM \"x\">\r<s/>\r", false },
        { "<u>\r\t\t<sign g=\"\xC3\xA4&amp;\"/>\r\t\t<sign/>\r\t</u>\r\n", false },
        { "<a>&lt;&amp;&auml;\xC3\xA4\r\n</a>", false },
        { "<a/>\xC3\xA9", false }, // the last character is never read
        { "<a/>x\xC3\xA9", false },
        { "<a/>\xF0\x9F\x98\x80", false }, // its second half is
        { "<a/>x\xE2\x82\xAC", false },
        { "\xEF\xBB\xBF<a>x</a>", false },
        { "<a>\xEF\xBB\xBFx</a>", false },
        { "<\xEF\xBB\xBF\xEF\xBB\xBF"
          "a>x</\xEF\xBB\xBF\xEF\xBB\xBF"
          "A>",
            false },
        { "<\xC3\x84rger k=\"1\">x</\xC3\xA4RGER>", false },
        { "<\xC3\x84rger>x</\xC3\xA4RGER>", false },
        { "<\xC5\xBFign>x</sign>", false },
        { "<sign>x</\xC5\xBFign>", false },
        { "<sign>x</\xC5\xBFign></sign>", false },
        { "<\xC3\xA4><b></\xC3\xA4>", false },
        { "<\xF0\x9F\x98\x80>\xF0\x9F\x98\x80<b></\xF0\x9F\x98\x80>", false },
        { "<a>\xC3\xA9\xC3\xA9<b c=\"\xF0\x9F\x98\x80\xC3\xA9 "
          "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
          "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\xC3\xA9",
            false },
        { "<p>\xC3\xA9<br>\xC3\xA9</p>", true },
        { "<a x=\xC3\xA9>y</a>", true },
        { "<a><b>\xC3\xA9", true },
        { "<a></b></a>", true },
        { "<a><!-- \xC3\xA9 --><![CDATA[\xC3\xA9]]><?pi \xC3\xA9?></a>", false },
        { "<!DOCTYPE d [ <!ENTITY e \"\xC3\xA9\"> ]><d/>", false },
        { "<a><!-- \xC3\xA9</a>", false },
        { "<a>\xE4</a>", false }, // not UTF-8: Mac Roman
        { "<a>\xC3</a>", false },
        { "<a>\xED\xA0\x80</a>", false },
        { "", false },
    };
    for (const Case &c : cases) {
        // Takes the bytes up to the terminating zero, so a row cannot contain a zero byte itself.
        const QByteArray bytes(c.bytes);
        // The reference: the same bytes decoded first and then parsed as text. The rows give no
        // expected tree, because agreement of the two ways is what is tested.
        const Parsed fromText = parse(MacRoman::decodeUnknown(bytes), c.relaxed);
        const Parsed fromBytes = parseBytes(bytes, c.relaxed);
        EXPECT_EQ(fromBytes.failed, fromText.failed) << c.bytes;
        EXPECT_EQ(fromBytes.tree.toStdString(), fromText.tree.toStdString()) << c.bytes;
        EXPECT_EQ(fromBytes.boxes, fromText.boxes) << c.bytes;
    }
}

// A parsed document holds texts and attributes that repeat only once; each
// place still reads, changes and copies on its own.
TEST(MyXMLParser, RepeatedTextsAndAttributesChangeOneAtATime)
{
    // The two s elements are equal in all parts, and the first two line breaks have the same tab
    // after them, so there is something to share among texts as well as attributes.
    const QString text = QStringLiteral("<u>\r\t<s g=\"A\" f=\"true\">x</s>\r\t<s g=\"A\" f=\"true\">x</s>\r</u>\r");
    for (const bool fromFile : { false, true }) {
        const std::unique_ptr<MyXMLContainer> document = fromFile
            ? std::make_unique<FileBytesContainer>(text.toUtf8(), false)
            : std::make_unique<MyXMLContainer>(text, false);
        const auto u = document->GetElement(1);
        const auto first = u->GetElement(1);
        const auto second = u->GetElement(2);

        const auto firstText = first->GetTextSection();
        // Asking again must give the same object. With a new one for each call, a change made
        // through firstText could be lost.
        EXPECT_EQ(first->GetTextSection(), firstText);
        EXPECT_EQ(first->GetContent(1), firstText);
        firstText->SetData(QStringLiteral("y"));
        EXPECT_EQ(second->GetTextSection()->GetText(), QStringLiteral("x"));
        // The contents of u are line break, s, line break, s, line break. Contents 1 and 3 start
        // with equal text, but just the first loses its tab.
        u->GetContent(1)->SetData(QStringLiteral("\n"));
        EXPECT_EQ(u->GetContent(3)->GetData().toString(), QStringLiteral("\n\t"));

        first->SetAttribute(QStringLiteral("g"), QStringLiteral("B"));
        // Attribute 2 is f. It is changed through the object itself, whereas g is changed through
        // its element; neither way may reach the second s.
        first->GetAttribute(2)->SetData(QStringLiteral("false"));
        EXPECT_EQ(second->GetAttribute(QStringLiteral("g"))->GetValue(), QStringLiteral("A"));
        EXPECT_EQ(second->GetAttribute(QStringLiteral("f")), second->GetAttribute(2));
        EXPECT_EQ(second->GetAttribute(QStringLiteral("f"))->GetValue(), QStringLiteral("true"));
        // The value is matched without regard to case, so "a" finds "A". The first s has "B" by
        // now, which makes the second one the first match.
        EXPECT_EQ(u->GetElement(QStringLiteral("s"), 1, QStringLiteral("g"), QStringLiteral("a")), second);

        // The copy is made after the changes above and takes them along. What is changed in it
        // from here on must not show in the document, although both start with the same content.
        const MyXMLElement copy(*u);
        copy.GetElement(2)->GetTextSection()->SetData(QStringLiteral("z"));
        copy.GetElement(2)->SetAttribute(QStringLiteral("g"), QStringLiteral("C"));
        EXPECT_EQ(document->GetXMLString(),
            QStringLiteral("<u>\r<s g=\"B\" f=\"false\">y</s>\r\t<s g=\"A\" f=\"true\">x</s>\r</u>\r"));
        // Written on its own, an element has no line break after its end tag; the container adds
        // one after the root.
        EXPECT_EQ(copy.GetXMLString(),
            QStringLiteral("<u>\r<s g=\"B\" f=\"false\">y</s>\r\t<s g=\"C\" f=\"true\">z</s>\r</u>"));
    }
}

// Texts and attribute values that differ in one character at any place,
// each twice, so that repeated ones are shared and near ones are not; the
// delimiters stand at every distance from where a search starts.
TEST(MyXMLParser, NearlyEqualTextsAndValuesStayApart)
{
    struct Variant
    {
        // The markup put into the document, while read holds what has to come back for it.
        const char *written;
        const char *read;
        // False for the line ends, which go into the text alone; the attribute then holds the
        // letters around them without the variant.
        bool inValue;
    };
    const Variant variants[] = { { "b", "b", true }, { "&amp;", "&", true }, { "\xC3\xA9", "\xC3\xA9", true },
        { "]", "]", true }, { "\r\n", "\n", false }, { "\r", "\n", false } };
    QByteArray bytes = "<r>";
    QStringList texts;
    QStringList values;
    // Lengths 1 to 20 have 210 places in all. With six variants, each written twice, that makes
    // 2520 elements.
    for (int length = 1; length <= 20; ++length) {
        for (int at = 0; at < length; ++at) {
            for (const Variant &variant : variants) {
                // The letters leave one place for the variant: length 3 with at 1 and "&amp;" is
                // written "a&amp;a" and read as "a&a".
                const QByteArray before(at, 'a');
                const QByteArray after(length - at - 1, 'a');
                const QByteArray written = before + variant.written + after;
                const QString read = QString::fromUtf8(before + variant.read + after);
                const QByteArray value = variant.inValue ? written : before + after;
                for (int twice = 0; twice < 2; ++twice) {
                    bytes += "\r\t<e v=\"" + value + "\">" + written + "</e>";
                    texts << read;
                    values << QString::fromUtf8(variant.inValue ? before + variant.read + after : before + after);
                }
            }
        }
    }
    bytes += "\r</r>\r";
    const FileBytesContainer fromBytes(bytes, false);
    const auto root = fromBytes.GetElement(1);
    // Ends the test on a different number of elements, since a larger one would make the loop
    // index past the end of both lists.
    ASSERT_EQ(root->ElementCount(), texts.size());
    for (int i = 1; i <= root->ElementCount(); ++i) {
        const auto e = root->GetElement(i);
        ASSERT_EQ(e->GetTextSection()->GetText(), texts[i - 1]) << i;
        ASSERT_EQ(e->GetAttribute(QStringLiteral("v"))->GetValue(), values[i - 1]) << i;
    }
    // The loop looks at the parts one by one; this compares the whole tree with the one read from
    // the decoded text.
    EXPECT_EQ(dump(fromBytes).toStdString(), parse(QString::fromUtf8(bytes), false).tree.toStdString());
}

// The file extension chooses the mode, in capitals or not. The same bytes fail under .xml, because
// strict mode wants an end tag for p.
TEST(MyXMLParser, HtmlFilesAreParsedRelaxed)
{
    TestFolder folder;
    const QByteArray html = "<html><body><p>one<br>two</body></html>";
    for (const char *name : { "page.html", "PAGE.HTML", "page.htm" }) {
        const MyXMLContainer page { QFileInfo(folder.write(QString::fromUtf8(name), html)) };
        EXPECT_EQ(dump(page), QStringLiteral("(html(body(p,\"one\",br,\"two\")))")) << name;
    }
    // Takes the boxes of the two failing parses, which are not compared here.
    RecordingPrompter prompter;
    EXPECT_THROW(MyXMLContainer { QFileInfo(folder.write(QStringLiteral("page.xml"), html)) }, MyXMLParsingException);
    EXPECT_THROW(
        MyXMLContainer { QFileInfo(folder.write(QStringLiteral("IntonationMarks.xml"), html)) }, MyXMLParsingException);
}

// A missing file and a folder end in the same exception, thrown by the constructor, and not in an
// empty container.
TEST(MyXMLParser, UnreadableFileIsANilObject)
{
    TestFolder folder;
    EXPECT_THROW(MyXMLContainer { QFileInfo(folder.filePath(QStringLiteral("missing.orvik"))) }, NilObjectException);
    EXPECT_THROW(MyXMLContainer { QFileInfo(folder.path()) }, NilObjectException);
}

// Parsed nodes share memory blocks; every node must stay whole when the
// document and the other nodes are gone, however many blocks a parse used.
TEST(MyXMLParser, NodesOutliveTheirDocument)
{
    QString text = QStringLiteral("<list>");
    for (int i = 0; i < 5000; ++i)
        text += QStringLiteral("\r\t<item n=\"%1\" flag=\"true\">text %1</item>").arg(i);
    text += QStringLiteral("\r</list>\r");
    // The kept nodes come from the start, the end and the middle of the document, so they lie far
    // apart in the order of parsing.
    std::shared_ptr<MyXMLElement> first;
    std::shared_ptr<MyXMLElement> last;
    std::shared_ptr<MyXMLAttribute> attribute;
    {
        // The container and the list go at the end of this block, and just the three kept pointers
        // remain.
        const auto document = std::make_unique<MyXMLContainer>(text, false);
        const auto list = document->GetElement(1);
        first = list->GetElement(1);
        last = list->GetElement(list->ElementCount());
        // Elements count from 1 and n counts from 0, so element 2500 has the value 2499.
        attribute = list->GetElement(2500)->GetAttribute(1);
    }
    EXPECT_EQ(first->GetXMLString(), QStringLiteral("<item n=\"0\" flag=\"true\">text 0</item>"));
    EXPECT_EQ(last->GetAttribute(QStringLiteral("n"))->GetValue(), QStringLiteral("4999"));
    EXPECT_EQ(attribute->GetValue(), QStringLiteral("2499"));
    // Kept nodes can still be changed, also with nodes made elsewhere.
    last->AddObject(std::make_shared<MyXMLElement>(QStringLiteral("extra")));
    // Content 1 is the parsed text, so the added element is what remains. In the written form a
    // child element is followed by a line break.
    last->RemoveContent(1);
    EXPECT_EQ(last->GetXMLString(), QStringLiteral("<item n=\"4999\" flag=\"true\"><extra/>\r</item>"));
    // Lets go of one kept node; the attribute must still be readable, although nodes of the same
    // parse share memory.
    first.reset();
    EXPECT_EQ(attribute->GetName(), QStringLiteral("n"));
}
