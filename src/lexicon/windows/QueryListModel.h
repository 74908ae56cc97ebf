#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>

// The rows of a query-bound list: every cell a fill wrote, the hidden ones
// behind the visible columns included, and per row the mark of unsaved edits
// and the check box of a check-box first column. What belongs to a row moves
// with it when rows are reordered or sorted.
class QueryListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Row
    {
        QStringList cells;
        bool changed = false;
        bool checked = false;
        // Bit c: cell c still holds its text from before transformColumn.
        quint64 pending = 0;
    };
    // The row's unsaved-edits mark, as a bool.
    static constexpr int ChangedRole = Qt::UserRole + 1;

    explicit QueryListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The visible columns; cells at this index and beyond stay hidden.
    int visibleColumns() const { return m_visibleColumns; }
    void setVisibleColumns(int count);
    QString heading(int column) const { return m_headings.value(column); }
    void setHeading(int column, const QString &text);
    void setColumnFont(int column, const QFont &font);
    // Visible columns from 0 up to this one get the cell borders.
    int borderedColumns() const { return m_borderedColumns; }

    // Replaces every row (fill).
    void setRows(QList<Row> rows, int borderedColumns);
    const Row &row(int row) const;

    // Any cell, hidden ones included; a cell no fill wrote reads empty.
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    // Replaces every row's cell of the column by function(cell), as one change.
    // A cell is converted when it is first read (shown, sorted, copied), so a
    // fill of many rows pays only for the rows a user sees.
    void transformColumn(int column, const std::function<QString(const QString &)> &function);
    QStringList columnTexts(int column) const;

    bool isChanged(int row) const;
    void setChanged(int row, bool changed);
    // Many rows at once, with one change signal.
    void setChanged(const QList<int> &rows, bool changed);
    bool anyChanged() const { return m_changedRows > 0; }
    void clearChanged();

    // Column 0 as check boxes.
    bool hasCheckBoxColumn() const { return m_checkBoxColumn; }
    void setCheckBoxColumn(bool checkBoxes);
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);

    // Whether rows may be dragged out.
    void setDragEnabled(bool enabled) { m_dragEnabled = enabled; }

    // Moves the given rows, in their order, to stand before the row that is
    // at destination now (rowCount(): the end). Returns where they start.
    int moveRowsTo(QList<int> rows, int destination);
    // Sorts the rows by the text of a column; rows with equal texts keep their order.
    void sortRows(int column, Qt::SortOrder order);

private:
    void checkRow(int row) const;
    // The cell, converted first if a transformation is pending for it.
    const QString &settled(int row, int column) const;
    void settleColumn(int column) const;
    // Row i becomes the row that stood at order[i]; selections follow.
    void applyOrder(const QList<int> &order);

    QList<Row> m_rows;
    int m_visibleColumns = 0;
    int m_borderedColumns = 0;
    QStringList m_headings;
    QHash<int, QFont> m_fonts;
    QHash<int, std::function<QString(const QString &)>> m_transforms;
    int m_changedRows = 0;
    bool m_checkBoxColumn = false;
    bool m_dragEnabled = false;
};

// Rows move in memory as a whole when the list of rows grows.
Q_DECLARE_TYPEINFO(QueryListModel::Row, Q_RELOCATABLE_TYPE);
