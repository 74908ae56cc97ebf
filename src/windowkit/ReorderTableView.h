#pragma once

#include <QTableView>

class QMimeData;

// A table whose rows the user reorders by dragging them within it. A drag
// takes the row it started on, or the contiguous block of selected rows that
// holds it; a drop names the row before which the rows go, counted before
// the move (the row count: after the last row). The view moves nothing
// itself: it reports the drop and the model follows whatever its owner does
// with it, so rows and data never part.
class ReorderTableView : public QTableView
{
    Q_OBJECT
public:
    explicit ReorderTableView(QWidget *parent = nullptr);

    // The rows a drag that starts on row takes: first row and count.
    std::pair<int, int> draggedBlock(int row) const;
    // The row before which a drop at a point of the viewport puts the rows:
    // the row under the point, or the one after it in its lower half; the
    // row count below the last row.
    int dropPosition(const QPoint &viewportPoint) const;
    // The mime type of a reorder drag of this view; other drags are not
    // taken as reorders.
    QString reorderMimeType() const;
    // What a drag of the rows [first, first + count) carries; the reorder
    // mark alone here, other drop targets may want more (overridable).
    virtual QMimeData *dragData(int first, int count) const;

Q_SIGNALS:
    // The rows [first, first + count) were dropped before row dropBefore.
    void rowsDropped(int first, int count, int dropBefore);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool isReorder(const QMimeData *data) const;
    void setIndicator(int dropBefore);

    int m_pressedRow = -1;
    int m_indicator = -1;
};
