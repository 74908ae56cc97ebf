#pragma once

#include "signentry/SignSearch.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <array>
#include <optional>

class RowSet;

// The rows of the lexicon search: every row keeps the eight fields of its
// record; the gloss, the part of speech and the notation are shown, the
// notation as HamNoSys characters. The list sorts by a column when asked
// (a click on its heading) and otherwise keeps the order the store gave.
class SignSearchModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { GlossColumn = 0, POSColumn, HamNoSysColumn, VisibleColumns };

    explicit SignSearchModel(QObject *parent = nullptr);

    // Replaces every row with the records of the row set (none: no rows).
    void fill(RowSet *rows);
    void clear();

    // A field of a row as the store gave it (the notation as its token string).
    QString field(int row, SignSearch::Field field) const;
    // The first row whose key (signID) is id, or -1.
    int rowOfKey(const QString &id) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    struct Row
    {
        std::array<QString, SignSearch::FieldCount> fields;
        // The notation as HamNoSys characters, made when the row is first
        // shown or sorted by it.
        mutable std::optional<QString> hamnosys;
    };
    QString shown(const Row &row, int column) const;

    QList<Row> m_rows;
};
