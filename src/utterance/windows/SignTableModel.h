#pragma once

#include "platform/RowListModel.h"
#include "utterance/SignCells.h"
#include "xml/MyXMLElement.h"

// A row of the sign table: its 13 cells and whether it shows the borders.
struct SignTableRow
{
    SignCells::Row cells;
    bool bordered = false;
};

// The cells of an utterance window's sign table: 13 columns (TierColumn),
// row r showing the sign at position r + 1 of the utterance. The model keeps
// the cells as the table shows them: readAll() fills every row from the
// utterance, and the editing operations set the cells they change (a cell
// link changes a cell alone, without the utterance). Which cells are locked
// is not kept: it is read from the utterance whenever it is asked.
class SignTableModel : public RowListModel<SignTableRow>
{
    Q_OBJECT
public:
    enum Role {
        // Rows read from the utterance carry the cell borders.
        BorderedRole = RowListModel::BorderedRole,
        // The cell's tier is locked (SRC, GOL, LOC, Hand), read from the utterance now.
        LockedRole,
    };

    using Row = SignTableRow;

    explicit SignTableModel(QObject *parent = nullptr);

    // The utterance the rows show (shared with its document), or null.
    void setUtterance(const MyXMLElementRef &utterance) { m_utterance = utterance; }
    MyXMLElementRef utterance() const { return m_utterance; }

    // Every row again from the utterance, replacing all rows (the selection
    // goes with them); no rows without an utterance.
    void readAll(const SignCells::NotationLookup &lexicon);

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Out-of-range rows or columns raise OutOfBoundsException.
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString &text);

    // The tier shown in a SRC, GOL, LOC or Hand cell has `editable` "false"
    // in the row's sign; any other cell, a row without a sign and a missing
    // tier are not locked.
    bool isLocked(int row, int column) const;

private:
    void checkCell(int row, int column) const;

    MyXMLElementRef m_utterance;
};
