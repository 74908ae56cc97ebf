// The query-bound list on each kind of store: filling, hidden cells and the
// selection kept by ID, columns from the statement, heading clicks that
// rewrite the statement's order, type-ahead, keys and drags.

#include "LexiconTestSupport.h"

#include "lexicon/windows/DragItems.h"
#include "lexicon/windows/QueryListModel.h"
#include "lexicon/windows/QueryListbox.h"
#include "notation/HamNoSysTokens.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace LexiconTestSupport;

namespace {

class QueryListboxTest : public SampleSignsFixture
{
protected:
    void SetUp() override
    {
        SampleSignsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        list.resize(600, 300);
        list.setColumnCount(3);
        list.setSelectionMode(QAbstractItemView::ExtendedSelection);
        list.show();
    }

    QStringList column(int number) const { return list.listModel()->columnTexts(number); }

    void clickHeading(int column)
    {
        QHeaderView *header = list.horizontalHeader();
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }

    QueryListbox list;
};

const QString Glosses = QStringLiteral("select gloss,pos,hamnosys,signID,mouthing from sign");

} // namespace

TEST_P(QueryListboxTest, FillsRowsWithHiddenCellsAndKeepsTheSelectionByID)
{
    list.ChangeQuery(Glosses + QStringLiteral(" where signID < 5 order by signID"), true);
    ASSERT_EQ(list.ListCount(), 4);
    EXPECT_EQ(list.listModel()->columnCount(), 3);
    EXPECT_EQ(list.IDColumn(), 3);
    EXPECT_EQ(column(0),
        (QStringList {
            QStringLiteral("HAUS"), QStringLiteral("HAND"), QStringLiteral("HAUT"), QStringLiteral("ZEBRA") }));
    EXPECT_EQ(list.RowID(0), QStringLiteral("1"));
    EXPECT_EQ(list.Cell(0, 4), QStringLiteral("haUs")); // behind the ID, hidden
    EXPECT_EQ(list.Cell(0, 9), QString());
    EXPECT_EQ(list.RowID(4), QStringLiteral("0"));
    EXPECT_EQ(list.SelectedID(), QStringLiteral("0"));
    EXPECT_EQ(list.Find(QStringLiteral("haut"), 0), 2);
    EXPECT_EQ(list.Find(QStringLiteral("nothing"), 0), -1);
    EXPECT_EQ(list.listModel()->borderedColumns(), 3);

    // The selected row comes back selected, wherever a refill puts it.
    list.setListIndex(2);
    ASSERT_TRUE(m_direct->exec(QStringLiteral("delete from sign where signID = 1")));
    list.Update();
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.SelectedID(), QStringLiteral("3"));
    // Only the first selected row is carried over.
    list.SelectAll();
    list.Update();
    EXPECT_EQ(list.selectedRowNumbers(), QList<int> { 0 });
    // An ID that no longer comes back leaves no row selected.
    ASSERT_TRUE(m_direct->exec(QStringLiteral("delete from sign where signID = 2")));
    list.Update();
    EXPECT_EQ(list.ListIndex(), -1);

    // IDs are compared without regard to letter case.
    list.setColumnCount(1);
    list.ChangeQuery(QStringLiteral("select pos, gloss from sign order by signID"), true);
    list.SelectID(QStringLiteral("zebra"));
    EXPECT_EQ(list.SelectedID(), QStringLiteral("ZEBRA"));

    // As many fields as visible columns: every ID is empty, and a refill
    // selects the first row.
    list.setColumnCount(2);
    list.ChangeQuery(QStringLiteral("select gloss, pos from sign order by signID"), true);
    list.setListIndex(2);
    EXPECT_EQ(list.SelectedID(), QString());
    list.Update();
    EXPECT_EQ(list.ListIndex(), 0);

    // A query without records empties the list.
    list.ChangeQuery(QStringLiteral("select gloss, pos from sign where signID > 100"), true);
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
}

TEST_P(QueryListboxTest, AFailedStatementLeavesTheListEmptyAfterThreeMessages)
{
    list.ChangeQuery(Glosses, true);
    list.setListIndex(0);
    const QString statement = QStringLiteral("select gloss, nosuchcolumn from sign");
    list.ChangeQuery(statement, true);
    EXPECT_EQ(list.ListCount(), 0);
    const QStringList messages = m_prompter.messages();
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages.at(0).startsWith(QStringLiteral("Error in SQLSelect: ")));
    EXPECT_EQ(messages.at(1), QStringLiteral("QueryListBox::RunQuery: SQL error? ") + statement);
    EXPECT_EQ(messages.at(2), m_gateway.DatabaseErrorMessage());
    EXPECT_FALSE(messages.at(2).isEmpty());
    EXPECT_EQ(list.HeadingIndex(), -1);
}

