/*
 * Runs a query, fills a table with its records and keeps selection, sorting, column widths and
 * type-ahead in step with the rows. ChangeQuery and Update both go through RunQuery, which reads
 * the whole result into rows, hands them to the model and selects the former ID again; ChangeQuery
 * then also reads the sort column from the statement. SortByColumn rewrites SQLstatement and fills
 * again. keyColumn holds the sort state of the statement, while m_headingIndex is the column shown
 * as sorted, which is also the one that typing searches.
 */
#include "lexicon/windows/QueryListbox.h"

#include "lexicon/LexiconGateway.h"
#include "lexicon/QueryStatement.h"
#include "lexicon/windows/DragItems.h"
#include "lexicon/windows/QueryListDelegate.h"
#include "lexicon/windows/QueryListModel.h"
#include "notation/HamNoSysTokens.h"
#include "platform/Guarded.h"
#include "platform/Prompter.h"
#include "platform/RuntimeException.h"
#include "platform/Ticks.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QStyle>
#include <QTimer>

#include <cmath>
#include <optional>

namespace {
// The column count that takes columns, headings and widths from the statement.
constexpr int ColumnsFromStatement = 64;
// Type-ahead keys closer together than this (ticks) continue one search.
constexpr qint64 TypeAheadPause = 60;
// Milliseconds after the rows are painted when the type-ahead index is built.
constexpr int TypeAheadIndexDelay = 100;
const QString NoOrderByMessage = QStringLiteral("SQL statement has no proper \"order by\" info");

// The percentage of a column width given as "n%", none for other widths.
std::optional<double> percentWidth(const QString &item)
{
    bool ok = false;
    // ok stays false when the item has no percent sign or no number before it, so "25%" gives 25.0
    // while "25", "%" and an empty item give none.
    const double percent = item.endsWith(QLatin1Char('%')) ? item.chopped(1).toDouble(&ok) : 0.0;
    return ok ? std::optional<double>(percent) : std::nullopt;
}
} // namespace

QueryListbox::QueryListbox(QWidget *parent)
    : QTableView(parent)
    , m_model(new QueryListModel(this))
{
    m_model->setVisibleColumns(1);
    setModel(m_model);
    setItemDelegate(new QueryListDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view's built-in sorting would sort the model on each heading click; headingClicked
    // decides instead whether the statement or the rows get sorted. The heading clicks and the
    // indicator are therefore switched on separately below.
    setSortingEnabled(false);
    setWordWrap(false);
    verticalHeader()->hide();
    // Fixed row heights keep a hundred thousand rows cheap to lay out.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &QueryListbox::headingClicked);
    // sectionResized comes for the list's own resizing as well as for a dragged heading edge.
    // m_applyingWidths tells them apart, so that applyColumnWidths does not count as a person's
    // choice.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!m_applyingWidths)
            m_userSizedColumns = true;
    });
    // Any change of the rows' texts makes the type-ahead index stale.
    connect(m_model, &QAbstractItemModel::modelReset, this, &QueryListbox::typeAheadStale);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &QueryListbox::typeAheadStale);
    connect(m_model, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
            // An empty role list means that any role may have changed, so it counts as a change of
            // the texts.
            if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                typeAheadStale();
        });
}

QueryListbox::~QueryListbox() = default;

// --- The query and the rows.

void QueryListbox::ChangeQuery(const QString &statement, bool prefixTables, const QVariantList &values)
{
    SQLstatement = statement;
    m_values = values;
    RunQuery(prefixTables);
    CountChanged();
    // Has to follow the fill: a column count of 64 is replaced there by the statement's field
    // count, and SetKeyColumn compares the sort key with that count.
    SetKeyColumn();
}

void QueryListbox::Update()
{
    RunQuery(true);
    CountChanged();
}

void QueryListbox::CountChanged() { }

