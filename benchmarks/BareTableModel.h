#pragma once

#include "BenchmarkLexicon.h"

#include <QAbstractTableModel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

// The least a table model can be, the measure the lists are held to: rows of
// texts read from a query, the first columns of them shown.
class BareTableModel : public QAbstractTableModel
{
public:
    explicit BareTableModel(int columns)
        : m_columns(columns)
    { }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_columns;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return m_rows.at(index.row()).value(index.column());
    }

    // Runs the statement with its bound values and shows its rows.
    void fill(const QSqlDatabase &database, const QString &statement, const QVariantList &values = {})
    {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        query.prepare(statement);
        for (const QVariant &value : values)
            query.addBindValue(value);
        query.exec();
        QList<QStringList> rows = BenchmarkLexicon::readRows(query);
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }

private:
    int m_columns;
    QList<QStringList> m_rows;
};
