/*
 * Edits a signed-text document through its own methods and checks that the tree, the list model
 * attached to it, the signals and the modified flag stay in step. The fixture loads a small tree,
 * attaches the model and reads the rows; after that, edits go to the document and the model must
 * follow without being read again. Rows count from 0 here, while elements inside the tree count
 * from 1. Block moves are first checked as plain index arithmetic on a string of letters, then on
 * the real tree and list.
 */
#include "document/SignedTextDocument.h"

#include "DocumentTestSupport.h"

#include "document/DocumentContainer.h"
#include "document/RowMoves.h"
#include "document/SignedText.h"
#include "document/UtteranceListModel.h"
#include "platform/NilObjectException.h"
#include "platform/OutOfBoundsException.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLElement.h"
#include "xml/MyXMLTextSection.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A document of three utterances A (signs G1 G2), B and C, opened as the
// document window opens one: tree, list read, not modified.
class SignedTextDocumentTest : public testing::Test
{
protected:
    // One test also calls this by hand to get back to A, B, C between its rounds, so it must work
    // on a document and a model already in use.
    void SetUp() override
    {
        // The comment node between A and B is there to show that rows count utterances alone and
        // that other nodes keep their place.
        document.setContainer(std::make_shared<MyXMLContainer>(
            QStringLiteral("<signedtext language=\"sgn-gb\"><utterance spoken=\"A\"><sign gloss=\"G1\"/>"
                           "<sign gloss=\"G2\"/></utterance><!-- b --><utterance spoken=\"B\"/>"
                           "<utterance spoken=\"C\"/></signedtext>"),
            false));
        // The model is attached before it reads. A new tree leaves the list empty until readAll()
        // runs.
        model.setDocument(&document);
        model.readAll();
    }

    // Shows a row as "spoken|glosses". Each gloss is followed by a space, so A reads "A|G1 G2 "
    // with a space at the end.
    QStringList rows() const
    {
        QStringList result;
        for (int row = 0; row < model.rowCount(); ++row)
            result.append(model.cellText(row, 0) + QLatin1Char('|') + model.cellText(row, 1));
        return result;
    }

    // Reads the sentences from the tree without the model, as a second source to compare the rows
    // with. Each utterance must have a spoken attribute, since the pointer is used unchecked.
    QStringList spokenInTree() const
    {
        QStringList result;
        for (int row = 0; row < document.utteranceCount(); ++row)
            result.append(document.utterance(row)->GetAttribute(QStringLiteral("spoken"))->GetValue());
        return result;
    }

    // Declared before the model, which holds its address, and therefore destroyed after it.
    SignedTextDocument document;
    UtteranceListModel model;
};

} // namespace

