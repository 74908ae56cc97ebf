// Adding lexicon signs to an utterance window by key and by drops, the
// reorder of dragged rows and the delete button.

#include "SignEditingFixture.h"

#include "lexicon/windows/DragItems.h"
#include "utterance/windows/SignTableEditing.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QToolButton>

namespace {

// Builds a sign with all eight tiers present. The signid is empty, so the notation shown is the
// stored one.
QString signOf(const QString &gloss)
{
    return QStringLiteral("<sign gloss=\"%1\" signid=\"\"><mouth/><src/><gol/><loc/><hand/><limbs/>"
                          "<facialexpression/><hamnosys>hamfist</hamnosys></sign>")
        .arg(gloss);
}

// An empty list gives an utterance without signs, which tests use to start from an empty table.
QString utteranceOf(const QStringList &glosses)
{
    QString signs;
    for (const QString &gloss : glosses)
        signs += signOf(gloss);
    return QStringLiteral("<utterance spoken=\"s\">") + signs + QStringLiteral("</utterance>");
}

const QString HouseTokens = QStringLiteral("hamfinger2,hamextfingeru,hampalml,hamchest,hammoveo");

class SignTableEditingTest : public SignEditingFixture
{
protected:
    void SetUp() override
    {
        SignEditingFixture::SetUp();
        // The fields are key, gloss, notation, mouthing and the three flags allowSRC, allowGOL and
        // allowLOC. Row 12 has "FALSE", an empty flag and "0"; row 13 allows all three.
        useLexicon({ "12|HOUSE|" + HouseTokens + "|haus|FALSE||0", "13|TREE|hamfist|tri:|true|1|1" });
    }

    // An empty result means that the tier carries no editable attribute, or that there is no such
    // tier; a locked tier gives "false".
    static QString editable(UtteranceWindow *window, int position, SignTier tier)
    {
        return SignElement::attribute(SignElement::tier(*sign(window, position), tier).get(), "editable");
    }

    // A drop of these texts on the table's rows, as Qt delivers it.
    static void drop(UtteranceWindow *window, QMimeData *data)
    {
        // Qt delivers drags over an item view to its viewport, and a drop is preceded by an enter
        // event, so both are sent there in that order.
        QWidget *viewport = window->signs->viewport();
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &dropped);
        EXPECT_TRUE(dropped.isAccepted());
        // No QDrag owns the data here, so this helper deletes it and callers must not use it
        // afterwards.
        delete data;
    }

    // Table and utterance show the same signs in the same order.
    static void expectInStep(UtteranceWindow *window, const QStringList &expected)
    {
        // Compares the XML and the table with the same list, so a change that reaches only one of
        // them fails.
        EXPECT_EQ(glosses(window), expected);
        EXPECT_EQ(column(window, TierColumn::Gloss), expected);
    }
};

} // namespace

