#pragma once

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

// The rows a lexicon query gave back, read from the first row on. Fields are
// numbered from 1 or found by column name (letter case ignored); a NULL reads
// as the empty text. Reading past the last row or a field that is not there
// raises the platform's exceptions.
class RowSet
{
public:
    explicit RowSet(QSqlQuery &&query);

    RowSet(const RowSet &) = delete;
    RowSet &operator=(const RowSet &) = delete;

    // True when there is no current row (no rows at all, or after the last).
    bool atEnd() const { return !m_onRow; }
    void moveNext();
    int fieldCount() const;
    QString columnName(int number) const;

    QString field(int number) const;
    QString field(const QString &name) const;
    QVariant value(int number) const;

    // Frees the rows; the row set is at its end afterwards.
    void close();

private:
    int indexOf(const QString &name) const;
    void requireRow() const;

    QSqlQuery m_query;
    QStringList m_fieldNames; // read once: lists of many rows ask per cell
    bool m_onRow = false;
};