TEST_F(SignedTextDocumentTest, EveryEditMarksTheDocumentOnceAndTheListFollows)
{
    ASSERT_EQ(rows(), QStringList({ "A|G1 G2 ", "B|", "C|" }));
    ASSERT_FALSE(document.isModified());
    // One spy serves all rounds and is cleared before each edit.
    QSignalSpy modified(&document, &SignedTextDocument::modifiedChanged);

    // Each case starts from A, B, C. The target of a move is the row's index once it has been
    // taken out: moving 0 to 2 lifts A from A B C, leaves B C, and puts A at index 2, which gives
    // B C A. The attribute case writes "SPOKEN" to show that the existing "spoken" is found
    // whatever the letter case.
    const struct
    {
        const char *what;
        std::function<void(SignedTextDocument &)> edit;
        QStringList rows;
    } cases[] = {
        { "insert", [](SignedTextDocument &d) { EXPECT_TRUE(d.insertUtterance(1, QStringLiteral("new"))); },
            { "A|G1 G2 ", "new|", "B|", "C|" } },
        { "append", [](SignedTextDocument &d) { EXPECT_TRUE(d.insertUtterance(3, QStringLiteral("D"))); },
            { "A|G1 G2 ", "B|", "C|", "D|" } },
        { "remove", [](SignedTextDocument &d) { d.removeUtterance(0); }, { "B|", "C|" } },
        { "move down", [](SignedTextDocument &d) { d.moveUtterance(0, 2); }, { "B|", "C|", "A|G1 G2 " } },
        { "move up", [](SignedTextDocument &d) { d.moveUtterance(2, 0); }, { "C|", "A|G1 G2 ", "B|" } },
        { "attribute", [](SignedTextDocument &d) { d.setUtteranceAttribute(1, QStringLiteral("SPOKEN"), "b2"); },
            { "A|G1 G2 ", "b2|", "C|" } },
        { "replace",
            [](SignedTextDocument &d) {
                // The new utterance has no signs, so the gloss column has to become empty along
                // with the new sentence.
                auto other = std::make_shared<MyXMLElement>(QStringLiteral("utterance"));
                other->SetAttribute(QStringLiteral("spoken"), QStringLiteral("X"));
                d.replaceUtterance(2, other);
            },
            { "A|G1 G2 ", "B|", "X|" } },
        { "edited in place",
            [](SignedTextDocument &d) {
                // Removes G1, the first element counted from 1, directly in the tree. The document
                // cannot notice this, so utteranceEdited() has to follow to refresh the row and
                // set the modified flag.
                d.utterance(0)->RemoveElement(1);
                d.utteranceEdited(0);
            },
            { "A|G2 ", "B|", "C|" } },
    };
    for (const auto &c : cases) {
        SetUp();
        // The round before left the document modified. Resetting the flag may itself emit the
        // signal, so the spy is cleared afterwards; otherwise the count of 1 below would be off.
        document.setModified(false);
        modified.clear();
        c.edit(document);
        EXPECT_EQ(rows(), c.rows) << c.what;
        EXPECT_TRUE(document.isModified()) << c.what;
        EXPECT_EQ(modified.count(), 1) << c.what;
        // The list always shows the tree.
        QStringList shown;
        // Keeps the part before the bar, the spoken text, to match it against the tree.
        for (const QString &row : rows())
            shown.append(row.section(QLatin1Char('|'), 0, 0));
        EXPECT_EQ(shown, spokenInTree()) << c.what;
    }
}

TEST_F(SignedTextDocumentTest, RowsOutsideTheDocumentChangeNothing)
{
    // With three rows the valid insert positions are 0 to 3, where 3 appends. Positions outside
    // that range are refused with false, whereas the other edits throw.
    EXPECT_FALSE(document.insertUtterance(-1, QString()));
    EXPECT_FALSE(document.insertUtterance(4, QString()));
    EXPECT_THROW(document.removeUtterance(3), OutOfBoundsException);
    EXPECT_THROW(document.moveUtterance(0, 3), OutOfBoundsException);
    // A row without an utterance counts as a nil object here, unlike in the removing and moving
    // calls above, so the exception type differs.
    EXPECT_THROW(document.setUtteranceAttribute(3, QStringLiteral("spoken"), QString()), NilObjectException);
    EXPECT_THROW(document.replaceUtterance(0, nullptr), NilObjectException);
    EXPECT_THROW(document.utteranceEdited(-1), OutOfBoundsException);
    // Moving a row onto itself is valid but changes nothing, so it must not mark the document.
    document.moveUtterance(1, 1);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(rows(), QStringList({ "A|G1 G2 ", "B|", "C|" }));
    // The comment between A and B stays where it was.
    const QString text = document.root()->GetXMLString();
    EXPECT_LT(text.indexOf(QLatin1String("spoken=\"A\"")), text.indexOf(QLatin1String("<!-- b -->")));
    EXPECT_LT(text.indexOf(QLatin1String("<!-- b -->")), text.indexOf(QLatin1String("spoken=\"B\"")));
}

