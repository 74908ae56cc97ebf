#include "platform/windows/Anchoring.h"

#include "platform/windows/WidgetPlacement.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>

namespace {
// A control whose width is set by its text: a one-line label, a check box,
// a radio button or a push button, a tool button that shows its text, or a
// row of buttons.
bool showsOneLineText(const QWidget *widget)
{
    if (qobject_cast<const QDialogButtonBox *>(widget))
        return true;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->wordWrap() && !label->text().isEmpty();
    if (const auto *tool = qobject_cast<const QToolButton *>(widget))
        return tool->toolButtonStyle() != Qt::ToolButtonIconOnly && !tool->text().isEmpty();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return !button->text().isEmpty();
    return false;
}

// The width at which the control shows its whole text. A tool button's size
// hint holds room for a blank on either side and an icon; its text only
// needs its own advance and the button's margins. A push button's size hint
// is never below the style's minimum button width, which a short caption
// does not need.
int textFitWidth(const QWidget *widget)
{
    if (const auto *tool = qobject_cast<const QToolButton *>(widget)) {
        const int margin = tool->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, tool);
        return tool->fontMetrics().horizontalAdvance(tool->text()) + 2 * margin;
    }
    if (const auto *push = qobject_cast<const QPushButton *>(widget)) {
        const QStyle *style = push->style();
        int width = push->fontMetrics().size(Qt::TextShowMnemonic, push->text()).width()
            + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push)
            + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push);
        if (!push->icon().isNull())
            width += push->iconSize().width() + 4;
        if (push->menu())
            width += style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, push);
        return std::min(width, push->sizeHint().width());
    }
    return widget->sizeHint().width();
}
} // namespace

Anchoring::Anchoring(QWidget *container, QSize designSize)
    : QObject(container)
    , m_container(container)
    , m_size(designSize.isEmpty() ? container->size() : designSize)
{
    container->installEventFilter(this);
}

Anchoring *Anchoring::of(const QWidget *control)
{
    const WidgetPlacement *placement = WidgetPlacement::find(control);
    return placement ? placement->anchoring() : nullptr;
}

Anchoring::Control *Anchoring::find(const QWidget *control)
{
    for (Control &entry : m_controls) {
        if (entry.widget == control)
            return &entry;
    }
    return nullptr;
}

const Anchoring::Control *Anchoring::find(const QWidget *control) const
{
    return const_cast<Anchoring *>(this)->find(control);
}

void Anchoring::dropDeleted()
{
    m_controls.removeIf([](const Control &entry) { return !entry.widget || !entry.placement; });
}

void Anchoring::add(QWidget *control, Locks locks)
{
    add(control, locks, WidgetPlacement::of(control)->logical());
}

void Anchoring::add(QWidget *control, Locks locks, const QRect &logical)
{
    WidgetPlacement *placement = WidgetPlacement::of(control);
    if (Control *entry = find(control)) {
        entry->locks = locks;
    } else {
        // One anchoring moves a control.
        if (Anchoring *other = placement->anchoring(); other && other != this)
            other->remove(control);
        placement->m_anchoring = this;
        m_controls.append({ control, placement, locks });
    }
    placement->setLogical(logical);
}

void Anchoring::remove(QWidget *control)
{
    if (WidgetPlacement *placement = WidgetPlacement::find(control); placement && placement->anchoring() == this)
        placement->m_anchoring = nullptr;
    m_controls.removeIf([control](const Control &entry) { return entry.widget == control || !entry.widget; });
}

bool Anchoring::contains(QWidget *control) const
{
    return find(control) != nullptr;
}

Anchoring::Locks Anchoring::locks(QWidget *control) const
{
    const Control *entry = find(control);
    return entry ? entry->locks : Locks();
}

QRect Anchoring::logicalGeometry(QWidget *control) const
{
    const Control *entry = find(control);
    return entry && entry->placement ? entry->placement->logical() : QRect();
}

