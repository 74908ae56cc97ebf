#pragma once

#include <QColor>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <optional>

// Draws the picture cells of a chooser's list: the background and the
// selection as the list draws them, without the cell's text, then the
// picture at its own size from a point in the cell (what does not fit is cut
// off; a missing or unreadable picture leaves the cell blank); a thin line
// under every cell. Other cells are drawn as the list draws them, with the
// same line.
class PictureDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // The picture's top-left corner relative to the cell's; the line's
    // colour, or an invalid one for the palette's mid tone.
    PictureDelegate(QPoint offset, QColor line, QObject *parent);

    // The picture of a picture cell (null when there is none); nothing for a
    // cell that shows its text.
    virtual std::optional<QPixmap> cellPicture(const QModelIndex &index) const = 0;

private:
    QPoint m_offset;
    QColor m_line;
};
