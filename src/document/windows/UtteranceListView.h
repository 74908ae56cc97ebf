#pragma once

#include "windowkit/ReorderTableView.h"

#include <functional>

// The utterance list of a document window: rows are reordered by dragging
// them within the list, and every drag also carries a text that other
// windows (and other programs) take. Other drops over the list are not the
// list's: they go to the window's drop handler.
class UtteranceListView : public ReorderTableView
{
    Q_OBJECT
public:
    // Puts what a drag of the rows carries besides the reorder mark.
    using DragFiller = std::function<void(QMimeData &data)>;
    // Takes a drop (enter, move or drop event) that is no reorder of this list.
    using ForeignDropHandler = std::function<void(QDropEvent *event)>;

    explicit UtteranceListView(QWidget *parent = nullptr);

    void setDragFiller(DragFiller filler) { m_dragFiller = std::move(filler); }
    void setForeignDropHandler(ForeignDropHandler handler) { m_foreignDrop = std::move(handler); }

    QMimeData *dragData(int first, int count) const override;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool isForeign(const QDropEvent *event) const;

    DragFiller m_dragFiller;
    ForeignDropHandler m_foreignDrop;
};
