#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

class SignedTextDocument;

// The cells of a document window's utterance list: two columns, the spoken
// sentence (editable in place) and the glosses. The model holds the cells as
// the list shows them. Given a document, it is filled from the tree by
// readAll() and then follows the document's signals by itself: inserted,
// removed, moved, replaced and changed utterances change their rows, a new
// tree empties the list until it is read again.
// Rows read from the document carry the list's cell borders; rows added
// otherwise keep the default look.
class UtteranceListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { SpokenColumn = 0, GlossesColumn = 1 };
    enum Role { BorderedRole = Qt::UserRole + 1 };

    struct Row
    {
        QString spoken;
        QString glosses;
        bool bordered = false;
    };

    explicit UtteranceListModel(QObject *parent = nullptr);

    // The document the rows show (not owned), or null.
    void setDocument(SignedTextDocument *document);
    SignedTextDocument *document() const { return m_document; }
    // Every row again from the document's tree. An utterance without
    // `spoken` gets the attribute, empty, without marking the document.
    void readAll();
    // Both cells of a row again from its utterance.
    void refreshRow(int row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Replaces every row at once (one reset, however many rows).
    void setRows(QList<Row> rows);
    void clear();
    void appendRow(const Row &row);
    void insertRow(int row, const Row &contents);
    void removeRow(int row);
    // Moves a row so that it ends at index to.
    void moveRow(int from, int to);

    // Out-of-range rows or columns raise OutOfBoundsException.
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString &text);
    bool isBordered(int row) const;
    void setBordered(int row, bool bordered);

Q_SIGNALS:
    // The person changed a cell's text in place.
    void cellTextEdited(int row, int column);

private:
    void checkRow(int row) const;
    Row readRow(int row) const;

    QList<Row> m_rows;
    SignedTextDocument *m_document = nullptr;
};
