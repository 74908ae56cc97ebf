/*
 * Adds the window's own content to a drag of rows and sorts what is dragged over the list: the
 * enter, move and drop handlers share the test in isForeign, which picks the window's handler or
 * ReorderTableView.
 */
#include "document/windows/UtteranceListView.h"

#include <QDropEvent>
#include <QMimeData>

UtteranceListView::UtteranceListView(QWidget *parent)
    : ReorderTableView(parent)
{ }

QMimeData *UtteranceListView::dragData(int first, int count) const
{
    QMimeData *data = ReorderTableView::dragData(first, count);
    if (m_dragFiller)
        m_dragFiller(*data);
    return data;
}

bool UtteranceListView::isForeign(const QDropEvent *event) const
{
    // With no handler set nothing counts as foreign, so the callers never invoke an empty
    // m_foreignDrop.
    return m_foreignDrop && !(event->mimeData() && event->mimeData()->hasFormat(reorderMimeType()));
}

void UtteranceListView::dragEnterEvent(QDragEnterEvent *event)
{
    if (isForeign(event))
        m_foreignDrop(event);
    else
        ReorderTableView::dragEnterEvent(event);
}

void UtteranceListView::dragMoveEvent(QDragMoveEvent *event)
{
    if (isForeign(event))
        m_foreignDrop(event);
    else
        ReorderTableView::dragMoveEvent(event);
}

void UtteranceListView::dropEvent(QDropEvent *event)
{
    if (isForeign(event))
        m_foreignDrop(event);
    else
        ReorderTableView::dropEvent(event);
}
