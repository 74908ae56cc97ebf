#include "document/windows/UtteranceCellDelegate.h"

#include "document/UtteranceListModel.h"

#include <QKeyEvent>
#include <QPersistentModelIndex>
#include <QPlainTextEdit>
#include <QSignalBlocker>

UtteranceCellDelegate::UtteranceCellDelegate(QObject *parent)
    : BorderedCellDelegate(parent)
{
    static_assert(int(UtteranceListModel::BorderedRole) == BorderedCellDelegate::BorderedRole);
}

QWidget *UtteranceCellDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.column() != UtteranceListModel::SpokenColumn)
        return BorderedCellDelegate::createEditor(parent, option, index);
    auto *editor = new QPlainTextEdit(parent);
    editor->setObjectName(QStringLiteral("cellEditor"));
    editor->setFrameShape(QFrame::NoFrame);
    editor->setTabChangesFocus(true);
    editor->setProperty("cellIndex", QVariant::fromValue(QPersistentModelIndex(index)));
    // Every keystroke reaches the cell (and through it the document).
    connect(editor, &QPlainTextEdit::textChanged, this,
        [this, editor] { Q_EMIT const_cast<UtteranceCellDelegate *>(this)->commitData(editor); });
    return editor;
}

void UtteranceCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *text = qobject_cast<QPlainTextEdit *>(editor)) {
        // The cell follows the editor while the person types: only another
        // text puts the caret back to the end.
        const QString cell = index.data(Qt::EditRole).toString();
        if (text->toPlainText() == cell)
            return;
        // The model's own text needs no commit back (the view has not even
        // taken a new editor as its own yet).
        const QSignalBlocker quiet(text);
        text->setPlainText(cell);
        text->moveCursor(QTextCursor::End);
        return;
    }
    BorderedCellDelegate::setEditorData(editor, index);
}

void UtteranceCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *text = qobject_cast<QPlainTextEdit *>(editor)) {
        model->setData(index, text->toPlainText(), Qt::EditRole);
        return;
    }
    BorderedCellDelegate::setModelData(editor, model, index);
}

bool UtteranceCellDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_keyHandler) {
        const QPersistentModelIndex index = object->property("cellIndex").value<QPersistentModelIndex>();
        const auto *key = static_cast<QKeyEvent *>(event);
        if (index.isValid() && m_keyHandler(index, key->key(), key->modifiers()))
            return true;
    }
    return BorderedCellDelegate::eventFilter(object, event);
}
