/*
 * Feeds XML to a container in pieces through ParseIncrementally and compares the tree, boxes and
 * flags with what is expected. Between calls the container carries two kinds of state: the tree
 * with its open elements, where the next piece goes on, and the cut-off end of the last piece,
 * seen through pendingText. The RecordingPrompter is not handed to the container; it collects
 * boxes while it exists, so tests that look at boxes create it before the first parse. The tables
 * take a new container for each row, since that state would otherwise carry over.
 */
#include "XmlTestHelpers.h"

#include "platform/windows/RecordingPrompter.h"
#include "xml/MyXMLComment.h"
#include "xml/MyXMLParsingException.h"
#include "xml/MyXMLTextSection.h"

#include <gtest/gtest.h>

namespace {
// Text of the box shown when a piece ends while an element is still open. A piece that ends
// between whole top-level elements shows none.
const QString incrementEnd = QStringLiteral("MyXMLIncrementEnd");
} // namespace

// Two elements are open when the first piece ends. The next piece consists of end tags alone, so
// the parser has to go on inside b; at the top level it would find nothing to close.
TEST(MyXMLIncremental, ResumesInsideTheDeepestOpenElement)
{
    RecordingPrompter prompter;
    InspectableContainer container;
    container.ParseIncrementally(QStringLiteral("<a><b>x"));
    EXPECT_EQ(dump(container), QStringLiteral("(a(b(\"x\")))"));
    // Two open elements bring the box up three times, once more than there are elements to close.
    EXPECT_EQ(prompter.messages(), (QStringList { incrementEnd, incrementEnd, incrementEnd }));
    EXPECT_EQ(container.pendingText(), QString());
    EXPECT_FALSE(container.IsConsistent());
    EXPECT_FALSE(container.GetElement(1)->IsComplete());

    // Emptied so that the last check speaks for the second piece alone.
    prompter.clear();
    container.ParseIncrementally(QStringLiteral("</b></a>"));
    EXPECT_EQ(dump(container), QStringLiteral("(a(b(\"x\")))"));
    EXPECT_TRUE(container.GetElement(1)->IsComplete());
    EXPECT_TRUE(container.GetElement(1)->GetElement(1)->IsComplete());
    EXPECT_TRUE(container.IsConsistent());
    // Consistent and complete are different things. With its elements closed the container is
    // consistent, but it stays incomplete, as a complete one would take no further pieces.
    EXPECT_FALSE(container.IsComplete());
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST(MyXMLIncremental, CutItemWaitsForTheNextPiece)
{
    RecordingPrompter prompter;
    InspectableContainer container;
    // The tag has no closing bracket yet, so "<b" is held back whole and no element is made from
    // it. The next piece is read as if joined to that rest: "<b" and ">x</b></a>" give
    // "<b>x</b></a>".
    container.ParseIncrementally(QStringLiteral("<a><b"));
    EXPECT_EQ(container.pendingText(), QStringLiteral("<b"));
    EXPECT_EQ(dump(container), QStringLiteral("(a)"));
    container.ParseIncrementally(QStringLiteral(">x</b></a>"));
    EXPECT_EQ(dump(container), QStringLiteral("(a(b(\"x\")))"));
    EXPECT_EQ(container.pendingText(), QString());
    EXPECT_TRUE(container.IsConsistent());
}

TEST(MyXMLIncremental, PiecesInTable)
{
    struct Case
    {
        QStringList pieces;
        const char *tree;
        bool consistent;
        // What is still unread after the last piece of the row, not after each one.
        const char *pending;
    };
    // Plain text is not held back as a tag is: "ab" and "cd" become two sections, whereas a cut
    // tag, comment or DOCTYPE waits for its end. A DOCTYPE with an open bracket goes on waiting
    // past the ">" of the entity inside it.
    const Case cases[] = {
        { { "<a>ab", "cd</a>" }, "(a(\"ab\",\"cd\"))", true, "" },
        { { "<a/>", "<b/>", "<c/>" }, "(a,b,c)", true, "" },
        { { "<a><b/>", "</a>" }, "(a(b))", true, "" },
        { { "<a>x<", "/a>" }, "(a(\"x\"))", true, "" },
        { { "<a><!-- c", "-->", "</a>" }, "(a(Comment: c))", true, "" },
        { { "<a><!-- c" }, "(a)", false, "<!-- c" },
        { { "<!DOCTYPE d [", " <!ENTITY e \"x\"> ]>", "<d/>" }, "(DOCTYPE:d [ <!ENTITY e \"x\"> ],d)", true, "" },
        { { "<r>", "<s g=\"1\">", "<m>t</m>", "</s>", "<s g=\"2\"/>", "</r>" }, "(r(s[g=1](m(\"t\")),s[g=2]))", true,
            "" },
        // A line break at the end of a piece waits for a line feed that may follow.
        { { "<r>\r\t<s>", "</s>\r</r>\r" }, "(r(\"\n\t\",s,\"\n\"))", true, "\r" },
    };
    for (const Case &c : cases) {
        RecordingPrompter prompter;
        InspectableContainer container;
        for (const QString &piece : c.pieces)
            container.ParseIncrementally(piece);
        const QString name = c.pieces.join(QStringLiteral("|"));
        EXPECT_EQ(dump(container), QString::fromUtf8(c.tree)) << name.toStdString();
        // The last row is consistent with a "\r" still pending: unread text alone does not make a
        // container inconsistent, an open element does.
        EXPECT_EQ(container.IsConsistent(), c.consistent) << name.toStdString();
        EXPECT_EQ(container.pendingText(), QString::fromUtf8(c.pending)) << name.toStdString();
        // This also holds with no box at all. One box with another text makes the two numbers
        // differ.
        EXPECT_EQ(prompter.messages().count(incrementEnd), prompter.messages().size()) << name.toStdString();
    }
}

TEST(MyXMLIncremental, WholeTopLevelElementsShowNoBox)
{
    RecordingPrompter prompter;
    MyXMLContainer container;
    container.ParseIncrementally(QStringLiteral("<a/>"));
    container.ParseIncrementally(QStringLiteral("<b/>"));
    EXPECT_EQ(dump(container), QStringLiteral("(a,b)"));
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST(MyXMLIncremental, CompleteContainerTakesNoPieces)
{
    RecordingPrompter prompter;
    // Built from a whole text, the container is complete from the start. The later piece is
    // dropped: it is neither read into the tree nor kept as pending, and no box or exception
    // reports it.
    InspectableContainer container(QStringLiteral("<a/>"), false);
    container.ParseIncrementally(QStringLiteral("<b/>"));
    EXPECT_EQ(dump(container), QStringLiteral("(a)"));
    EXPECT_EQ(container.pendingText(), QString());
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST(MyXMLIncremental, IsConsistent)
{
    EXPECT_TRUE(MyXMLContainer().IsConsistent());
    MyXMLContainer withComment;
    withComment.AddObject(std::make_shared<MyXMLElement>(QStringLiteral("a"), false, false));
    EXPECT_FALSE(withComment.IsConsistent());
    // The open element is still there, but it is no longer the last object, and that is enough to
    // make the container consistent.
    withComment.AddObject(std::make_shared<MyXMLComment>(QStringLiteral("c")));
    EXPECT_TRUE(withComment.IsConsistent());
    MyXMLContainer withText;
    withText.AddObject(std::make_shared<MyXMLTextSection>(QStringLiteral("\r")));
    EXPECT_TRUE(withText.IsConsistent());
}

// The relaxed flag counts on the first call, and a different one later has no effect. The unquoted
// value in x=1 shows which mode is in force: strict reading throws on it, relaxed reading takes
// it.
TEST(MyXMLIncremental, ModeIsFixedByTheFirstPiece)
{
    RecordingPrompter prompter;
    MyXMLContainer strict;
    strict.ParseIncrementally(QStringLiteral("<a>"), false);
    EXPECT_THROW(strict.ParseIncrementally(QStringLiteral("<b x=1/></a>"), true), MyXMLParsingException);

    MyXMLContainer relaxed;
    relaxed.ParseIncrementally(QStringLiteral("<a>"), true);
    relaxed.ParseIncrementally(QStringLiteral("<b x=1/></a>"), false);
    EXPECT_EQ(dump(relaxed), QStringLiteral("(a(b[x=1]))"));
}

TEST(MyXMLIncremental, FailureShowsTheParserBoxesThenTwoMore)
{
    RecordingPrompter prompter;
    MyXMLContainer container;
    container.ParseIncrementally(QStringLiteral("<a><b/>"));
    // The first piece leaves a open and so shows boxes of its own, which must go before those of
    // the failure are compared.
    prompter.clear();
    EXPECT_THROW(container.ParseIncrementally(QStringLiteral("</c>")), MyXMLParsingException);
    // Position 5 is the place after the four characters of "</c>". It counts from the start of
    // this piece; from the start of the document the same place would be 12.
    EXPECT_EQ(prompter.messages(),
        (QStringList { QStringLiteral("MyXMLParsingException. position:5tag:/c"),
            QStringLiteral("MyXMLParsingException. position:5tag:"),
            QStringLiteral("An error occurred while parsing the XML file."),
            QStringLiteral("If the program crashes after this, it doesn't handle this exception. "
                           "Please report to the author.") }));
    // In this mode an element is in the tree before its content is read.
    EXPECT_EQ(dump(container), QStringLiteral("(a(b))"));
}

TEST(MyXMLIncremental, RelaxedEndTagThatClosesNothingIsRefused)
{
    RecordingPrompter prompter;
    MyXMLContainer container;
    // In relaxed mode p becomes an empty element and the text lands beside it, so nothing is open
    // when "</x>" arrives.
    container.ParseIncrementally(QStringLiteral("<p>one"), true);
    prompter.clear();
    EXPECT_THROW(container.ParseIncrementally(QStringLiteral("</x>")), MyXMLParsingException);
    EXPECT_EQ(prompter.messages().size(), 2);
    EXPECT_EQ(dump(container), QStringLiteral("(p,\"one\")"));
}

// Cut between the characters of an entity reference or of a CR LF pair, a
// text reads as it does whole: the unfinished end waits for the next piece.
TEST(MyXMLIncremental, TextCutInsideAReferenceOrALineEnd)
{
    struct Case
    {
        QStringList pieces;
        // Has to be looked at between the two calls, because the second piece uses the rest up.
        const char *pendingAfterFirst;
        const char *tree; // adjacent text sections joined
        const char *written;
    };
    // For "<a>x&am" the x is read and "&am" is kept, as it may still become "&amp;". A "\r" at the
    // end is kept because a "\n" after it belongs to the same line end. In the written form a line
    // end is "\r" again, and the sharp s stays a plain character.
    const Case cases[] = {
        { { "<a>x&am", "p;y</a>" }, "&am", "(a(\"x&y\"))", "<a>x&amp;y</a>\r" },
        { { "<a>&lt;&g", "t;</a>" }, "&g", "(a(\"<>\"))", "<a>&lt;&gt;</a>\r" },
        { { "<a>x\r", "\ny</a>" }, "\r", "(a(\"x\ny\"))", "<a>x\ry</a>\r" },
        { { "<a>&", "szlig;</a>" }, "&", "(a(\"\u00DF\"))", "<a>\u00DF</a>\r" },
        // No reference is that long: the text is read.
        { { "<a>x& more than a reference", ";</a>" }, "", "(a(\"x& more than a reference;\"))",
            "<a>x&amp; more than a reference;</a>\r" },
    };
    for (const Case &c : cases) {
        RecordingPrompter prompter;
        InspectableContainer container;
        container.ParseIncrementally(c.pieces[0]);
        const QString name = c.pieces.join(QStringLiteral("|"));
        EXPECT_EQ(container.pendingText(), QString::fromUtf8(c.pendingAfterFirst)) << name.toStdString();
        container.ParseIncrementally(c.pieces[1]);
        EXPECT_EQ(dump(container, true), QString::fromUtf8(c.tree)) << name.toStdString();
        EXPECT_EQ(container.GetXMLString(), QString::fromUtf8(c.written)) << name.toStdString();
    }
}

// A document read in two pieces, cut anywhere, gives the tree that reading it
// whole gives (a text cut in two stays two text sections).
TEST(MyXMLIncremental, PiecesCutAnywhereReadAsTheWhole)
{
    // Together the documents let a cut fall inside a declaration, an attribute value, a comment,
    // an end tag, a reference and a CR LF pair. The last one has ampersands that do not begin a
    // finished reference.
    const char *const documents[] = {
        ("<?xml version=\"1.0\"?>\r<!DOCTYPE s SYSTEM \"x\">\r<s g=\"&quot;\">\r\t<m>a&amp;b\r\n</m>\r\t<!-- c -->"
         "\r\t<n>&LT;&auml;&Auml;&#228;&nbsp;</n>\r</s>\r"),
        "<s>x\r\ny\r\r\nz\r</s>\r\n",
        "<a>a & b &amp c&gt;&</a>",
    };
    RecordingPrompter prompter;
    for (const char *document : documents) {
        const QString text = QString::fromUtf8(document);
        const MyXMLContainer whole(text, false);
        // Both ends are included: cut 0 makes the first piece empty and cut size() the second, and
        // an empty piece must not disturb the result.
        for (qsizetype cut = 0; cut <= text.size(); ++cut) {
            MyXMLContainer pieces;
            pieces.ParseIncrementally(text.left(cut));
            pieces.ParseIncrementally(text.mid(cut));
            EXPECT_EQ(dump(pieces, true).toStdString(), dump(whole, true).toStdString())
                << document << " cut at " << cut;
            EXPECT_TRUE(pieces.IsConsistent()) << document << " cut at " << cut;
        }
    }
}
