/*
 * Turns a mouse drag inside a table into a single signal naming the moved rows and their target.
 * The press records a row, startDrag widens it to a block and writes that block into the mime
 * data, the move handler places an insertion line that paintEvent draws, and the drop reads the
 * block back and emits rowsDropped. Drags without this view's own mime type go to the base class
 * in each handler.
 */
#include "windowkit/ReorderTableView.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {
const char ReorderMimePrefix[] = "application/x-orvik-row-reorder-";
} // namespace

ReorderTableView::ReorderTableView(QWidget *parent)
    : QTableView(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    // The view draws its own line where the rows will go.
    setDropIndicatorShown(false);
}

// With rows 2, 3 and 4 selected, a drag from row 3 gives { 2, 3 }; if row 7 is selected as well,
// it gives { 3, 1 }. A row outside the model gives { -1, 0 }, which startDrag takes as nothing to
// drag.
std::pair<int, int> ReorderTableView::draggedBlock(int row) const
{
    if (!model() || row < 0 || row >= model()->rowCount(rootIndex()))
        return { -1, 0 };
    const QItemSelectionModel *selection = selectionModel();
    if (!selection || !selection->isRowSelected(row, rootIndex()))
        return { row, 1 };
    int first = row;
    while (first > 0 && selection->isRowSelected(first - 1, rootIndex()))
        --first;
    int last = row;
    const int rows = model()->rowCount(rootIndex());
    while (last + 1 < rows && selection->isRowSelected(last + 1, rootIndex()))
        ++last;
    // Selected rows elsewhere would make a second block: the dragged row goes alone.
    for (const QModelIndex &index : selection->selectedRows()) {
        if (index.row() < first || index.row() > last)
            return { row, 1 };
    }
    return { first, last - first + 1 };
}

// For a row 2 that starts at y = 60 and is 30 high, y = 74 gives 2 and y = 75 gives 3. Without a
// model the answer is 0.
int ReorderTableView::dropPosition(const QPoint &viewportPoint) const
{
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    if (viewportPoint.y() < 0)
        return 0;
    const int row = rowAt(viewportPoint.y());
    if (row < 0)
        return rows;
    const int top = rowViewportPosition(row);
    return viewportPoint.y() >= top + rowHeight(row) / 2 ? row + 1 : row;
}

QString ReorderTableView::reorderMimeType() const
{
    // Unique to this view, so that a drag from another list never reorders this one.
    return QLatin1String(ReorderMimePrefix) + QString::number(quintptr(this), 16);
}

QMimeData *ReorderTableView::dragData(int first, int count) const
{
    auto *data = new QMimeData;
    data->setData(reorderMimeType(), QByteArray::number(first) + ',' + QByteArray::number(count));
    return data;
}

bool ReorderTableView::isReorder(const QMimeData *data) const
{
    return data && data->hasFormat(reorderMimeType());
}

void ReorderTableView::mousePressEvent(QMouseEvent *event)
{
    // The drag begins only after the mouse has moved, perhaps onto another row, so the row is
    // noted at the press. A press below the last row stores -1, and startDrag then falls back to
    // the current index.
    m_pressedRow = rowAt(event->position().toPoint().y());
    QTableView::mousePressEvent(event);
}

void ReorderTableView::startDrag(Qt::DropActions supportedActions)
{
    const auto [first, count] = draggedBlock(m_pressedRow >= 0 ? m_pressedRow : currentIndex().row());
    if (first < 0)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(dragData(first, count));
    const QRect top = visualRect(model()->index(first, 0, rootIndex()));
    if (top.isValid()) {
        // The band takes the block's rows to be as high as its first one and is then cut to the
        // viewport, so rows scrolled out of sight are not in the drag picture.
        const QRect band(0, top.top(), viewport()->width(), top.height() * count);
        drag->setPixmap(viewport()->grab(band.intersected(viewport()->rect())));
        drag->setHotSpot(QPoint(0, 0));
    }
    // The drop moves nothing in the model by itself (no row removal after it).
    drag->exec(supportedActions | Qt::MoveAction, Qt::MoveAction);
}

void ReorderTableView::dragEnterEvent(QDragEnterEvent *event)
{
    if (!isReorder(event->mimeData())) {
        QTableView::dragEnterEvent(event);
        return;
    }
    // The base handler is bypassed for reorders, so the dragging state it would set is set here.
    setState(DraggingState);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void ReorderTableView::dragMoveEvent(QDragMoveEvent *event)
{
    if (!isReorder(event->mimeData())) {
        QTableView::dragMoveEvent(event);
        return;
    }
    // The base class scrolls near the edges; the drop itself is ours.
    QTableView::dragMoveEvent(event);
    setIndicator(dropPosition(event->position().toPoint()));
    // This must follow the base call, which can leave the event ignored when the model does not
    // know the reorder type.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void ReorderTableView::dragLeaveEvent(QDragLeaveEvent *event)
{
    setIndicator(-1);
    QTableView::dragLeaveEvent(event);
}

void ReorderTableView::dropEvent(QDropEvent *event)
{
    if (!isReorder(event->mimeData())) {
        QTableView::dropEvent(event);
        return;
    }
    // The base drop handler does not run for a reorder, so its clean-up is done here, ahead of the
    // early returns, so that a rejected drop also leaves no line or scrolling behind.
    setIndicator(-1);
    stopAutoScroll();
    setState(NoState);
    const QList<QByteArray> fields = event->mimeData()->data(reorderMimeType()).split(',');
    event->setDropAction(Qt::MoveAction);
    event->accept();
    if (fields.size() != 2)
        return;
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    const int first = fields.at(0).toInt();
    const int count = fields.at(1).toInt();
    // The model may have changed during the drag: first 4 and count 3 need 7 rows, so with 6 left
    // nothing is reported.
    if (first < 0 || count < 1 || first + count > rows)
        return;
    // The target may lie within the block itself, such as 3 for rows 2 to 4; it is reported as it
    // is, and the receiver has to cope with it.
    Q_EMIT rowsDropped(first, count, dropPosition(event->position().toPoint()));
}

void ReorderTableView::setIndicator(int dropBefore)
{
    // Mouse moves within the same half of a row end here and cause no repaint.
    if (dropBefore == m_indicator)
        return;
    m_indicator = dropBefore;
    viewport()->update();
}

void ReorderTableView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    if (m_indicator < 0 || !model())
        return;
    const int rows = model()->rowCount(rootIndex());
    int y = 0;
    if (rows > 0) {
        // An indicator equal to the row count has no row of its own, so the line goes on the last
        // row's bottom pixel: top 120 and height 30 give 149.
        y = m_indicator < rows ? rowViewportPosition(m_indicator)
                               : rowViewportPosition(rows - 1) + rowHeight(rows - 1) - 1;
    }
    QPainter painter(viewport());
    QPen pen(palette().color(QPalette::Highlight));
    pen.setWidth(2);
    painter.setPen(pen);
    painter.drawLine(0, y, viewport()->width(), y);
}