TEST_F(SignedTextDocumentTest, SignalsNameTheRowsForTheUtteranceWindows)
{
    QSignalSpy inserted(&document, &SignedTextDocument::utteranceInserted);
    QSignalSpy removed(&document, &SignedTextDocument::utteranceRemoved);
    QSignalSpy moved(&document, &SignedTextDocument::utteranceMoved);
    QSignalSpy changed(&document, &SignedTextDocument::utteranceChanged);
    QSignalSpy replaced(&document, &SignedTextDocument::utteranceReplaced);
    // The rows go from A B C to A split B C, then C moves from 3 to 1 for A C split B, and
    // removing row 2 takes "split" out again. The numbers checked below are indexes at the moment
    // of each edit.
    document.insertUtterance(1, QStringLiteral("split"));
    document.moveUtterance(3, 1);
    document.removeUtterance(2);
    document.setUtteranceAttribute(0, QStringLiteral("spoken"), QStringLiteral("a"));
    document.replaceUtterance(0, std::make_shared<MyXMLElement>(QStringLiteral("utterance")));
    // Every count must be exactly 1: setting an attribute may not also report a replacement, nor
    // the other way round. The assertion comes before at(0), which needs a recorded signal.
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(0).toInt(), 1);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 3);
    EXPECT_EQ(moved.at(0).at(1).toInt(), 1);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).toInt(), 2);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
    ASSERT_EQ(replaced.count(), 1);
    EXPECT_EQ(replaced.at(0).at(0).toInt(), 0);
}

TEST_F(SignedTextDocumentTest, TitleFileRootAndANewTree)
{
    QSignalSpy title(&document, &SignedTextDocument::titleChanged);
    document.setTitle(QStringLiteral("story.orvik"));
    // The same title again is no change, so no second signal may come.
    document.setTitle(QStringLiteral("story.orvik"));
    EXPECT_EQ(title.count(), 1);
    EXPECT_FALSE(document.isModified());

    // Just the name is taken from this path; the test does not open the file.
    document.setFile(std::make_shared<FolderItem>(QStringLiteral("/tmp/story.orvik")));
    EXPECT_EQ(document.file()->name(), QStringLiteral("story.orvik"));

    // Completing the root before a save marks nothing; setting an attribute does.
    document.addMissingRootAttribute(QStringLiteral("title"), QStringLiteral("story"));
    // The root already has "language", and names match without regard to case, so the value
    // "other" must not be used.
    document.addMissingRootAttribute(QStringLiteral("LANGUAGE"), QStringLiteral("other"));
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.root()->GetAttribute(QStringLiteral("language"))->GetValue(), QStringLiteral("sgn-gb"));
    // Attribute values are passed in escaped form, so "a &lt; b" is stored as "a < b". "Title"
    // reaches the "title" added above.
    document.setRootAttribute(QStringLiteral("Title"), QStringLiteral("a &lt; b"));
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.root()->GetAttribute(QStringLiteral("title"))->GetValue(), QStringLiteral("a < b"));

    // A new tree empties the list until it is read; a tree without root reads nothing.
    DocumentContainer container(document);
    // Assigning to this wrapper hands the tree to the document, which the model notices by
    // dropping its rows.
    container = SignedText::NewDocument(QStringLiteral("SignData.rsd"));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(container->GetXMLString(), SignedText::NewDocument(QStringLiteral("SignData.rsd"))->GetXMLString());
    container = std::make_shared<MyXMLContainer>();
    EXPECT_THROW(model.readAll(), NilObjectException);
    // With no tree set, the wrapper tests false, and using it through the arrow throws instead of
    // following a null pointer.
    container = nullptr;
    EXPECT_FALSE(container);
    EXPECT_THROW(container->GetXMLString(), NilObjectException);
}

TEST(RowMovesTest, ABlockMovesRowByRowAndADropOnItsOwnPlaceMovesNothing)
{
    // Applies the moves to a list of letters, as the list and the tree apply them.
    const auto apply = [](QString rows, const QList<RowMoves::Move> &moves) {
        // The moves depend on each other: each index refers to the list as the moves before it
        // left it. The row is taken out first, so the target counts in the shortened list.
        for (const RowMoves::Move &move : moves) {
            const QChar row = rows.at(move.from);
            rows.remove(move.from, 1);
            rows.insert(move.to, row);
        }
        return rows;
    };
    const struct
    {
        // The drop position names a gap in the list before anything moves: 0 is above the first of
        // the four rows, 4 below the last.
        int first, count, dropBefore;
        const char *result;
    } cases[] = {
        { 0, 1, 3, "XYWZ" }, // W dropped before Z
        { 3, 1, 1, "WZXY" }, // Z dropped before X
        { 0, 1, 4, "XYZW" }, // after the last row
        { 2, 1, 0, "YWXZ" },
        { 0, 2, 4, "YZWX" }, // a block of two, down
        { 2, 2, 0, "YZWX" }, // and up
        { 1, 2, 0, "XYWZ" },
        // Nothing moves: on itself, just below itself, inside or at an edge of the block, outside the list.
        { 0, 1, 0, "WXYZ" },
        { 0, 1, 1, "WXYZ" },
        { 1, 2, 2, "WXYZ" },
        { 1, 2, 3, "WXYZ" },
        { 0, 1, 5, "WXYZ" },
        { 3, 2, 0, "WXYZ" },
        { 1, 0, 3, "WXYZ" },
    };
    // Take the block of two from 0 dropped at 4: moving row 0 to row 3 twice turns WXYZ into XYZW
    // and then YZWX. The block of two starting at 3 would run past the fourth row, so it yields no
    // moves.
    for (const auto &c : cases) {
        const auto moves = RowMoves::forBlock(c.first, c.count, c.dropBefore, 4);
        EXPECT_EQ(apply(QStringLiteral("WXYZ"), moves), QString::fromUtf8(c.result))
            << c.first << "," << c.count << " before " << c.dropBefore;
    }
}

