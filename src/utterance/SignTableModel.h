#pragma once

#include "utterance/sign/SignCells.h"
#include "xml/MyXMLElement.h"

#include <QAbstractTableModel>
#include <QList>

// The cells of an utterance window's sign table: 13 columns (TierColumn),
// row r showing the sign at position r + 1 of the utterance. The model keeps
// the cells as the table shows them: readAll() fills every row from the
// utterance, and the editing operations set the cells they change (a cell
// link changes a cell alone, without the utterance). Which cells are locked
// is not kept: it is read from the utterance whenever it is asked.
class SignTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Role {
        // Rows read from the utterance carry the cell borders.
        BorderedRole = Qt::UserRole + 1,
        // The cell's tier is locked (SRC, GOL, LOC, Hand), read from the utterance now.
        LockedRole,
    };

    struct Row
    {
        SignCells::Row cells;
        bool bordered = false;
    };

    explicit SignTableModel(QObject *parent = nullptr);

    // The utterance the rows show (shared with its document), or null.
    void setUtterance(const MyXMLElementRef &utterance) { m_utterance = utterance; }
    MyXMLElementRef utterance() const { return m_utterance; }

    // Every row again from the utterance, replacing all rows (the selection
    // goes with them); no rows without an utterance.
    void readAll(const SignCells::NotationLookup &lexicon);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Out-of-range rows or columns raise OutOfBoundsException.
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString &text);
    bool isBordered(int row) const;
    void setBordered(int row, bool bordered);
    void appendRow(const Row &row);
    void insertRow(int row, const Row &contents);
    void removeRow(int row);
    // Moves a row so that it ends at index to.
    void moveRow(int from, int to);

    // The tier shown in a SRC, GOL, LOC or Hand cell has `editable` "false"
    // in the row's sign; any other cell, a row without a sign and a missing
    // tier are not locked.
    bool isLocked(int row, int column) const;

private:
    void checkRow(int row) const;
    void checkCell(int row, int column) const;

    QList<Row> m_rows;
    MyXMLElementRef m_utterance;
};