TEST_P(QueryListboxTest, ColumnsHeadingsAndWidthsFromTheStatement)
{
    list.resize(300, 200);
    list.setColumnCount(64);
    // (An alias in single quotes, which names a heading, is no PostgreSQL.)
    list.ChangeQuery(QStringLiteral("select gloss, upper(pos), signID from sign order by 3"), true);
    ASSERT_EQ(list.ColumnCount(), 3);
    EXPECT_EQ(list.Heading(0), QStringLiteral("gloss"));
    EXPECT_EQ(list.Heading(1), QStringLiteral("upper(pos)"));
    EXPECT_EQ(list.Heading(2), QStringLiteral("signID"));
    EXPECT_EQ(list.ColumnWidths(), QStringLiteral("100,100,100"));
    EXPECT_EQ(list.horizontalHeader()->sectionSize(1), 100);
    EXPECT_EQ(list.Cell(0, 2), QStringLiteral("1"));
    // No field is left for the ID.
    EXPECT_EQ(list.RowID(0), QString());
    // Later fills keep the columns.
    list.ChangeQuery(QStringLiteral("select gloss from sign"), true);
    EXPECT_EQ(list.ColumnCount(), 3);
    EXPECT_EQ(list.Heading(2), QStringLiteral("signID"));

    // A check-box first column: any text ticks the box, "false" and "0" too.
    QueryListbox boxes;
    boxes.setColumnCount(2);
    boxes.setCheckBoxColumn(true);
    boxes.ChangeQuery(QStringLiteral("select allowSRC, gloss, signID from sign order by signID"), true);
    ASSERT_EQ(boxes.ListCount(), 8);
    for (int row = 0; row < boxes.ListCount(); ++row) {
        EXPECT_TRUE(boxes.listModel()->isChecked(row)) << row;
        EXPECT_EQ(boxes.Cell(row, 0), QString());
    }
    EXPECT_EQ(boxes.listModel()->data(boxes.listModel()->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
}

// A first field without text (missing, empty or blanks only) leaves the box
// of its row unticked; one with text after blanks ticks it.
TEST_P(QueryListboxTest, ACheckBoxColumnLeavesRowsWithoutTextUnticked)
{
    ASSERT_TRUE(m_direct->exec(QStringLiteral("update sign set mouthing = '  ' where signID = 4")));
    ASSERT_TRUE(m_direct->exec(QStringLiteral("update sign set mouthing = ' x' where signID = 5")));
    QueryListbox boxes;
    boxes.setColumnCount(2);
    boxes.setCheckBoxColumn(true);
    boxes.ChangeQuery(QStringLiteral("select mouthing, gloss, signID from sign order by signID"), true);
    ASSERT_EQ(boxes.ListCount(), 8);
    QList<bool> ticked;
    for (int row = 0; row < boxes.ListCount(); ++row) {
        ticked.append(boxes.listModel()->isChecked(row));
        EXPECT_EQ(boxes.Cell(row, 0), QString()) << row;
    }
    EXPECT_EQ(ticked, (QList<bool> { true, true, false, false, true, false, false, false }));
    EXPECT_EQ(boxes.listModel()->data(boxes.listModel()->index(2, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(boxes.RowID(2), QStringLiteral("3"));
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
}

TEST_P(QueryListboxTest, HeadingClicksRewriteTheOrderAndFillAgain)
{
    list.setSortColumnHandler([this](int column) { return list.SortByColumn(column); });
    list.ChangeQuery(Glosses + QStringLiteral(" where signID < 5 order by 1"), true);
    // The list reports its sort column at once; the state records it.
    EXPECT_EQ(list.HeadingIndex(), 0);
    EXPECT_EQ(list.ColumnSortDirection(0), 1);
    EXPECT_EQ(list.sortKeyColumn(), 0);
    const QStringList ascending { QStringLiteral("HAND"), QStringLiteral("HAUS"), QStringLiteral("HAUT"),
        QStringLiteral("ZEBRA") };
    EXPECT_EQ(column(0), ascending);
    EXPECT_EQ(list.horizontalHeader()->sortIndicatorSection(), 0);

    // The same heading again: the direction turns.
    clickHeading(0);
    EXPECT_EQ(list.statement(), Glosses + QStringLiteral(" where signID < 5 order by 1 DESC"));
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(column(0), descending);
    EXPECT_EQ(list.ColumnSortDirection(0), -1);
    EXPECT_EQ(list.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    // Another heading moves its column to the front of the order.
    clickHeading(1);
    EXPECT_EQ(list.statement(), Glosses + QStringLiteral(" where signID < 5 order by 2,1 DESC"));
    EXPECT_EQ(column(0),
        (QStringList {
            QStringLiteral("ZEBRA"), QStringLiteral("HAUS"), QStringLiteral("HAND"), QStringLiteral("HAUT") }));
    EXPECT_EQ(list.HeadingIndex(), 1);
    EXPECT_EQ(list.ColumnSortDirection(1), 1);
    clickHeading(1);
    EXPECT_EQ(list.statement(), Glosses + QStringLiteral(" where signID < 5 order by 2 DESC,1 DESC"));
    EXPECT_EQ(column(0).first(), QStringLiteral("HAUT"));
    EXPECT_EQ(list.ColumnSortDirection(1), -1);

    // Without "order by": a click fills the list again unchanged, a second
    // one on the same heading cannot turn anything.
    list.ChangeQuery(Glosses + QStringLiteral(" where signID < 5"), true);
    EXPECT_EQ(list.sortKeyColumn(), -2);
    EXPECT_EQ(list.HeadingIndex(), -1);
    list.setCell(0, 0, QStringLiteral("EDITED"));
    clickHeading(2);
    EXPECT_EQ(list.statement(), Glosses + QStringLiteral(" where signID < 5"));
    EXPECT_NE(list.Cell(0, 0), QStringLiteral("EDITED"));
    EXPECT_EQ(list.HeadingIndex(), 2);
    list.setCell(0, 0, QStringLiteral("EDITED"));
    clickHeading(2);
    EXPECT_EQ(m_prompter.messages(), QStringList { QStringLiteral("SQL statement has no proper \"order by\" info") });
    EXPECT_EQ(list.Cell(0, 0), QStringLiteral("EDITED"));
    EXPECT_EQ(list.HeadingIndex(), -1);
    EXPECT_EQ(list.horizontalHeader()->sortIndicatorSection(), -1);

    // An order by a field behind the visible columns is ignored.
    list.ChangeQuery(Glosses + QStringLiteral(" where signID < 5 order by 4 DESC"), true);
    EXPECT_EQ(list.sortKeyColumn(), -1);
    EXPECT_EQ(list.HeadingIndex(), -1);
    EXPECT_EQ(column(0).first(), QStringLiteral("ZEBRA"));
}

TEST_P(QueryListboxTest, WithoutASortHandlerTheListSortsItself)
{
    list.ChangeQuery(Glosses + QStringLiteral(" where signID < 5 order by signID"), true);
    list.listModel()->setChanged(0, true); // HAUS
    clickHeading(0);
    EXPECT_EQ(column(0),
        (QStringList {
            QStringLiteral("HAND"), QStringLiteral("HAUS"), QStringLiteral("HAUT"), QStringLiteral("ZEBRA") }));
    EXPECT_TRUE(list.listModel()->isChanged(1));
    clickHeading(0);
    EXPECT_EQ(column(0).first(), QStringLiteral("ZEBRA"));
    EXPECT_EQ(list.ColumnSortDirection(0), -1);
    EXPECT_EQ(list.statement(), Glosses + QStringLiteral(" where signID < 5 order by signID"));
}

TEST_P(QueryListboxTest, TypeAheadSelectsInTheSortColumn)
{
    qint64 now = 1000;
    TicksScope ticks([&now] { return now; });
    const auto type = [&](const QString &key, qint64 later) {
        now += later;
        EXPECT_TRUE(list.KeyDown(key)) << key.toStdString();
        return list.ListIndex() < 0 ? QString() : list.Cell(list.ListIndex(), 0);
    };
    list.ChangeQuery(Glosses + QStringLiteral(" where gloss like 'HA%' and signID < 5 order by 1"), true);
    EXPECT_EQ(type(QStringLiteral("h"), 100), QStringLiteral("HAND"));
    EXPECT_EQ(type(QStringLiteral("a"), 20), QStringLiteral("HAND"));
    EXPECT_EQ(type(QStringLiteral("u"), 20), QStringLiteral("HAUS"));
    EXPECT_EQ(list.typedText(), QStringLiteral("HAU"));
    // A second later a new search starts; every key is less than U.
    EXPECT_EQ(type(QStringLiteral("u"), 60), QStringLiteral("HAUT"));
    EXPECT_EQ(list.typedText(), QStringLiteral("U"));

    // Umlauts are typed as digits and rows that begin with one are never chosen.
    list.ChangeQuery(Glosses + QStringLiteral(" order by 1"), true);
    EXPECT_EQ(type(QStringLiteral("ä"), 100), QStringLiteral("HALLO"));
    EXPECT_EQ(list.typedText(), QStringLiteral("1"));
    EXPECT_EQ(type(QStringLiteral("z"), 100), QStringLiteral("ZEBRA"));
    EXPECT_EQ(type(QStringLiteral("ü"), 100), QStringLiteral("HALLO"));

    // Descending: the search runs up from the bottom row.
    list.ChangeQuery(Glosses + QStringLiteral(" where signID < 5 order by 1 DESC"), true);
    EXPECT_EQ(type(QStringLiteral("h"), 100), QStringLiteral("HAND"));
    EXPECT_EQ(type(QStringLiteral("a"), 10), QStringLiteral("HAND"));
    EXPECT_EQ(type(QStringLiteral("u"), 10), QStringLiteral("HAUS"));
    EXPECT_EQ(type(QStringLiteral("x"), 100), QStringLiteral("ZEBRA"));
    // Nothing is found: the selection stays.
    list.setListIndex(2);
    EXPECT_EQ(type(QStringLiteral("{"), 100), QStringLiteral("HAUS"));

    // A column the list sorted itself: its keys are taken from the rows.
    list.ChangeQuery(Glosses + QStringLiteral(" where signID < 5 order by signID"), true);
    clickHeading(1);
    EXPECT_EQ(type(QStringLiteral("v"), 100), QStringLiteral("HAUT"));
    list.setCell(0, 1, QStringLiteral("X"));
    EXPECT_EQ(type(QStringLiteral("x"), 100), list.Cell(0, 0));

    // Without a sort column letters go to the list's own handling; the
    // item keys are taken in any case.
    list.ChangeQuery(Glosses, true);
    EXPECT_FALSE(list.KeyDown(QStringLiteral("h")));
    QSignalSpy opened(&list, &QueryListbox::OpenItem);
    QSignalSpy deleted(&list, &QueryListbox::DeleteItem);
    QTest::keyClick(&list, Qt::Key_Return);
    QTest::keyClick(&list, Qt::Key_Enter);
    QTest::keyClick(&list, Qt::Key_Backspace);
    EXPECT_EQ(opened.count(), 2);
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();
}

TEST_P(QueryListboxTest, DragsCarryKeyTextsOrTheVisibleCells)
{
    list.setHeading(2, QStringLiteral("HamNoSys"));
    list.ChangeQuery(Glosses + QStringLiteral(" where signID < 5 order by signID"), true);
    list.listModel()->transformColumn(2, [](const QString &tokens) { return HamNoSysTokens::Tokens2Ham(tokens); });
    ASSERT_NE(list.Cell(0, 2), QStringLiteral("hamflathand,hamextfingeru"));

    list.SetPrimaryKeyname(QStringLiteral("types.id"));
    list.selectionModel()->select(
        list.listModel()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list.selectionModel()->select(
        list.listModel()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(list.dragTexts(), (QStringList { QStringLiteral("types.id=2"), QStringLiteral("types.id=4") }));
    std::unique_ptr<QMimeData> data(list.DragRow());
    EXPECT_EQ(DragItems::texts(data.get()), list.dragTexts());
    EXPECT_EQ(data->text(), QStringLiteral("types.id=2\rtypes.id=4"));

    // Without a key name: the visible cells, the notation as tokens, one line per row.
    list.SetPrimaryKeyname(QString());
    data.reset(list.DragRow());
    EXPECT_EQ(DragItems::texts(data.get()),
        (QStringList { QStringLiteral("HAND\tN\thamfist\r"), QStringLiteral("ZEBRA\tN\thamceeall\r") }));
    EXPECT_EQ(data->text(), QStringLiteral("HAND\tN\thamfist\rZEBRA\tN\thamceeall\r"));
    list.setListIndex(0);
    EXPECT_EQ(list.dragTexts(), QStringList { QStringLiteral("HAUS\tN\thamflathand,hamextfingeru\r") });

    // Text from another program reads as one item.
    QMimeData plain;
    plain.setText(QStringLiteral("signID=7"));
    EXPECT_EQ(DragItems::texts(&plain), QStringList { QStringLiteral("signID=7") });
}

TEST_P(QueryListboxTest, ReorderedRowsTakeTheirMarksAlong)
{
    list.ChangeQuery(Glosses + QStringLiteral(" where signID < 5 order by signID"), true);
    list.listModel()->setChanged(1, true); // HAND
    list.selectionModel()->select(
        list.listModel()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list.selectionModel()->select(
        list.listModel()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list.moveSelectedRowsTo(list.ListCount());
    EXPECT_EQ(column(0),
        (QStringList {
            QStringLiteral("HAUT"), QStringLiteral("ZEBRA"), QStringLiteral("HAUS"), QStringLiteral("HAND") }));
    EXPECT_TRUE(list.listModel()->isChanged(3));
    EXPECT_FALSE(list.listModel()->isChanged(1));
    EXPECT_EQ(list.selectedRowNumbers(), (QList<int> { 2, 3 }));
    list.setListIndex(3);
    list.moveSelectedRowsTo(0);
    EXPECT_EQ(column(0).first(), QStringLiteral("HAND"));
    EXPECT_TRUE(list.listModel()->isChanged(0));
    EXPECT_EQ(list.RowID(0), QStringLiteral("2"));
}

TEST_P(QueryListboxTest, DropsLandByTheRowsHalvesAndComeOnlyFromTheListItself)
{
    list.setRowsReorderable(true);
    list.ChangeQuery(Glosses + QStringLiteral(" where signID < 5 order by signID"), true);
    const QStringList before = column(0);
    ASSERT_EQ(before.size(), 4);
    const QRect second = list.visualRect(list.listModel()->index(1, 0));
    EXPECT_EQ(list.dropRow(QPoint(second.center().x(), second.top() + 1)), 1);
    EXPECT_EQ(list.dropRow(QPoint(second.center().x(), second.bottom() - 1)), 2);
    EXPECT_EQ(list.dropRow(QPoint(5, list.viewport()->height() - 2)), 4);

    // Rows dragged from elsewhere (another list, another program) are refused
    // on the way in and at the drop, and move nothing.
    list.setListIndex(0);
    QMimeData data;
    data.setText(QStringLiteral("HAUS\tN\thamfist\r"));
    const QPoint at(second.center().x(), second.bottom() - 1);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(list.viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(list.viewport(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(column(0), before);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, QueryListboxTest, testing::Values(Store::Local, Store::MySQL, Store::PostgreSQL), storeName);

// A transformed column converts a cell when it is first read, once; cells
// written after the transformation and the other columns stay as they are.
TEST(QueryListModelTest, TransformsACellWhenItIsFirstRead)
{
    QueryListModel model;
    model.setVisibleColumns(2);
    QList<QueryListModel::Row> rows;
    for (const char *text : { "b", "c", "a" })
        rows.append({ { QString::fromLatin1(text), QStringLiteral("x") } });
    model.setRows(rows, 2);
    int calls = 0;
    model.transformColumn(0, [&calls](const QString &text) {
        ++calls;
        return text.toUpper();
    });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QStringLiteral("C"));
    EXPECT_EQ(model.cell(1, 0), QStringLiteral("C"));
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("x"));
    EXPECT_EQ(calls, 1);

    // A second transformation works on the first one's result.
    model.transformColumn(0, [&calls](const QString &text) {
        ++calls;
        return text + QLatin1Char('!');
    });
    EXPECT_EQ(calls, 3);
    model.setCell(2, 0, QStringLiteral("z"));
    model.sortRows(0, Qt::AscendingOrder);
    EXPECT_EQ(model.columnTexts(0), (QStringList { QStringLiteral("B!"), QStringLiteral("C!"), QStringLiteral("z") }));
    EXPECT_EQ(calls, 5);

    // A new fill drops what was pending.
    model.transformColumn(1, [](const QString &) { return QStringLiteral("never"); });
    model.setRows(rows, 2);
    EXPECT_EQ(model.row(0).cells, (QStringList { QStringLiteral("b"), QStringLiteral("x") }));
}
