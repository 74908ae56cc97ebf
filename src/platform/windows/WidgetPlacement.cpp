#include "platform/windows/WidgetPlacement.h"

#include "platform/windows/Anchoring.h"

#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>

WidgetPlacement::WidgetPlacement(QWidget *widget)
    : QObject(widget)
    , m_widget(widget)
    , m_logical(widget->geometry())
    , m_applied(widget->geometry())
{ }

WidgetPlacement *WidgetPlacement::of(QWidget *widget)
{
    if (!widget)
        return nullptr;
    if (WidgetPlacement *existing = find(widget))
        return existing;
    return new WidgetPlacement(widget);
}

WidgetPlacement *WidgetPlacement::find(const QWidget *widget)
{
    return widget ? widget->findChild<WidgetPlacement *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void WidgetPlacement::takeOverWidgetChanges() const
{
    // Qt sends the move and resize events from inside setGeometry(): a
    // listener that reads the rectangle then sees what apply() is giving
    // Qt, with a size clamped to 0, and that is no change from outside.
    if (m_applying)
        return;
    const QRect actual = m_widget->geometry();
    if (actual == m_applied)
        return;
    // Someone else moved or resized the widget: take over what changed and
    // keep the rest, a size below 1 included. (QRect's setters would move
    // the other edge; the rectangle is rebuilt from its four numbers.)
    const int left = actual.x() != m_applied.x() ? actual.x() : m_logical.x();
    const int top = actual.y() != m_applied.y() ? actual.y() : m_logical.y();
    const int width = actual.width() != m_applied.width() ? actual.width() : m_logical.width();
    const int height = actual.height() != m_applied.height() ? actual.height() : m_logical.height();
    m_logical = QRect(left, top, width, height);
    m_applied = actual;
}

QRect WidgetPlacement::logical() const
{
    takeOverWidgetChanges();
    return m_logical;
}

void WidgetPlacement::setLogical(const QRect &logical)
{
    m_logical = logical;
    apply();
}

void WidgetPlacement::reapply()
{
    takeOverWidgetChanges();
    apply();
}

void WidgetPlacement::setKeptInsideParent(bool kept)
{
    m_keptInsideParent = kept;
    reapply();
}

QRect WidgetPlacement::qtGeometry() const
{
    // Qt holds no negative sizes; the logical rectangle keeps them.
    const int width = std::max(0, m_logical.width());
    const int height = std::max(0, m_logical.height());
    int x = m_logical.x();
    int y = m_logical.y();
    if (m_keptInsideParent && m_widget->parentWidget()) {
        const QSize room = m_widget->parentWidget()->size();
        x = std::clamp(x, 0, std::max(0, room.width() - width));
        y = std::clamp(y, 0, std::max(0, room.height() - height));
    }
    return QRect(x, y, width, height);
}

void WidgetPlacement::apply()
{
    const QRect wanted = qtGeometry();
    if (m_widget->geometry() != wanted) {
        const QScopedValueRollback applying(m_applying, true);
        m_widget->setGeometry(wanted);
    }
    // Qt may hold the widget to its minimum or maximum size.
    m_applied = m_widget->geometry();
}

QPoint WidgetPlacement::drawnOffset() const
{
    return m_widget->pos() - logical().topLeft();
}

Anchoring *WidgetPlacement::anchoring() const
{
    return m_anchoring;
}
