/*
 * Follows one Option drag at a time by filtering the events of the table's viewport and of the
 * overlay. Mouse events pass through mouseEvent to the press, move and release handlers, which
 * share the start point, the last end point and the kind of the start cell. A move only records
 * the new end and asks the overlay to repaint; the line itself is drawn when the overlay's paint
 * event comes through the same filter. The release works out both cells from points and hands them
 * to Connect, which writes to the table model.
 */
#include "utterance/windows/CellLinks.h"

#include "platform/Guarded.h"
#include "platform/Prompter.h"
#include "platform/windows/Keys.h"
#include "utterance/LinkKind.h"
#include "utterance/windows/SignTableModel.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

namespace {
const QString HoldMouth = QStringLiteral("/HOLD/");
const QString NoValue = QStringLiteral("--");
} // namespace

CellLinks::CellLinks(QTableView *table, SignTableModel *model, QWidget *overlay)
    : QObject(table)
    , m_table(table)
    , m_viewport(table->viewport())
    , m_model(model)
    , m_overlay(overlay)
{
    m_viewport->installEventFilter(this);
    overlay->installEventFilter(this);
}

QLine CellLinks::line() const
{
    return m_drawing ? QLine(source_x, source_y, old_x, old_y) : QLine();
}

int CellLinks::FindColumn(int x) const
{
    if (x < 0)
        return -1;
    // The scroll offset turns the viewport x into a distance from the first column's left edge.
    // With widths 50 and 50 and an offset of 30, x 20 gives 50 and still hits column 0, while x 21
    // gives 51 and hits column 1.
    const int contentX = x + m_table->horizontalHeader()->offset();
    const int columns = m_model->columnCount();
    int right = 0;
    for (int column = 0; column < columns; ++column) {
        right += m_table->columnWidth(column);
        if (contentX <= right)
            return column;
    }
    return -1;
}

int CellLinks::FindRow(int y) const
{
    // One height serves the whole table, so this holds only while the rows keep the default size.
    // With height 20 and offset 40, y 10 gives 50 / 20, which is row 2.
    const int rowHeight = m_table->verticalHeader()->defaultSectionSize();
    if (rowHeight <= 0)
        return -1;
    // Division toward zero: the row height above the first row counts as it.
    const int row = (y + m_table->verticalHeader()->offset()) / rowHeight;
    return row < 0 || row >= m_model->rowCount() ? -1 : row;
}

bool CellLinks::DragCanvas_MouseDown(int x, int y)
{
    if (!Keys::optionKey())
        return false;
    const int row = FindRow(y);
    const int column = FindColumn(x);
    source_type = LinkKind::ColumnType(column);
    // The row test stands first so that cellText, which checks its cell and can throw, is not
    // asked about row -1.
    if (row < 0 || source_type == LinkKind::None || m_model->cellText(row, column) == NoValue) {
        Prompter::instance().beep();
        source_x = -1;
        return true;
    }
    source_x = old_x = x;
    source_y = old_y = y;
    return true;
}

void CellLinks::DragCanvas_MouseDrag(int x, int y)
{
    if (source_x == -1 || (x == old_x && y == old_y))
        return;
    // Set only once the pointer has really moved, so a press and release on one spot draws no
    // line.
    m_drawing = true;
    old_x = x;
    old_y = y;
    m_overlay->update();
}

void CellLinks::DragCanvas_MouseUp(int x, int y)
{
    if (source_x == -1)
        return;
    m_drawing = false;
    m_overlay->update();
    const int targetRow = FindRow(y);
    const int targetColumn = FindColumn(x);
    // A cell of another kind, or no cell: nothing, without a beep.
    if (!LinkKind::CompatibleWithColumnType(targetColumn, source_type) || targetRow == -1)
        return;
    const int sourceRow = FindRow(source_y);
    const int sourceColumn = FindColumn(source_x);
    if (targetRow == sourceRow) {
        Prompter::instance().beep();
        return;
    }
    Connect(sourceRow, sourceColumn, targetRow, targetColumn);
}

void CellLinks::Connect(int sourceRow, int sourceColumn, int targetRow, int targetColumn)
{
    switch (LinkKind::ColumnType(sourceColumn)) {
    case LinkKind::Location:
    case LinkKind::Limbs:
        m_model->setCellText(sourceRow, sourceColumn, m_model->cellText(targetRow, targetColumn));
        break;
    case LinkKind::Mouth:
        m_model->setCellText(sourceRow, sourceColumn, HoldMouth);
        break;
    default:
        Prompter::instance().beep();
        break;
    }
}

bool CellLinks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_overlay && event->type() == QEvent::Paint)
        paintLine();
    else if (watched == m_viewport && mouseEvent(event))
        return true;
    return QObject::eventFilter(watched, event);
}

bool CellLinks::mouseEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends this in place of the second press of a quick pair; without it that press could
    // start no link.
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const QPoint p = mouse->position().toPoint();
        bool taken = false;
        guarded([&] { taken = DragCanvas_MouseDown(p.x(), p.y()); });
        m_pressed = taken;
        return taken;
    }
    case QEvent::MouseMove:
        if (!m_pressed)
            return false;
        {
            const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
            guarded([&] { DragCanvas_MouseDrag(p.x(), p.y()); });
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (!m_pressed || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        // Cleared before the handler runs, so an exception in it cannot leave the press being
        // followed.
        m_pressed = false;
        {
            const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
            guarded([&] { DragCanvas_MouseUp(p.x(), p.y()); });
        }
        return true;
    default:
        return false;
    }
}

// mapTo needs the overlay's parent to be an ancestor of the viewport. With the viewport at 10,30
// and the overlay at 0,0 in that parent, a point 5,5 is drawn at 15,35.
void CellLinks::paintLine()
{
    if (!m_drawing)
        return;
    // From the rows' coordinates to the overlay's, wherever the window laid it.
    const QPoint shift = m_table->viewport()->mapTo(m_overlay->parentWidget(), QPoint()) - m_overlay->pos();
    QPainter painter(m_overlay);
    painter.setPen(QPen(QColor(255, 0, 0)));
    painter.drawLine(line().translated(shift));
}
