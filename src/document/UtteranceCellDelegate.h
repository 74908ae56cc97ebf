#pragma once

#include <QStyledItemDelegate>

// Draws the utterance list's cells: rows filled from the document get a thin
// solid right border and a thin dotted bottom border, and the sentence column
// is edited in a multi-line editor.
class UtteranceCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit UtteranceCellDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};
