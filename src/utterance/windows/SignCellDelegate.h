#pragma once

#include "windowkit/BorderedCellDelegate.h"

// Draws the cells of the sign table: a locked SRC, GOL, LOC or Hand cell as
// the window's fill colour without its text (selected or not), the LOC,
// Hand and HamNoSys cells on one line in the HamNoSys font at 16 points, the
// others in the table's own font; every cell of a row read from the
// utterance with its borders.
class SignCellDelegate : public BorderedCellDelegate
{
    Q_OBJECT
public:
    explicit SignCellDelegate(QObject *parent = nullptr);

    // "HamnosysUnicode" at 16 points.
    static QFont hamNoSysFont();

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