void QueryListbox::RunQuery(bool prefixTables)
{
    // Read before the model gets new rows, because afterwards the selected row number no longer
    // stands for the same record.
    const QString remembered = SelectedID();
    LexiconGateway &db = LexiconGateway::required();
    std::unique_ptr<RowSet> result = db.SQLSelect(SQLstatement, prefixTables, m_values);
    // No result means that the statement failed. The list is emptied, both messages are shown and
    // rowsFilled is still raised, but no selection is restored.
    if (!result) {
        m_model->setRows({}, 0);
        Prompter::instance().message(QStringLiteral("QueryListBox::RunQuery: SQL error? ") + SQLstatement);
        Prompter::instance().message(db.DatabaseErrorMessage());
        Q_EMIT rowsFilled();
        return;
    }
    // Declared outside the try block so that the handler below can still show what was read before
    // a failure.
    QList<QueryListModel::Row> rows;
    int fields = 0;
    try {
        fields = result->fieldCount();
        for (; !result->atEnd(); result->moveNext()) {
            QueryListModel::Row row;
            row.cells.reserve(fields);
            // The result counts its fields from 1, the row its cells from 0: field 1 becomes cell
            // 0.
            for (int i = 1; i <= fields; ++i)
                row.cells.append(EnsureUTF8(result->field(i)));
            rows.append(std::move(row));
        }
        // The fill may have fewer fields than visible columns: 5 fields with 3 visible columns
        // give 3, with the count still at 64 they give 5.
        const int bordered = std::min(fields, ColumnCount());
        if (ColumnCount() == ColumnsFromStatement)
            columnsFromStatement(fields);
        if (m_model->hasCheckBoxColumn()) {
            // Any text, "false" and "0" included, ticks the box.
            for (QueryListModel::Row &row : rows) {
                // The first field only carries the tick. Its text moves into the checked flag and
                // is cleared below, so it does not show beside the box.
                row.checked = !row.cells.value(0).trimmed().isEmpty();
                if (!row.cells.isEmpty())
                    row.cells[0].clear();
            }
        }
        m_model->setRows(std::move(rows), bordered);
        result->close();
    } catch (const RuntimeException &) {
        // The rows read until then stay.
        m_model->setRows(std::move(rows), std::min(fields, ColumnCount()));
        Prompter::instance().message(QStringLiteral("QueryListBox::RunQuery unspec err"));
        Prompter::instance().message(db.DatabaseErrorMessage());
    }
    // "0" is SelectedID's answer for no selection, not an ID to look for. If the remembered ID is
    // gone from the new rows, SelectID leaves nothing selected.
    if (remembered != QLatin1String("0"))
        SelectID(remembered);
    Q_EMIT rowsFilled();
}

void QueryListbox::columnsFromStatement(int fieldCount)
{
    // Replaces the marker 64 by the real count before headings and widths are set, since both work
    // on the visible columns.
    setColumnCount(fieldCount);
    const QList<std::optional<QString>> headings = QueryStatement::headings(SQLstatement, fieldCount);
    for (int i = 0; i < fieldCount; ++i) {
        if (headings.at(i))
            setHeading(i, *headings.at(i));
    }
    if (fieldCount > 0) {
        // Equal pixel widths: a list 400 wide with 3 fields gets "133,133,133". The check above
        // keeps a statement without fields from dividing by zero.
        const QString each = QString::number(std::lround(double(width()) / fieldCount));
        setColumnWidths(QStringList(fieldCount, each).join(QLatin1Char(',')));
    }
}

QString QueryListbox::SelectedID() const
{
    const int row = ListIndex();
    return row < 0 ? QStringLiteral("0") : RowID(row);
}

void QueryListbox::SelectID(const QString &id)
{
    // Find's -1 for an unknown ID passes straight on, and setListIndex answers it by clearing the
    // selection.
    setListIndex(Find(id, IDColumn()));
}

// Columns count from 0, so the number of visible columns is also the index of the first hidden
// cell: with 3 visible columns (0 to 2) the ID is in cell 3.
int QueryListbox::IDColumn() const
{
    return ColumnCount();
}

