/*
 * Paints the cells of the utterance list and supplies the in-place editor for its sentence column.
 * An edit passes through three steps: createEditor picks the widget by column, setEditorData fills
 * it, and setModelData hands the text to the model. The last two recognise the widget by its type,
 * so the column is tested in one place.
 */
#include "document/UtteranceCellDelegate.h"

#include "document/UtteranceListModel.h"
#include "windowkit/CellBorders.h"

#include <QPainter>
#include <QPlainTextEdit>

UtteranceCellDelegate::UtteranceCellDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

void UtteranceCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The default drawing comes first because its background would cover borders drawn earlier.
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.data(UtteranceListModel::BorderedRole).toBool())
        return;
    CellBorders::draw(painter, option.rect, option.palette);
}

QWidget *UtteranceCellDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.column() != UtteranceListModel::SpokenColumn)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto *editor = new QPlainTextEdit(parent);
    editor->setObjectName(QStringLiteral("cellEditor"));
    editor->setFrameShape(QFrame::NoFrame);
    // Without this, Tab would be typed into the sentence instead of leaving the editor.
    editor->setTabChangesFocus(true);
    return editor;
}

void UtteranceCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *text = qobject_cast<QPlainTextEdit *>(editor)) {
        text->setPlainText(index.data(Qt::EditRole).toString());
        text->moveCursor(QTextCursor::End);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void UtteranceCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *text = qobject_cast<QPlainTextEdit *>(editor)) {
        // The model ignores an unchanged text, so closing an untouched editor reports no edit.
        model->setData(index, text->toPlainText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}