TEST_F(SignTableEditingTest, ADroppedSignIsAppendedWithItsFlags)
{
    UtteranceWindow *window = openOn(utteranceOf({ "A", "B" }));
    // The selected first row shows that the selection has no say in the place: the new sign still
    // goes to the end.
    select(window, { 0 });
    drop(window, DragItems::create({ "signID=12" }, "signID=12"));
    expectInStep(window, { "A", "B", "HOUSE" });
    EXPECT_EQ(SignElement::signID(*sign(window, 3)), QStringLiteral("12"));
    EXPECT_EQ(SignElement::tierValue(*sign(window, 3), SignTier::HamNoSys), HouseTokens);
    EXPECT_FALSE(SignElement::isManual(*sign(window, 3)));
    EXPECT_EQ(SignElement::tierValue(*sign(window, 3), SignTier::Mouth), QStringLiteral("haus"));
    // allowSRC "FALSE" and allowLOC "0" lock; an empty allowGOL does not.
    EXPECT_EQ(editable(window, 3, SignTier::Src), QStringLiteral("false"));
    EXPECT_EQ(editable(window, 3, SignTier::Gol), QString());
    EXPECT_EQ(editable(window, 3, SignTier::Loc), QStringLiteral("false"));
    EXPECT_EQ(editable(window, 3, SignTier::Hand), QString());
    // A locked SRC cell shows the lexicon's flag in its own spelling, while a locked LOC cell
    // stays empty.
    EXPECT_EQ(cell(window, 2, TierColumn::SRC), QStringLiteral("FALSE"));
    EXPECT_EQ(cell(window, 2, TierColumn::LOC), QString());
    EXPECT_EQ(cell(window, 2, TierColumn::Mouth), QStringLiteral("haus"));
    EXPECT_EQ(cell(window, 2, TierColumn::HamNoSys), ham(HouseTokens));
    EXPECT_TRUE(window->signsModel()->isLocked(2, TierColumn::SRC));
    // The change has to reach the document window's list too, not just this window.
    EXPECT_TRUE(documentRow().contains(QStringLiteral("HOUSE"))) << documentRow().toStdString();
    EXPECT_TRUE(father->GetNeedsSave());
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST_F(SignTableEditingTest, EverySpellingOfTheAllowFlags)
{
    const struct
    {
        const char *flag;
        bool locks;
    } cases[] = { { "false", true }, { "FALSE", true }, { "False", true }, { "0", true }, { "", false }, { "1", false },
        { "true", false }, { "no", false } };
    QStringList rows;
    // Each case becomes a lexicon row with its flag in all three places. The second one, for
    // example, is "101|S101|hamfist||FALSE|FALSE|FALSE".
    for (int i = 0; i < int(std::size(cases)); ++i)
        rows.append(QStringLiteral("%1|S%1|hamfist||%2|%2|%2").arg(100 + i).arg(cases[i].flag));
    useLexicon(rows);
    UtteranceWindow *window = openOn(utteranceOf({}));
    // Signs are appended in turn, so case i stands in table row i and at element position i + 1.
    for (int i = 0; i < int(std::size(cases)); ++i) {
        window->InsertNewSign(QString::number(100 + i));
        for (SignTier tier : { SignTier::Src, SignTier::Gol, SignTier::Loc })
            EXPECT_EQ(editable(window, i + 1, tier), cases[i].locks ? "false" : "") << cases[i].flag;
        // A flag that locks is shown as it was spelled, so "0" gives the cell text "0"; one that
        // does not lock leaves the cell empty.
        EXPECT_EQ(cell(window, i, TierColumn::SRC), cases[i].locks ? cases[i].flag : "") << cases[i].flag;
        EXPECT_EQ(cell(window, i, TierColumn::GOL), cases[i].locks ? cases[i].flag : "") << cases[i].flag;
        EXPECT_EQ(cell(window, i, TierColumn::LOC), QString());
    }
    EXPECT_EQ(glosses(window).size(), int(std::size(cases)));
}

TEST_F(SignTableEditingTest, KeysPrefixesAndOtherTexts)
{
    UtteranceWindow *window = openOn(utteranceOf({ "A" }));
    // Prefixes in any letter case, blanks around the key; two items in one drop.
    drop(window, DragItems::create({ "TYPES.ID=13", "SignId= 12\n" }, QString()));
    // The signs are added in the order of the dropped items, not in the order of their keys.
    expectInStep(window, { "A", "TREE", "HOUSE" });
    EXPECT_EQ(SignElement::signID(*sign(window, 3)), QStringLiteral("12"));
    EXPECT_EQ(editable(window, 2, SignTier::Src), QString());

    // Other texts are shown as they are; keys that are no whole number reach no statement.
    father->SetNeedsSave(false);
    // Plants a known last statement. Any lookup made by the drops below would replace it, so
    // finding it unchanged proves that none ran.
    lexicon->gateway().SQLValue(QStringLiteral("select 1"));
    // Blanks are accepted around the key but not before the prefix, so " signID=12" counts as
    // plain text. A prefix with an empty key, or with anything besides digits in it, does too.
    const QStringList others { "hello", "signID=12a", "tags.id=1 or 1=1", "types.id=", " signID=12", "signID=1;2" };
    for (const QString &text : others) {
        auto *data = new QMimeData;
        data->setText(text);
        drop(window, data);
    }
    EXPECT_EQ(prompter.messages(), others);
    EXPECT_EQ(lexicon->gateway().lastStatement(), QStringLiteral("select 1"));
    expectInStep(window, { "A", "TREE", "HOUSE" });
    EXPECT_FALSE(father->GetNeedsSave());

    // A key the lexicon does not hold, or no whole number: a beep and nothing else.
    prompter.clear();
    window->InsertNewSign(QStringLiteral("99"));
    // The key 99 is a whole number and therefore does reach the lexicon. signStatement() takes no
    // key, so a match also shows that the key is not written into the statement's text.
    EXPECT_EQ(lexicon->gateway().lastStatement(), SignTableEditing::signStatement());
    window->InsertNewSign(QStringLiteral("12abc"));
    window->InsertNewSign(QStringLiteral("' or 1=1 --"));
    EXPECT_EQ(prompter.beeps(), 3);
    EXPECT_TRUE(prompter.messages().isEmpty());
    expectInStep(window, { "A", "TREE", "HOUSE" });
    EXPECT_FALSE(father->GetNeedsSave());

    // The table's own row drags are not taken as texts.
    auto *rowDrag = new QMimeData;
    // The data offers the reorder format and a valid sign text together. The reorder format has to
    // win, or moving a row would also add sign 12, so the count must stay at 3.
    rowDrag->setData(window->signs->reorderMimeType(), "0,1");
    rowDrag->setText(QStringLiteral("signID=12"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, rowDrag, Qt::LeftButton, {});
    QApplication::sendEvent(window->signs->viewport(), &enter);
    QDropEvent dropped(QPoint(5, 5), Qt::MoveAction, rowDrag, Qt::LeftButton, {});
    QApplication::sendEvent(window->signs->viewport(), &dropped);
    delete rowDrag;
    EXPECT_EQ(glosses(window).size(), 3);
}

TEST_F(SignTableEditingTest, ReorderingMovesTheSameSignsInTableAndUtterance)
{
    // dropBefore is an index into the order before the move. For { 0, 2, 4 } the rows W and X go
    // before V, which stood at index 4, and the result is Y, Z, W, X, V.
    const struct
    {
        int first;
        int count;
        int dropBefore;
        QStringList expected;
    } cases[] = {
        // One row: W to index 2, Z to index 1.
        { 0, 1, 3, { "X", "Y", "W", "Z", "V" } },
        { 3, 1, 1, { "W", "Z", "X", "Y", "V" } },
        // Blocks of two and three, down and up, to either end.
        { 0, 2, 4, { "Y", "Z", "W", "X", "V" } },
        { 3, 2, 0, { "Z", "V", "W", "X", "Y" } },
        { 1, 3, 5, { "W", "V", "X", "Y", "Z" } },
        { 2, 3, 1, { "W", "Y", "Z", "V", "X" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "," + std::to_string(c.count) + "->" + std::to_string(c.dropBefore));
        UtteranceWindow *window = openOn(utteranceOf({ "W", "X", "Y", "Z", "V" }));
        // The signal is raised directly to test the reordering by itself, without depending on
        // drag events or pixel positions.
        Q_EMIT window->signs->rowsDropped(c.first, c.count, c.dropBefore);
        expectInStep(window, c.expected);
        // The moved block stays selected.
        const int newFirst = c.dropBefore > c.first ? c.dropBefore - c.count : c.dropBefore;
        // In a downward move the rows above the target shrink by the block itself: { 0, 2, 4 }
        // ends with its first row at 4 - 2 = 2. In an upward move dropBefore is already the new
        // index, as in { 3, 2, 0 }.
        EXPECT_EQ(window->firstSelectedRow(), newFirst);
        EXPECT_EQ(window->selectedRowCount(), c.count);
        EXPECT_TRUE(father->GetNeedsSave());
        // Closes this case's windows so that the next case starts from a freshly opened document.
        closeAllWindows();
    }

    // A drop onto the block's own place: nothing moves and nothing is marked.
    UtteranceWindow *window = openOn(utteranceOf({ "W", "X", "Y" }));
    // For the block of rows 1 and 2, the targets 1, 2 and 3 lie before it, inside it and right
    // after it, and none of them changes the order.
    for (int dropBefore : { 1, 2, 3 })
        Q_EMIT window->signs->rowsDropped(1, 2, dropBefore);
    expectInStep(window, { "W", "X", "Y" });
    EXPECT_FALSE(father->GetNeedsSave());
}

TEST_F(SignTableEditingTest, ARowDragThroughRealEvents)
{
    UtteranceWindow *window = openOn(utteranceOf({ "W", "X", "Y", "Z" }));
    ASSERT_TRUE(activate(window));
    // A drop as the table reports it, built from the view's own drag data.
    select(window, { 0, 1 });
    QMimeData *data = window->signs->dragData(0, 2);
    const QRect last = window->signs->visualRect(window->signsModel()->index(3, 0));
    // Two pixels above the lower edge of the last row, so that the drop counts as below row 3 and
    // the block goes to the end.
    const QPoint below(last.center().x(), last.bottom() - 2);
    QDragEnterEvent enter(below, Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(window->signs->viewport(), &enter);
    QDropEvent dropped(below, Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(window->signs->viewport(), &dropped);
    // The drag data was asked for directly and not handed to a QDrag, so the test has to delete
    // it.
    delete data;
    expectInStep(window, { "Y", "Z", "W", "X" });
}

TEST_F(SignTableEditingTest, DeleteRemovesTheFirstSelectedSignOnly)
{
    UtteranceWindow *window = openOn(utteranceOf({ "A", "B", "C", "D", "E" }));
    // Without a selection the click changes nothing, marks nothing as unsaved and raises no
    // prompt.
    QTest::mouseClick(window->deleteButton, Qt::LeftButton);
    expectInStep(window, { "A", "B", "C", "D", "E" });
    EXPECT_FALSE(father->GetNeedsSave());
    EXPECT_TRUE(prompter.events().isEmpty());

    // Row 4 is selected before row 2, yet C in row 2 goes: the first selected sign is the topmost
    // one, not the one selected earliest.
    select(window, { 4, 2 });
    QTest::mouseClick(window->deleteButton, Qt::LeftButton);
    expectInStep(window, { "A", "B", "D", "E" });
    EXPECT_TRUE(father->GetNeedsSave());
    EXPECT_FALSE(documentRow().contains(QStringLiteral("C"))) << documentRow().toStdString();
}