TEST_F(SignedTextDocumentTest, ABlockMovedInTheTreeMovesTheSameRowsInTheList)
{
    // Makes four rows, so that a block of two has room to move.
    document.insertUtterance(3, QStringLiteral("D"));
    document.setModified(false);
    QSignalSpy moved(&document, &SignedTextDocument::utteranceMoved);
    // The gap at 2 is the lower edge of the block of rows 0 and 1, so it is already there: false,
    // and no mark.
    EXPECT_FALSE(document.moveUtteranceBlock(0, 2, 2));
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(document.moveUtteranceBlock(0, 2, 4));
    EXPECT_EQ(rows(), QStringList({ "C|", "D|", "A|G1 G2 ", "B|" }));
    EXPECT_EQ(spokenInTree(), QStringList({ "C", "D", "A", "B" }));
    // The block moves row by row, so listeners get one signal for each of its two rows.
    EXPECT_EQ(moved.count(), 2);
    EXPECT_TRUE(document.isModified());
}

TEST_F(SignedTextDocumentTest, JoiningMovesTheNextUtterancesSignsAndRemovesIt)
{
    // The element is given its whole tag text, name and attribute together. Adding directly to the
    // tree does not mark the document, which the check further down depends on.
    document.utterance(1)->AddObject(std::make_shared<MyXMLElement>(QStringLiteral("sign gloss=\"G3\"")));
    document.utterance(1)->AddObject(std::make_shared<MyXMLTextSection>(QStringLiteral("\n")));
    document.utterance(1)->AddObject(std::make_shared<MyXMLElement>(QStringLiteral("sign gloss=\"G4\"")));
    // Taken before the join, because the utterance holding it is removed by then.
    const auto g3 = document.utterance(1)->GetElement(1);
    QSignalSpy changed(&document, &SignedTextDocument::utteranceChanged);
    QSignalSpy removed(&document, &SignedTextDocument::utteranceRemoved);

    // Row 2 is the last and has no next utterance to join; -1 is no row at all.
    EXPECT_FALSE(document.joinUtterances(2, QStringLiteral("C")));
    EXPECT_FALSE(document.joinUtterances(-1, QStringLiteral("C")));
    EXPECT_FALSE(document.isModified());

    // The second argument becomes the sentence of the joined utterance.
    EXPECT_TRUE(document.joinUtterances(0, QStringLiteral("A B")));
    EXPECT_EQ(spokenInTree(), QStringList({ "A B", "C" }));
    EXPECT_EQ(rows(), QStringList({ "A B|G1 G2 G3 G4 ", "C|" }));
    // The very elements, not copies; the text between them stays behind.
    EXPECT_EQ(document.utterance(0)->GetElement(3), g3);
    EXPECT_EQ(document.utterance(0)->ElementCount(), 4);
    // Four nodes and four elements: the line break between G3 and G4 was not carried over.
    EXPECT_EQ(document.utterance(0)->ContentCount(), 4);
    EXPECT_TRUE(document.isModified());
    // Listeners hear one change for the row that grew and one removal for the row after it,
    // whatever the number of signs moved.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).toInt(), 1);
}