int QueryListbox::DragIDColumn() const
{
    return IDColumn();
}

QString QueryListbox::RowID(int row) const
{
    if (row < 0 || row >= ListCount())
        return QStringLiteral("0");
    return Cell(row, IDColumn());
}

int QueryListbox::Find(const QString &text, int column) const
{
    for (int row = 0; row < ListCount(); ++row) {
        if (m_model->cell(row, column).compare(text, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

void QueryListbox::SelectAll()
{
    selectAll();
}

void QueryListbox::OpenDetail(const QString &, int) { }

void QueryListbox::SetPrimaryKeyname(const QString &name)
{
    PrimaryKeyName = name;
}

// --- Sorting.

void QueryListbox::SetKeyColumn()
{
    // Two negative states steer SortByColumn. With -1 the next request only records its column, as
    // the rows are already in that order; -2 means no usable "order by" and equals no column, so
    // the next request rewrites the statement.
    keyColumn = -1;
    const QueryStatement::SortKey key = QueryStatement::firstSortKey(SQLstatement);
    if (!key.hasOrderBy || key.column < 0) {
        keyColumn = -2;
        setHeadingIndex(-1);
        return;
    }
    if (key.column >= ColumnCount()) {
        // A field behind the visible columns: ignored, the rows keep the
        // statement's order and no column shows as sorted.
        setHeadingIndex(-1);
        return;
    }
    // Direction and heading are set before the handler runs, so a handler that asks the list for
    // its sort state gets the new one.
    setColumnSortDirection(key.column, key.descending ? -1 : 1);
    setHeadingIndex(key.column);
    // The list reports its new sort column as a sort request, which the
    // state -1 only records: the next click on that heading turns the order.
    if (m_sortHandler)
        m_sortHandler(key.column);
}

bool QueryListbox::FlipFirstColumnSortingDirection()
{
    // Without an order to flip, the statement stays as it was, a message is shown and the caller
    // learns from false that no new fill is needed.
    const std::optional<QString> flipped = QueryStatement::flipFirstDirection(SQLstatement);
    if (!flipped) {
        Prompter::instance().message(NoOrderByMessage);
        return false;
    }
    SQLstatement = *flipped;
    return true;
}

void QueryListbox::ShuffleSorting(int column)
{
    SQLstatement = QueryStatement::shuffleSorting(SQLstatement, column);
}

// Three cases: a fresh sort state (-1) only records the column, the column already sorted by turns
// its direction, and another column is put into the order by ShuffleSorting. With keyColumn 1, a
// request for column 1 flips and one for column 2 shuffles. The two last cases rewrite the
// statement before RunQuery, which reads it.
bool QueryListbox::SortByColumn(int column)
{
    if (keyColumn == -1) {
        keyColumn = column;
    } else if (keyColumn == column) {
        if (FlipFirstColumnSortingDirection()) {
            RunQuery(true);
            showSortColumn(column);
        } else {
            // The order could not be flipped, so no heading may go on showing as sorted. The rows
            // and keyColumn stay.
            setHeadingIndex(-1);
        }
    } else {
        ShuffleSorting(column);
        keyColumn = column;
        RunQuery(true);
        showSortColumn(column);
    }
    return true;
}

// Follows the branches of SortByColumn without changing anything and has to be kept in step with
// them: recording a column fills nothing, the same column refills only if there is an "order by"
// to flip, another column always refills.
bool QueryListbox::sortWouldRefill(int column) const
{
    if (keyColumn == -1)
        return false;
    if (keyColumn == column)
        return QueryStatement::splitOrderBy(SQLstatement).found;
    return true;
}

void QueryListbox::showSortColumn(int column)
{
    const QueryStatement::SortKey key = QueryStatement::firstSortKey(SQLstatement);
    // The direction is taken over only if the statement's first sort key really is this column;
    // otherwise the direction remembered for it stays.
    if (key.hasOrderBy && key.column == column)
        setColumnSortDirection(column, key.descending ? -1 : 1);
    setHeadingIndex(column);
}

void QueryListbox::setSortColumnHandler(SortColumnHandler handler)
{
    m_sortHandler = std::move(handler);
}

void QueryListbox::headingClicked(int column)
{
    guarded([&] {
        if (m_sortHandler && m_sortHandler(column))
            return;
        // The list's own sorting: by the cells' texts, a second click on the
        // same heading turns the direction.
        const int direction = column == m_headingIndex ? -ColumnSortDirection(column) : 1;
        // A column shown as ascending (1) turns to -1 on the next click; a different column starts
        // ascending, whatever direction it had before. The statement is not touched here, so a
        // later fill brings its own order back.
        setColumnSortDirection(column, direction);
        setHeadingIndex(column);
        m_model->sortRows(column, direction == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    // The header turns its indicator by itself on a click; ours counts.
    showSortIndicator();
}

void QueryListbox::showSortIndicator()
{
    // With no sort column this passes -1, which makes the header show no indicator on any section.
    const int column = m_headingIndex;
    horizontalHeader()->setSortIndicator(
        column, ColumnSortDirection(column) == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// --- The list control.

int QueryListbox::ColumnCount() const
{
    return m_model->visibleColumns();
}

void QueryListbox::setColumnCount(int count)
{
    m_model->setVisibleColumns(count);
    // A sort column that is no longer visible would leave the indicator and typing on a hidden
    // cell.
    if (m_headingIndex >= count)
        m_headingIndex = -1;
    applyColumnWidths();
    showSortIndicator();
}

int QueryListbox::ListCount() const
{
    return m_model->rowCount();
}

int QueryListbox::ListIndex() const
{
    // The selection model does not keep its ranges in row order, so the smallest top counts:
    // ranges 7 to 9 and 2 to 3 give 2.
    int first = -1;
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        if (first < 0 || range.top() < first)
            first = range.top();
    }
    return first;
}

void QueryListbox::setListIndex(int row)
{
    if (row < 0 || row >= ListCount()) {
        // Any row outside the list, -1 included, means no selection. The current index is left
        // where it was.
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

bool QueryListbox::Selected(int row) const
{
    return row >= 0 && row < ListCount() && selectionModel()->isRowSelected(row, QModelIndex());
}

QList<int> QueryListbox::selectedRowNumbers() const
{
    QList<int> rows;
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    // Ranges come in the order of selecting and may cover the same row in several pieces. Sorting
    // and removing duplicates gives each row once, from top to bottom: 5, 6, 2, 5 becomes 2, 5, 6.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QString QueryListbox::Cell(int row, int column) const
{
    return m_model->cell(row, column);
}

void QueryListbox::setCell(int row, int column, const QString &text)
{
    m_model->setCell(row, column, text);
}

QString QueryListbox::Heading(int column) const
{
    return m_model->heading(column);
}

void QueryListbox::setHeading(int column, const QString &text)
{
    m_model->setHeading(column, text);
}

void QueryListbox::setColumnWidths(const QString &widths)
{
    m_columnWidths = widths;
    // New widths from the program end a person's own sizing, so the columns follow the list's
    // width again.
    m_userSizedColumns = false;
    applyColumnWidths();
}

// Works in two passes: first the given widths are added up, then the columns without one (-1)
// share the rest. With a viewport of 500, 4 columns and "100,30%", the first two get 100 and 150
// and the others (500 - 250) / 2 = 125 each. An item that is no number counts as not given.
void QueryListbox::applyColumnWidths()
{
    const int columns = ColumnCount();
    if (columns == 0)
        return;
    const int available = viewport()->width();
    const QStringList items = m_columnWidths.split(QLatin1Char(','));
    QList<int> widths(columns, -1);
    int used = 0;
    int open = 0;
    for (int column = 0; column < columns; ++column) {
        const QString item = items.value(column).trimmed();
        bool ok = false;
        if (const std::optional<double> percent = percentWidth(item)) {
            widths[column] = int(std::lround(available * *percent / 100.0));
        } else if (!item.isEmpty() && !item.endsWith(QLatin1Char('%'))) {
            const int pixels = item.toInt(&ok);
            if (ok)
                widths[column] = pixels;
        }
        if (widths.at(column) >= 0)
            used += widths.at(column);
        else
            ++open;
    }
    // If the given widths already fill the viewport, the others get 0 rather than a negative
    // width.
    const int share = open > 0 ? std::max(0, available - used) / open : 0;
    // resizeSection raises sectionResized while it runs, so the flag has to be up for the whole
    // loop.
    m_applyingWidths = true;
    for (int column = 0; column < columns; ++column)
        horizontalHeader()->resizeSection(column, widths.at(column) >= 0 ? widths.at(column) : share);
    m_applyingWidths = false;
}

// Turns the percentage round: a heading that needs 60 pixels in a column of 15% asks for a
// viewport of 60 * 100 / 15 = 400. The largest demand wins. Columns in pixels or without a width
// have no say, and 0% is left out because it would divide by zero.
int QueryListbox::widthShowingHeadings() const
{
    const QHeaderView *header = horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QStringList items = m_columnWidths.split(QLatin1Char(','));
    int viewportWidth = 0;
    for (int column = 0; column < ColumnCount(); ++column) {
        const std::optional<double> percent = percentWidth(items.value(column).trimmed());
        if (!percent || *percent <= 0.0)
            continue;
        const int section = header->fontMetrics().horizontalAdvance(Heading(column)) + 2 * margin;
        viewportWidth = std::max(viewportWidth, int(std::ceil(section * 100.0 / *percent)));
    }
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Percentages refer to the viewport, so the frame on both sides and the scroll bar are added
    // to get the width of the whole list.
    return viewportWidth + 2 * frameWidth() + scrollBar;
}

void QueryListbox::setHeadingIndex(int column)
{
    // A column outside the visible ones becomes -1, so other methods need only test for a negative
    // value.
    m_headingIndex = column >= 0 && column < ColumnCount() ? column : -1;
    if (m_typeAheadColumn != m_headingIndex)
        typeAheadStale();
    showSortIndicator();
}

int QueryListbox::ColumnSortDirection(int column) const
{
    // A column whose direction was never set counts as ascending. Directions are kept per column
    // and outlast a change of the sort column.
    return m_directions.value(column, 1);
}

void QueryListbox::setColumnSortDirection(int column, int direction)
{
    m_directions.insert(column, direction < 0 ? -1 : 1);
    showSortIndicator();
}

void QueryListbox::setCheckBoxColumn(bool checkBoxes)
{
    m_model->setCheckBoxColumn(checkBoxes);
}

void QueryListbox::setColumnFont(int column, const QFont &font)
{
    m_model->setColumnFont(column, font);
}

void QueryListbox::setDefaultRowHeight(int height)
{
    // The header does not let the default size fall below its minimum, so the minimum goes down
    // first. Taking the smaller value means that a tall row height does not raise it.
    verticalHeader()->setMinimumSectionSize(std::min(height, verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(height);
}

void QueryListbox::setRowsDraggable(bool draggable)
{
    m_model->setDragEnabled(draggable);
    setDragEnabled(draggable);
}

void QueryListbox::setRowsReorderable(bool reorderable)
{
    // Only lets the list take drops and offer moves; dragging itself has to be switched on with
    // setRowsDraggable.
    m_reorderable = reorderable;
    setAcceptDrops(reorderable);
}

void QueryListbox::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // Widths in percent follow the list's width until a person sizes a column.
    if (!m_userSizedColumns)
        applyColumnWidths();
}

// --- Keys.

void QueryListbox::typeAheadStale()
{
    m_typeAhead.reset();
}

void QueryListbox::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    // The index of a long list takes a frame or two to build: it is built
    // once the rows are on the screen and before a person types, not at the
    // first key (which builds it when it comes sooner).
    if (m_headingIndex < 0 || m_typeAhead || m_typeAheadScheduled)
        return;
    // Painting happens often; the flag keeps one timer pending instead of one for each paint.
    m_typeAheadScheduled = true;
    QTimer::singleShot(TypeAheadIndexDelay, this, [this] {
        m_typeAheadScheduled = false;
        // The sort column may have gone during the delay. If a key has built the index meanwhile,
        // typeAheadIndex just returns it.
        if (m_headingIndex >= 0)
            guarded([this] { typeAheadIndex(); });
    });
}

// Needs a sort column. The index is built when it is missing or belongs to another column, and the
// reference holds only until the rows or the sort column change.
const TypeAheadIndex &QueryListbox::typeAheadIndex()
{
    if (!m_typeAhead || m_typeAheadColumn != m_headingIndex) {
        m_typeAhead.emplace();
        m_typeAhead->reserve(m_model->rowCount());
        for (int row = 0; row < m_model->rowCount(); ++row)
            m_typeAhead->append(m_model->cell(row, m_headingIndex));
        m_typeAhead->finish();
        m_typeAheadColumn = m_headingIndex;
    }
    return *m_typeAhead;
}

bool QueryListbox::KeyDown(const QString &key)
{
    if (key == QLatin1String("\b")) {
        Q_EMIT DeleteItem();
        return true;
    }
    if (key == QLatin1String("\r") || key == QLatin1String("\x03")) {
        Q_EMIT OpenItem();
        return true;
    }
    // Without a sort column there is nothing to search. Keys without text, such as the arrows, and
    // control characters, such as Tab, are left to the table's own handling.
    if (m_headingIndex < 0 || key.isEmpty() || key.at(0).unicode() < 32)
        return false;
    // Typed text is folded in the same way as the rows' keys, otherwise the two could not be
    // compared.
    const QString typed = TypeAheadIndex::key(key);
    const bool ascending = ColumnSortDirection(m_headingIndex) == 1;
    const int last = ListCount() - 1;
    const qint64 now = Ticks::now();
    int start;
    // The pause runs from the previous key, not from the first. "s" and then "c" within it search
    // for "SC" from the selected row on; after a longer pause "c" starts again at the end where
    // the smallest keys are.
    if (now - userLastKey < TypeAheadPause) {
        userTyped += typed;
        start = ListIndex();
        // A selection removed between the keys starts where a new search would.
        if (start < 0)
            start = ascending ? 0 : last;
    } else {
        userTyped = typed;
        start = ascending ? 0 : last;
    }
    userLastKey = now;
    if (ascending) {
        const int found = typeAheadIndex().firstFrom(start, userTyped);
        // Text beyond the last key selects the last row; in an empty list that is -1, which clears
        // the selection.
        setListIndex(found >= 0 ? found : last);
    } else {
        // In descending order the search runs upwards from the bottom to the nearest key not below
        // the text: with M, H, B and "G" typed it passes B and stops at H. If none reaches it, the
        // selection stays.
        const int found = typeAheadIndex().lastFrom(start, userTyped);
        if (found >= 0)
            setListIndex(found);
    }
    return true;
}

void QueryListbox::keyPressEvent(QKeyEvent *event)
{
    QString key;
    switch (event->key()) {
    case Qt::Key_Backspace:
        key = QStringLiteral("\b");
        break;
    case Qt::Key_Return:
        key = QStringLiteral("\r");
        break;
    case Qt::Key_Enter:
        key = QStringLiteral("\x03");
        break;
    default:
        key = event->text();
    }
    bool taken = false;
    guarded([&] { taken = KeyDown(key); });
    if (taken)
        event->accept();
    else
        QTableView::keyPressEvent(event);
}

void QueryListbox::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Receivers still see the selection from before the press. A press outside the cells raises no
    // signal but goes on to the table all the same.
    if (index.isValid())
        guarded([&] { Q_EMIT CellClick(index.row(), index.column()); });
    QTableView::mousePressEvent(event);
}

// --- Drags.

QStringList QueryListbox::dragTexts() const
{
    QStringList items;
    const QList<int> rows = selectedRowNumbers();
    if (!PrimaryKeyName.isEmpty()) {
        // With the key name "K" and the IDs 12 and 15 selected, the items are "K=12" and "K=15".
        for (int row : rows)
            items.append(PrimaryKeyName + QLatin1Char('=') + Cell(row, DragIDColumn()));
        return items;
    }
    // The list shows HamNoSys as characters; other programs get token strings.
    QList<bool> hamNoSys(ColumnCount());
    for (int column = 0; column < ColumnCount(); ++column)
        hamNoSys[column] = Heading(column).compare(QLatin1String("HamNoSys"), Qt::CaseInsensitive) == 0;
    for (int row : rows) {
        QStringList cells;
        for (int column = 0; column < ColumnCount(); ++column) {
            const QString text = Cell(row, column);
            cells.append(hamNoSys.at(column) ? HamNoSysTokens::Ham2Tokens(text) : text);
        }
        // Each row ends with its own carriage return, which is why DragRow joins these items with
        // nothing between them but puts one between key items.
        items.append(cells.join(QLatin1Char('\t')) + QLatin1Char('\r'));
    }
    return items;
}

QMimeData *QueryListbox::DragRow() const
{
    const QStringList items = dragTexts();
    return DragItems::create(items, items.join(PrimaryKeyName.isEmpty() ? QString() : QStringLiteral("\r")));
}

void QueryListbox::startDrag(Qt::DropActions)
{
    if (selectedRowNumbers().isEmpty())
        return;
    QMimeData *data = nullptr;
    guarded([&] { data = DragRow(); });
    if (!data)
        return;
    // The list is given as the drag's source, which acceptsDrop checks to recognise its own rows.
    // The drag takes over the data.
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    // A move is offered only for reordering. The result is ignored because dropEvent moves the
    // rows itself, so nothing has to be removed here afterwards.
    drag->exec(m_reorderable ? Qt::CopyAction | Qt::MoveAction : Qt::CopyAction, Qt::CopyAction);
}

int QueryListbox::dropRow(const QPoint &position) const
{
    const QModelIndex index = indexAt(position);
    if (!index.isValid())
        return ListCount();
    // The lower half of a row drops after it.
    const QRect rect = visualRect(index);
    // For row 2 with y from 40 to 59 the centre is 49: a drop at 49 gives 2, one at 50 gives 3.
    return position.y() > rect.center().y() ? index.row() + 1 : index.row();
}

bool QueryListbox::acceptsDrop(QDropEvent *event) const
{
    // Only the list's own rows, to reorder them.
    const bool ownRows = m_reorderable && event->source() == this;
    if (ownRows) {
        // The drag proposes a copy, so the action is changed to a move before accepting. Enter,
        // move and drop events share this test and thus agree.
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
    return ownRows;
}

void QueryListbox::dragEnterEvent(QDragEnterEvent *event)
{
    acceptsDrop(event);
}

void QueryListbox::dragMoveEvent(QDragMoveEvent *event)
{
    acceptsDrop(event);
}

void QueryListbox::dropEvent(QDropEvent *event)
{
    if (!acceptsDrop(event))
        return;
    // Counted in the rows as they stand before the move.
    const int destination = dropRow(event->position().toPoint());
    guarded([&] { moveSelectedRowsTo(destination); });
}

void QueryListbox::moveSelectedRowsTo(int destination)
{
    const QList<int> rows = selectedRowNumbers();
    if (rows.isEmpty())
        return;
    // The model returns where the moved rows now begin. They stand together there, so 3 rows
    // starting at 4 are selected as 4 to 6, replacing the old selection.
    const int start = m_model->moveRowsTo(rows, destination);
    QItemSelection moved(m_model->index(start, 0), m_model->index(start + int(rows.size()) - 1, 0));
    selectionModel()->select(moved, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
