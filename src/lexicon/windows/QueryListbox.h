#pragma once

#include "lexicon/windows/TypeAheadIndex.h"

#include <QTableView>
#include <QVariantList>

#include <functional>
#include <optional>

class QueryListModel;
class QMimeData;

// A list bound to one lexicon query: a window hands it a statement, the list
// runs it through the lexicon gateway and shows one row per record. The
// fields after the visible columns stay with their row as hidden cells; the
// first of them is the row's ID, by which the list keeps the selected row
// selected when it fills itself again.
//
// A click on a heading asks the window's sort handler (which normally calls
// SortByColumn): the list then sorts by rewriting the statement's "order by"
// list and running it again. Without a handler the list sorts its rows
// itself. Typing selects a row in the sort column; Backspace raises
// DeleteItem, Return and Enter raise OpenItem. Selected rows drag out as key
// texts ("<key name>=<ID>") when a key name is set, otherwise as their
// Tab-separated cells.
class QueryListbox : public QTableView
{
    Q_OBJECT
public:
    explicit QueryListbox(QWidget *parent = nullptr);
    ~QueryListbox() override;

    // --- The query and the rows.

    // Sets the statement (and the values bound to its "?" placeholders),
    // fills the list and takes the sort column from the statement's "order by".
    void ChangeQuery(const QString &statement, bool prefixTables, const QVariantList &values = {});
    // Fills the list again from the statement in force; the sort state stays.
    void Update();
    // The ID of the first selected row; "0" without a selection.
    QString SelectedID() const;
    // Selects the first row whose ID is id (letter case ignored); no row
    // when none matches.
    void SelectID(const QString &id);
    int IDColumn() const;
    int DragIDColumn() const;
    // The ID of a row; "0" for a row the list does not have.
    QString RowID(int row) const;
    // The first row whose cell in the column is text (letter case ignored); -1 for none.
    int Find(const QString &text, int column) const;
    void SelectAll();
    void OpenDetail(const QString &text, int number);
    void SetPrimaryKeyname(const QString &name);

    // --- Sorting.

    // The sort request of a heading click: the statement's order is changed
    // and the list filled again. Always true: the list does not sort itself.
    bool SortByColumn(int column);
    // Whether SortByColumn(column) would fill the list again (a window that
    // must settle unsaved edits first asks before it calls it).
    bool sortWouldRefill(int column) const;
    // What a heading click does: the window's handler (true: handled). Without
    // one, or when it returns false, the list sorts its rows by that column.
    using SortColumnHandler = std::function<bool(int column)>;
    void setSortColumnHandler(SortColumnHandler handler);

    // --- The list control.

    // The visible columns (64: taken from the statement at the next fill).
    int ColumnCount() const;
    void setColumnCount(int count);
    int ListCount() const;
    // The first selected row, -1 for none; setting it selects that row alone.
    int ListIndex() const;
    void setListIndex(int row);
    bool Selected(int row) const;
    QList<int> selectedRowNumbers() const;
    QString Cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    QString Heading(int column) const;
    void setHeading(int column, const QString &text);
    // Comma-separated widths: pixels, or "n%" of the list's width; columns
    // without one share what is left.
    QString ColumnWidths() const { return m_columnWidths; }
    void setColumnWidths(const QString &widths);
    // The smallest list width at which every column given in percent shows
    // its whole heading, with room for a vertical scroll bar.
    int widthShowingHeadings() const;
    // The sort column, -1 for none, and a column's direction (1 ascending, -1 descending).
    int HeadingIndex() const { return m_headingIndex; }
    void setHeadingIndex(int column);
    int ColumnSortDirection(int column) const;
    void setColumnSortDirection(int column, int direction);
    void setCheckBoxColumn(bool checkBoxes);
    void setColumnFont(int column, const QFont &font);
    void setDefaultRowHeight(int height);
    // Rows drag out; rows can be reordered by dragging them inside the list.
    void setRowsDraggable(bool draggable);
    void setRowsReorderable(bool reorderable);

    QueryListModel *listModel() const { return m_model; }
    QString statement() const { return SQLstatement; }
    int sortKeyColumn() const { return keyColumn; }
    QString primaryKeyName() const { return PrimaryKeyName; }
    QString typedText() const { return userTyped; }

    // --- Keys and drags.

    // A key as its character ("\b" Backspace, "\r" Return, "\x03" Enter):
    // true when the list took it.
    bool KeyDown(const QString &key);
    // The drag items of the selected rows, in row order.
    QStringList dragTexts() const;
    // The drag data: the items and, as plain text, the whole.
    QMimeData *DragRow() const;
    // Moves the selected rows to stand before the row at destination
    // (ListCount(): the end); they stay selected.
    void moveSelectedRowsTo(int destination);
    // Where rows dropped at a point of the viewport go, as moveSelectedRowsTo
    // counts it: before the row under the point, after it from its lower half
    // on, at the end below the last row.
    int dropRow(const QPoint &position) const;

Q_SIGNALS:
    void OpenItem();
    void DeleteItem();
    // A press on a cell, before the list's own handling of it.
    void CellClick(int row, int column);
    // After every fill, also after a failed one.
    void rowsFilled();

protected:
    void RunQuery(bool prefixTables);
    // Called after ChangeQuery's and Update's fill.
    virtual void CountChanged();
    // Text from the gateway already carries its encoding.
    QString EnsureUTF8(const QString &text) const { return text; }
    void SetKeyColumn();
    bool FlipFirstColumnSortingDirection();
    void ShuffleSorting(int column);

    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    QString SQLstatement;
    int keyColumn = 0;
    qint64 userLastKey = 0;
    QString userTyped;
    QString PrimaryKeyName;

private:
    void headingClicked(int column);
    void showSortIndicator();
    // After the statement's order changed: the clicked column becomes the
    // sort column, in the direction its order-by item gives.
    void showSortColumn(int column);
    void applyColumnWidths();
    void columnsFromStatement(int fieldCount);
    const TypeAheadIndex &typeAheadIndex();
    void typeAheadStale();
    bool acceptsDrop(QDropEvent *event) const;

    QueryListModel *m_model = nullptr;
    QVariantList m_values;
    SortColumnHandler m_sortHandler;
    int m_headingIndex = -1;
    QHash<int, int> m_directions;
    QString m_columnWidths;
    bool m_applyingWidths = false;
    bool m_userSizedColumns = false;
    bool m_reorderable = false;
    std::optional<TypeAheadIndex> m_typeAhead;
    int m_typeAheadColumn = -1;
    bool m_typeAheadScheduled = false;
};
