/*
 * Checks MyXMLElement: parsing a start tag, reading and editing its nodes, copying, writing and
 * freeing. An element keeps two lists, attributes and content, and numbers both from 1; child
 * elements have a third numbering that skips text, comments and other content. The node passed to
 * AddObject or InsertObject decides which list it joins. Edits by element number ignore numbers
 * that do not fit, whereas those by content or attribute number raise. Most expectations compare
 * contentPicture(), which lists the content in order, or elementNames(), which walks the element
 * numbering.
 */
#include "XmlTestHelpers.h"

#include "platform/NilObjectException.h"
#include "platform/OutOfBoundsException.h"
#include "platform/StackOverflowException.h"
#include "platform/windows/RecordingPrompter.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLCDataSection.h"
#include "xml/MyXMLComment.h"
#include "xml/MyXMLDeclaration.h"
#include "xml/MyXMLPInstruction.h"
#include "xml/MyXMLParsingException.h"
#include "xml/MyXMLTextSection.h"
#include "xml/NestingLimit.h"

#include <gtest/gtest.h>

namespace {
// Raw text may hold "\r" as its line break; contentPicture() shows it as "\n", which is why the
// expected lists differ from the input.
std::shared_ptr<MyXMLTextSection> text(const QString &raw)
{
    return std::make_shared<MyXMLTextSection>(raw);
}

// [whitespace, A, whitespace]
std::shared_ptr<MyXMLElement> spacedParent()
{
    auto parent = element(QStringLiteral("p"));
    parent->AddObject(text(QStringLiteral("\r\t")));
    parent->AddObject(element(QStringLiteral("A")));
    parent->AddObject(text(QStringLiteral("\r")));
    return parent;
}

// Goes through GetElement() by number, so it also tests that the element numbering agrees with
// ElementCount().
QStringList elementNames(const MyXMLElement &parent)
{
    QStringList names;
    for (int i = 1; i <= parent.ElementCount(); ++i)
        names << parent.GetElement(i)->GetName();
    return names;
}

// Builds a parent with no text between its children, so element and content numbers are the same
// at first.
std::shared_ptr<MyXMLElement> parentOf(const QStringList &names)
{
    auto parent = element(QStringLiteral("p"));
    for (const QString &name : names)
        parent->AddObject(element(name));
    return parent;
}
} // namespace

TEST(MyXMLElement, NewElementIsEmptyAndComplete)
{
    MyXMLElement sign(QStringLiteral("sign"));
    EXPECT_EQ(sign.GetName(), QStringLiteral("sign"));
    EXPECT_EQ(sign.ContentCount(), 0);
    EXPECT_EQ(sign.AttributeCount(), 0);
    EXPECT_EQ(sign.ElementCount(), 0);
    // Looking up an element that is not there gives null and does not raise, unlike GetContent()
    // and GetAttribute() with a bad number.
    EXPECT_EQ(sign.GetElement(1), nullptr);
    EXPECT_EQ(sign.GetElement(QStringLiteral("sign")), nullptr);
    EXPECT_EQ(sign.GetTextSection(), nullptr);
    EXPECT_EQ(sign.GetData().toString(), QString());
    EXPECT_TRUE(sign.IsComplete());
    // The third argument set to false marks the element as not yet complete; by default it is
    // complete.
    EXPECT_FALSE(MyXMLElement(QStringLiteral("x"), false, false).IsComplete());
}

