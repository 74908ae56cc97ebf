#pragma once

#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

// The rows a lexicon query gave back, read from the first row on. Fields are
// numbered from 1 or found by column name (letter case ignored); a NULL reads
// as the empty text. Reading past the last row or a field that is not there
// raises the platform's exceptions.
//
// Every row is read when the row set is made: a client that hands rows over
// as they come (PostgreSQL's) drops the unread ones when another statement
// runs on the connection, and a local file read along an index meets rows
// that a write moved. So the rows are those of the moment the row set was
// made, whatever runs on the connection while they are read.
class RowSet
{
public:
    // rowRead, when given, is told of each row as it comes in: a result that
    // keeps arriving is no silent store.
    explicit RowSet(QSqlQuery &&query, const std::function<void()> &rowRead = {});

    RowSet(const RowSet &) = delete;
    RowSet &operator=(const RowSet &) = delete;

    // True when there is no current row (no rows at all, or after the last).
    bool atEnd() const { return m_row >= m_rowCount; }
    // How many rows the query gave (all are read when the row set is made).
    qsizetype rowCount() const { return m_rowCount; }
    void moveNext();
    int fieldCount() const;
    QString columnName(int number) const;

    QString field(int number) const;
    QString field(const QString &name) const;
    QVariant value(int number) const;

    // Frees the rows; the row set is at its end afterwards.
    void close();

    // The store's failure that ended the reading early; no error when every
    // row was read. The rows read until then are no answer to the query.
    QSqlError readError() const { return m_readError; }

private:
    const QVariant &cell(int number) const;
    int indexOf(const QString &name) const;
    void requireRow() const;

    QStringList m_fieldNames; // read once: lists of many rows ask per cell
    // The cells row after row, in blocks small enough to come from the heap
    // the caller's own rows come from: a block is freed once the rows have
    // moved past it, so its memory serves the caller's copies of them.
    std::vector<QList<QVariant>> m_blocks;
    qsizetype m_rowsPerBlock = 1;
    qsizetype m_rowCount = 0;
    qsizetype m_row = 0;
    QSqlError m_readError;
};
