#pragma once

#include "windowkit/BorderedCellDelegate.h"

#include <functional>

// Draws the utterance list's cells: rows filled from the document get a thin
// solid right border and a thin dotted bottom border, and the sentence column
// is edited in a multi-line editor whose text reaches the cell at every
// keystroke. A key handler sees every key typed into an editor before the
// editor does.
class UtteranceCellDelegate : public BorderedCellDelegate
{
    Q_OBJECT
public:
    // True: the key is consumed.
    using KeyHandler = std::function<bool(const QModelIndex &index, int key, Qt::KeyboardModifiers modifiers)>;

    explicit UtteranceCellDelegate(QObject *parent = nullptr);

    void setKeyHandler(KeyHandler handler) { m_keyHandler = std::move(handler); }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    KeyHandler m_keyHandler;
};