TEST(MyXMLElement, ThreeNumberings)
{
    auto parent = element(QStringLiteral("p"));
    auto a = element(QStringLiteral("A"));
    auto b = element(QStringLiteral("B"));
    auto whitespace = text(QStringLiteral(" \r"));
    parent->AddObject(whitespace);
    parent->AddObject(a);
    parent->AddObject(std::make_shared<MyXMLComment>(QStringLiteral("c")));
    parent->AddObject(b);
    parent->AddObject(std::make_shared<MyXMLAttribute>(QStringLiteral("x"), QStringLiteral("1")));

    // Content is the text, A, the comment and B; the attribute added last is counted only in its
    // own list.
    EXPECT_EQ(parent->ContentCount(), 4);
    EXPECT_EQ(parent->AttributeCount(), 1);
    EXPECT_EQ(parent->ElementCount(), 2);
    // B is content 4 but element 2, because the text and the comment have no element number.
    EXPECT_EQ(parent->GetElement(2), b);
    EXPECT_EQ(parent->GetContent(2), a);
    EXPECT_EQ(parent->GetTextSection(), whitespace);
    // With two elements, 3 is the first number past the end; it gives null just as 0 and -1 do.
    for (int i : { 0, -1, 3 })
        EXPECT_EQ(parent->GetElement(i), nullptr) << i;
    // The second argument picks the nth element of that name, counted from 1, so 0 finds nothing
    // although an A exists.
    EXPECT_EQ(parent->GetElement(QStringLiteral("a"), 0), nullptr);
    EXPECT_EQ(parent->ContentCount(), 4);
    // Getters hand out the nodes themselves.
    parent->GetElement(1)->SetAttribute(QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_EQ(a->AttributeCount(), 1);
}

TEST(MyXMLElement, NamesMatchWithoutRegardToLetterCase)
{
    auto sign = element(QStringLiteral("sign"));
    sign->AddObject(element(QStringLiteral("TextURL")));
    sign->AddObject(element(QStringLiteral("texturl")));
    sign->AddObject(std::make_shared<MyXMLAttribute>(QStringLiteral("holdOver"), QStringLiteral("true")));
    // The search ignores letter case and returns the first match in document order, with its name
    // spelled as it was stored.
    EXPECT_EQ(sign->GetElement(QStringLiteral("texturl"))->GetName(), QStringLiteral("TextURL"));
    EXPECT_EQ(sign->ElementCount(QStringLiteral("TEXTURL")), 2);
    EXPECT_EQ(sign->GetElement(QStringLiteral("TEXTurl"), 2)->GetName(), QStringLiteral("texturl"));
    EXPECT_EQ(sign->GetElement(QStringLiteral("texturl"), 3), nullptr);
    EXPECT_EQ(sign->GetAttribute(QStringLiteral("holdover"))->GetValue(), QStringLiteral("true"));
    // Names must match in full: "hold" does not find holdOver.
    EXPECT_EQ(sign->GetAttribute(QStringLiteral("hold")), nullptr);
}

TEST(MyXMLElement, SetAttributeChangesInPlaceOrAppends)
{
    // The constructor takes the text of a start tag without its angle brackets and parses name and
    // attributes from it.
    MyXMLElement utterance(QStringLiteral("utterance spoken=\"a\" x=\"1\""));
    utterance.SetAttribute(QStringLiteral("Spoken"), QStringLiteral("b"));
    ASSERT_EQ(utterance.AttributeCount(), 2);
    // Setting an existing attribute changes only its value; the old spelling and position stay.
    EXPECT_EQ(utterance.GetAttribute(1)->GetName(), QStringLiteral("spoken"));
    EXPECT_EQ(utterance.GetAttribute(1)->GetValue(), QStringLiteral("b"));

    MyXMLElement bare(QStringLiteral("utterance x=\"1\""));
    bare.SetAttribute(QStringLiteral("Spoken"), QStringLiteral("a &amp; b"));
    ASSERT_EQ(bare.AttributeCount(), 2);
    EXPECT_EQ(bare.GetAttribute(2)->GetName(), QStringLiteral("Spoken"));
    // SetAttribute() takes XML text and decodes its entities, so "&amp;" is read back as "&".
    EXPECT_EQ(bare.GetAttribute(2)->GetValue(), QStringLiteral("a & b"));
}

TEST(MyXMLElement, DuplicateAttributeNamesAreKept)
{
    MyXMLElement sign(QStringLiteral("sign"));
    sign.AddObject(std::make_shared<MyXMLAttribute>(QStringLiteral("gloss"), QStringLiteral("one")));
    sign.AddObject(std::make_shared<MyXMLAttribute>(QStringLiteral("GLOSS"), QStringLiteral("two")));
    // AddObject() never merges by name as SetAttribute() does, so both attributes are written, in
    // the order they were added.
    EXPECT_EQ(sign.GetXMLString(), QStringLiteral("<sign gloss=\"one\" GLOSS=\"two\"/>"));
    EXPECT_EQ(sign.GetAttribute(QStringLiteral("gloss"))->GetValue(), QStringLiteral("one"));
    // Takes out the first match only, which leaves "two". A name that is not found is ignored, as
    // the second removal shows.
    sign.RemoveAttribute(QStringLiteral("Gloss"));
    ASSERT_EQ(sign.AttributeCount(), 1);
    EXPECT_EQ(sign.GetAttribute(1)->GetValue(), QStringLiteral("two"));
    sign.RemoveAttribute(QStringLiteral("none"));
    EXPECT_EQ(sign.AttributeCount(), 1);
}

TEST(MyXMLElement, AttributesAndContentAreSeparateLists)
{
    MyXMLElement sign(QStringLiteral("sign"));
    sign.AddObject(std::make_shared<MyXMLAttribute>(QStringLiteral("a"), QStringLiteral("1")));
    EXPECT_EQ(sign.ContentCount(), 0);
    sign.AddObject(text(QStringLiteral("t")));
    EXPECT_EQ(sign.AttributeCount(), 1);
    // The number counts within the list the node belongs to: 1 is the front of the attributes
    // here, and two steps below it is the front of the content.
    sign.InsertObject(std::make_shared<MyXMLAttribute>(QStringLiteral("b"), QStringLiteral("2")), 1);
    EXPECT_EQ(sign.GetAttribute(1)->GetName(), QStringLiteral("b"));
    sign.InsertObject(element(QStringLiteral("x")), 1);
    EXPECT_EQ(contentPicture(sign), (QStringList { QStringLiteral("x"), QStringLiteral("Text:t") }));
    // Content holds two nodes, so 3 is one past the end and appends; it is the highest number
    // allowed.
    sign.InsertObject(element(QStringLiteral("y")), 3);
    EXPECT_EQ(sign.GetElement(2)->GetName(), QStringLiteral("y"));
}

TEST(MyXMLElement, NumbersOutsideTheListRaiseAndChangeNothing)
{
    // The parent has three content nodes and one attribute. Reading or removing is thus out of
    // range from content 4 and attribute 2, while inserting may use those numbers to append and
    // fails only from 5 and 3.
    auto parent = spacedParent();
    parent->AddObject(std::make_shared<MyXMLAttribute>(QStringLiteral("a"), QStringLiteral("1")));
    const QStringList before = contentPicture(*parent);
    EXPECT_THROW(parent->GetContent(0), OutOfBoundsException);
    EXPECT_THROW(parent->GetContent(4), OutOfBoundsException);
    EXPECT_THROW(parent->RemoveContent(4), OutOfBoundsException);
    EXPECT_THROW(parent->RemoveContent(-1), OutOfBoundsException);
    EXPECT_THROW(parent->GetAttribute(2), OutOfBoundsException);
    EXPECT_THROW(parent->RemoveAttribute(0), OutOfBoundsException);
    EXPECT_THROW(parent->InsertObject(text(QStringLiteral("x")), 5), OutOfBoundsException);
    EXPECT_THROW(parent->InsertObject(std::make_shared<MyXMLAttribute>(QStringLiteral("b"), QString()), 3),
        OutOfBoundsException);
    // The failed calls must leave both lists as they were, with nothing half done.
    EXPECT_EQ(contentPicture(*parent), before);
    EXPECT_EQ(parent->AttributeCount(), 1);
}

TEST(MyXMLElement, NullNodesAreRefused)
{
    auto parent = spacedParent();
    // A null node is refused before it enters the content, so the count stays at three.
    EXPECT_THROW(parent->AddObject(nullptr), NilObjectException);
    EXPECT_THROW(parent->InsertObject(nullptr, 1), NilObjectException);
    EXPECT_THROW(parent->InsertElement(nullptr, 1), NilObjectException);
    EXPECT_EQ(parent->ContentCount(), 3);
}

TEST(MyXMLElement, InsertElementKeepsTextInFront)
{
    auto parent = spacedParent();
    // Element number 1 belongs to A, so e goes directly in front of A and behind the leading text,
    // not to the front of the content.
    parent->InsertElement(element(QStringLiteral("e")), 1);
    EXPECT_EQ(contentPicture(*parent), (QStringList { "Text:\n\t", "e", "A", "Text:\n" }));

    parent = spacedParent();
    // One past the last element means the end of the whole content, so e lands behind the trailing
    // text and not right after A.
    parent->InsertElement(element(QStringLiteral("e")), 2);
    EXPECT_EQ(contentPicture(*parent), (QStringList { "Text:\n\t", "A", "Text:\n", "e" }));

    // Only 1 to ElementCount() + 1 are accepted, here 1 and 2; other numbers do nothing and do not
    // raise.
    for (int i : { 0, 3, -4 }) {
        parent = spacedParent();
        parent->InsertElement(element(QStringLiteral("e")), i);
        EXPECT_EQ(contentPicture(*parent), (QStringList { "Text:\n\t", "A", "Text:\n" })) << i;
    }
}

TEST(MyXMLElement, RemoveElementLeavesTheTextAround)
{
    auto parent = spacedParent();
    // There is only one element, so 2 and 0 match nothing and are ignored.
    parent->RemoveElement(2);
    parent->RemoveElement(0);
    EXPECT_EQ(parent->ContentCount(), 3);
    parent->RemoveElement(1);
    // The two texts are now neighbours but stay separate nodes.
    EXPECT_EQ(contentPicture(*parent), (QStringList { "Text:\n\t", "Text:\n" }));
}

TEST(MyXMLElement, DragReorderElements)
{
    struct Case
    {
        int from;
        int to;
        QStringList expected;
    };
    // The second number is where the element stands afterwards. From 1 to 3, K is taken out,
    // leaving L, M, N, and put back as element 3: L, M, K, N. Targets outside 1 to 4, such as 5
    // and 0, change nothing.
    const Case cases[] = {
        { 1, 3, { "L", "M", "K", "N" } },
        { 4, 1, { "N", "K", "L", "M" } },
        { 1, 4, { "L", "M", "N", "K" } },
        { 2, 2, { "K", "L", "M", "N" } },
        { 1, 5, { "K", "L", "M", "N" } },
        { 3, 0, { "K", "L", "M", "N" } },
    };
    for (const Case &c : cases) {
        // Made anew for each case, so that a message can be tied to the move that caused it.
        RecordingPrompter prompter;
        auto parent = parentOf({ "K", "L", "M", "N" });
        parent->DragReorderElements(c.from, c.to);
        EXPECT_EQ(elementNames(*parent), c.expected) << c.from << "->" << c.to;
        // A target out of range is ignored without a message; only a missing source is reported.
        EXPECT_TRUE(prompter.messages().isEmpty());
    }
}

TEST(MyXMLElement, DragReorderElementsMovesAfterTrailingText)
{
    auto parent = parentOf({ "K", "L" });
    parent->AddObject(text(QStringLiteral("\r")));
    // With K taken out, L is the only element left, so target 2 means the end of the content and K
    // lands behind the text, as with InsertElement().
    parent->DragReorderElements(1, 2);
    EXPECT_EQ(contentPicture(*parent), (QStringList { "L", "Text:\n", "K" }));
}

TEST(MyXMLElement, DragReorderElementsReportsAMissingSource)
{
    RecordingPrompter prompter;
    auto parent = parentOf({ "K", "L", "M", "N" });
    parent->DragReorderElements(0, 1);
    parent->DragReorderElements(5, 1);
    parent->DragReorderElements(-2, 1);
    // Each bad source gives one message and no exception, and the order of the children is
    // untouched.
    EXPECT_EQ(prompter.messages(),
        (QStringList { " the 0-th element doesn't exist", " the 5-th element doesn't exist",
            " the -2-th element doesn't exist" }));
    EXPECT_EQ(elementNames(*parent), (QStringList { "K", "L", "M", "N" }));

    // from equal to to does nothing, even on a single child.
    auto single = parentOf({ "K" });
    // Element 2 does not exist here, yet no fourth message appears: equal numbers return before
    // the source is looked up.
    single->DragReorderElements(2, 2);
    EXPECT_EQ(prompter.messages().size(), 3);
}

TEST(MyXMLElement, ElementNumbersFollowEveryChange)
{
    // GetElement(i) uses an index of element positions; each kind of change
    // must keep it right.
    auto parent = parentOf({ "a", "b", "c" });
    // The text pushes a from content 1 to content 2, but a must still be element 1.
    parent->InsertObject(text(QStringLiteral("t")), 1);
    EXPECT_EQ(parent->GetElement(1)->GetName(), QStringLiteral("a"));
    parent->RemoveContent(2); // a
    EXPECT_EQ(elementNames(*parent), (QStringList { "b", "c" }));
    parent->AddObject(element(QStringLiteral("d")));
    // Content is now t, b, c, d, so inserting at content 2 puts e between t and b and makes it
    // element 1.
    parent->InsertObject(element(QStringLiteral("e")), 2);
    EXPECT_EQ(elementNames(*parent), (QStringList { "e", "b", "c", "d" }));
    // Takes out d, leaving e, b, c; f then goes in front of b, which was element 2.
    parent->RemoveElement(4);
    parent->InsertElement(element(QStringLiteral("f")), 2);
    EXPECT_EQ(elementNames(*parent), (QStringList { "e", "f", "b", "c" }));
    EXPECT_EQ(parent->ElementCount(), 4);
}

TEST(MyXMLElement, StartTagParser)
{
    struct Case
    {
        const char *tagText;
        // Passed as the constructor's second argument; when true, values may be unquoted or left
        // empty.
        bool relaxed;
        const char *name;
        QStringList attributes; // name=value, as stored
    };
    // Worth noting among the cases: y directly after a closing quote is skipped up to the next
    // blank, so only x and z remain; a blank before the equals sign stays in the name, giving "x
    // "; and one kind of quote may stand inside the other.
    const Case cases[] = {
        { "sign", false, "sign", {} },
        { "  sign  ", false, "sign", {} },
        { "sign gloss=\"HOUSE\" hand='flat'", false, "sign", { "gloss=HOUSE", "hand=flat" } },
        { "a x=1", true, "a", { "x=1" } },
        { "a x= y=\"2\"", true, "a", { "x=", "y=2" } },
        { "a x=\"1\"y=\"2\" z=\"3\"", false, "a", { "x=1", "z=3" } },
        { "a x =\"1\"", false, "a", { "x =1" } },
        { "a\r\n\tx=\"1\"", false, "a", { "x=1" } },
        { "a v=\"&lt;&amp;\"", false, "a", { "v=<&" } },
        { "a v=\"it's\" w='say \"hi\"'", false, "a", { "v=it's", "w=say \"hi\"" } },
        { "a x=", true, "a", { "x=" } },
    };
    for (const Case &c : cases) {
        MyXMLElement parsed(QString::fromUtf8(c.tagText), c.relaxed);
        EXPECT_EQ(parsed.GetName(), QString::fromUtf8(c.name)) << c.tagText;
        QStringList attributes;
        // Attributes are compared by number, so their order in the tag is tested along with names
        // and values.
        for (int i = 1; i <= parsed.AttributeCount(); ++i)
            attributes << parsed.GetAttribute(i)->GetName() + "=" + parsed.GetAttribute(i)->GetValue();
        EXPECT_EQ(attributes, c.attributes) << c.tagText;
    }
}

TEST(MyXMLElement, MalformedStartTagsRaise)
{
    struct Case
    {
        const char *tagText;
        bool relaxed;
    };
    // Relaxed parsing still needs an equals sign after each name and a closing quote after an
    // opening one. "a x=" raises only in strict parsing; the relaxed form in the table above gives
    // an empty value.
    const Case cases[] = { { "a x", false }, { "a x", true }, { "a x=1", false }, { "a x=\"1", false },
        { "a x='1", true }, { "a x=", false }, { "a x=\"1\" y", true } };
    for (const Case &c : cases)
        EXPECT_THROW(MyXMLElement(QString::fromUtf8(c.tagText), c.relaxed), MyXMLParsingException) << c.tagText;
}

TEST(MyXMLElement, DeepCopySharesNothing)
{
    auto utterance = element(QStringLiteral("utterance spoken=\"line one\""));
    // The carriage return in the value is read back as a space, and the bare ampersand stays as it
    // is.
    utterance->SetAttribute(QStringLiteral("note"), QStringLiteral("a\rb & c"));
    auto sign = element(QStringLiteral("sign gloss=\"HOUSE\""));
    auto mouth = element(QStringLiteral("mouth"));
    mouth->AddObject(text(QStringLiteral("haus")));
    sign->AddObject(mouth);
    sign->AddObject(std::make_shared<MyXMLComment>(QStringLiteral("c")));
    // This data holds the sequence that ends a CDATA section in XML, and the next node the one
    // that ends a processing instruction; the copy must give the same picture as the source for
    // both.
    sign->AddObject(std::make_shared<MyXMLCDataSection>(QStringLiteral("x]]>y")));
    sign->AddObject(std::make_shared<MyXMLPInstruction>(QStringLiteral("pi ?>")));
    sign->AddObject(std::make_shared<MyXMLDeclaration>(QStringLiteral("doctype"), QStringLiteral("d")));
    utterance->AddObject(text(QStringLiteral("\r\t")));
    utterance->AddObject(sign);

    MyXMLElement copy(*utterance);
    EXPECT_TRUE(copy.IsComplete());
    EXPECT_EQ(copy.GetName(), QStringLiteral("utterance"));
    EXPECT_EQ(copy.GetAttribute(QStringLiteral("note"))->GetValue(), QStringLiteral("a b & c"));
    EXPECT_EQ(contentPicture(copy), contentPicture(*utterance));
    const auto copiedSign = copy.GetElement(1);
    EXPECT_EQ(contentPicture(*copiedSign), contentPicture(*sign));
    // The sign holds mouth, a comment, CDATA, an instruction and the declaration, in that order,
    // so the declaration is content 5.
    EXPECT_EQ(copiedSign->GetContent(5)->GetName(), QStringLiteral("doctype"));
    EXPECT_EQ(copiedSign->GetAttribute(QStringLiteral("gloss"))->GetValue(), QStringLiteral("HOUSE"));

    // The copy is changed at two depths and the source read afterwards; a node shared between them
    // would show the new value in both.
    copiedSign->GetElement(QStringLiteral("mouth"))->GetTextSection()->SetData(QStringLiteral("other"));
    copiedSign->SetAttribute(QStringLiteral("gloss"), QStringLiteral("TREE"));
    EXPECT_EQ(mouth->GetTextSection()->GetText(), QStringLiteral("haus"));
    EXPECT_EQ(sign->GetAttribute(QStringLiteral("gloss"))->GetValue(), QStringLiteral("HOUSE"));
    // These compare pointers, so equal content is not enough: the nodes themselves must be
    // different objects.
    EXPECT_NE(copiedSign, sign);
    EXPECT_NE(copy.GetContent(1), utterance->GetContent(1));
}

TEST(MyXMLElement, DeepTreesAreCopiedAndWrittenOnlyToTheBound)
{
    // A chain of nested elements with the given number of levels below its top.
    const auto chain = [](int levels) {
        auto top = element(QStringLiteral("r"));
        auto current = top;
        for (int i = 0; i < levels; ++i) {
            auto child = element(QStringLiteral("d"));
            current->AddObject(child);
            current = child;
        }
        return top;
    };
    // With maxDepth levels below the top, copying and writing must both raise; one level fewer,
    // tried below, must work. The two chains pin down the bound from either side.
    const auto tooDeep = chain(NestingLimit::maxDepth);
    EXPECT_THROW(MyXMLElement copy(*tooDeep), StackOverflowException);
    EXPECT_THROW(tooDeep->GetXMLString(), StackOverflowException);

    const auto deepest = chain(NestingLimit::maxDepth - 1);
    MyXMLElement copy(*deepest);
    // Comparing the written forms checks the whole chain without walking it by hand.
    EXPECT_EQ(copy.GetXMLString(), deepest->GetXMLString());
}

TEST(MyXMLElement, VeryDeepTreesAreFreedWithoutExhaustingTheStack)
{
    // Each element owns the next through its content, so letting go of the root frees all 200000
    // descendants.
    auto root = element(QStringLiteral("r"));
    auto current = root;
    for (int i = 0; i < 200000; ++i) {
        auto child = element(QStringLiteral("d"));
        current->AddObject(child);
        current = child;
    }
    // This still owns the deepest element; unless it is let go first, that one would survive the
    // release of the root.
    current.reset();
    root.reset(); // would overflow the stack if freed recursively
    // Getting this far is the result, since a stack overflow would end the whole test program
    // instead of failing an expectation.
    SUCCEED();
}
