#pragma once

#include "platform/RowListModel.h"

#include <QList>
#include <QString>

class SignedTextDocument;

// A row of the utterance list.
struct UtteranceListRow
{
    QString spoken;
    QString glosses;
    bool bordered = false;
};

// The cells of a document window's utterance list: two columns, the spoken
// sentence (editable in place) and the glosses. The model holds the cells as
// the list shows them. Given a document, it is filled from the tree by
// readAll() and then follows the document's signals by itself: inserted,
// removed, moved, replaced and changed utterances change their rows, a new
// tree empties the list until it is read again.
// Rows read from the document carry the list's cell borders; rows added
// otherwise keep the default look.
class UtteranceListModel : public RowListModel<UtteranceListRow>
{
    Q_OBJECT
public:
    enum Column { SpokenColumn = 0, GlossesColumn = 1 };
    enum Role { BorderedRole = RowListModel::BorderedRole };

    using Row = UtteranceListRow;

    explicit UtteranceListModel(QObject *parent = nullptr);

    // The document the rows show (not owned), or null.
    void setDocument(SignedTextDocument *document);
    SignedTextDocument *document() const { return m_document; }
    // Every row again from the document's tree. An utterance without
    // `spoken` gets the attribute, empty, without marking the document.
    void readAll();
    // Both cells of a row again from its utterance.
    void refreshRow(int row);

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void clear();

    // Out-of-range rows or columns raise OutOfBoundsException.
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString &text);

Q_SIGNALS:
    // The person changed a cell's text in place.
    void cellTextEdited(int row, int column);

private:
    Row readRow(int row) const;

    SignedTextDocument *m_document = nullptr;
};
