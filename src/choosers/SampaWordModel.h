#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// The rows of the SAMPA word chooser: written words of the lexicon's table
// "sampa" with their spoken (SAMPA) forms.
class SampaWordModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Appends the words whose written form contains the text ("%" and "_"
    // keep their pattern meaning; the empty text matches every word), in the
    // order the lexicon gives them. A failed query (the gateway has shown its
    // message) appends nothing.
    void FillList(const QString &text);

    QString written(int row) const { return m_rows.value(row).written; }
    QString spoken(int row) const { return m_rows.value(row).spoken; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Word
    {
        QString written;
        QString spoken;
    };
    QList<Word> m_rows;
};
