/*
 * Paints a locked tier cell as a plain filled box and passes the rest to the base delegate, with
 * the font and wrapping that initStyleOption sets.
 */
#include "utterance/windows/SignCellDelegate.h"

#include "utterance/TierColumn.h"
#include "utterance/windows/SignTableModel.h"

#include <QPainter>

SignCellDelegate::SignCellDelegate(QObject *parent)
    : BorderedCellDelegate(parent)
{
    // The base asks with its own role number and the model answers to its own, so borders would be
    // lost if the two differed.
    static_assert(int(SignTableModel::BorderedRole) == BorderedCellDelegate::BorderedRole);
}

QFont SignCellDelegate::hamNoSysFont()
{
    // The name as the table has always asked for it; font matching ignores case.
    QFont font(QStringLiteral("HamnosysUnicode"));
    font.setPointSize(16);
    return font;
}

void SignCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (TierColumn::canBeLocked(index.column()) && index.data(SignTableModel::LockedRole).toBool()) {
        painter->fillRect(option.rect, option.palette.color(QPalette::Window));
        paintBorders(painter, option, index);
        return;
    }
    BorderedCellDelegate::paint(painter, option, index);
}

void SignCellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    BorderedCellDelegate::initStyleOption(option, index);
    if (!TierColumn::showsHamNoSys(index.column()))
        return;
    option->font = hamNoSysFont();
    // Text is measured with these metrics, which do not follow a change of the font by themselves.
    option->fontMetrics = QFontMetrics(option->font);
    // One line, as the notation is written.
    option->features &= ~QStyleOptionViewItem::WrapText;
}