void Anchoring::setLogicalGeometry(QWidget *control, const QRect &logical)
{
    if (Control *entry = find(control); entry && entry->placement)
        entry->placement->setLogical(logical);
}

void Anchoring::resizeBy(int dx, int dy)
{
    dropDeleted();
    // What each control grew by in this pass. A control inside another one
    // keeps its distances to that one's sides, so it moves by that one's
    // growth, which is worked out first.
    QHash<const QWidget *, QSize> grown;
    const std::function<QSize(Control &)> resize = [&](Control &control) -> QSize {
        if (const auto done = grown.constFind(control.widget); done != grown.constEnd())
            return done.value();
        QSize delta(dx, dy);
        for (const QWidget *w = control.widget->parentWidget(); w && w != m_container; w = w->parentWidget()) {
            if (Control *outer = find(w)) {
                delta = resize(*outer);
                break;
            }
        }
        const QRect before = control.placement->logical();
        QRect r = before;
        const Locks locks = control.locks;
        if (locks.testFlag(LockRight)) {
            if (locks.testFlag(LockLeft))
                r.setWidth(r.width() + delta.width());
            else
                r.translate(delta.width(), 0);
        }
        if (locks.testFlag(LockBottom)) {
            if (locks.testFlag(LockTop))
                r.setHeight(r.height() + delta.height());
            else
                r.translate(0, delta.height());
        }
        control.placement->setLogical(r);
        const QSize growth(r.width() - before.width(), r.height() - before.height());
        grown.insert(control.widget, growth);
        return growth;
    };
    for (Control &control : m_controls)
        resize(control);
}

void Anchoring::update()
{
    if (!m_container)
        return;
    const QSize now = m_container->size();
    if (now == m_size)
        return;
    const int dx = now.width() - m_size.width();
    const int dy = now.height() - m_size.height();
    m_size = now;
    resizeBy(dx, dy);
}

bool Anchoring::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_container && event->type() == QEvent::Resize)
        update();
    return QObject::eventFilter(watched, event);
}

void Anchoring::fitTexts()
{
    dropDeleted();
    // Left to right, so that a control's own shift is known before it grows.
    struct Entry
    {
        Control *control;
        QRect before;
    };
    QList<Entry> order;
    for (Control &control : m_controls)
        order.append({ &control, control.placement->logical() });
    std::stable_sort(
        order.begin(), order.end(), [](const Entry &a, const Entry &b) { return a.before.left() < b.before.left(); });

    // Controls starting at or right of an old right edge move by the growth
    // there plus the shift of the control that grew; the largest counts.
    std::map<int, int> pushes; // old right edge -> how far controls from there move
    int oldExtent = 0;
    int newExtent = 0;
    for (const auto &[control, before] : order) {
        int shift = 0;
        for (const auto &[edge, push] : pushes) {
            if (edge <= before.left())
                shift = std::max(shift, push);
        }
        int growth = 0;
        if (showsOneLineText(control->widget))
            growth = std::max(0, textFitWidth(control->widget) - before.width());
        if (growth > 0) {
            int &push = pushes[before.left() + before.width()];
            push = std::max(push, shift + growth);
        }
        const QRect after(before.left() + shift, before.top(), before.width() + growth, before.height());
        oldExtent = std::max(oldExtent, before.left() + before.width());
        newExtent = std::max(newExtent, after.left() + after.width());
        control->placement->setLogical(after);
    }

    // The right margin of the layout stays: the window grows by what the
    // controls reach further.
    const int extra = newExtent - oldExtent;
    if (extra <= 0 || !m_container)
        return;
    m_size.setWidth(m_size.width() + extra);
    QWidget *window = m_container->window();
    const int width = window->width() + extra;
    // A window of fixed size keeps it fixed, at the new width.
    if (window->minimumWidth() == window->maximumWidth())
        window->setFixedWidth(width);
    else if (window->maximumWidth() < width)
        window->setMaximumWidth(width);
    window->resize(width, window->height());
    if (window == m_container.data())
        update();
}
