#include "windowkit/Anchoring.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <map>

namespace {
// A control whose width is set by its text: a one-line label, a check box,
// a radio button or a push button, or a tool button that shows its text.
bool showsOneLineText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->wordWrap() && !label->text().isEmpty();
    if (const auto *tool = qobject_cast<const QToolButton *>(widget))
        return tool->toolButtonStyle() != Qt::ToolButtonIconOnly && !tool->text().isEmpty();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return !button->text().isEmpty();
    return false;
}
} // namespace

Anchoring::Anchoring(QWidget *container, QSize designSize)
    : QObject(container)
    , m_container(container)
    , m_size(designSize.isEmpty() ? container->size() : designSize)
{
    container->installEventFilter(this);
}

Anchoring::Control *Anchoring::find(QWidget *control)
{
    for (Control &entry : m_controls) {
        if (entry.widget == control)
            return &entry;
    }
    return nullptr;
}

const Anchoring::Control *Anchoring::find(QWidget *control) const
{
    return const_cast<Anchoring *>(this)->find(control);
}

void Anchoring::add(QWidget *control, Locks locks)
{
    add(control, locks, control->geometry());
}

void Anchoring::add(QWidget *control, Locks locks, const QRect &logical)
{
    if (Control *entry = find(control)) {
        entry->locks = locks;
        entry->logical = logical;
        place(*entry);
        return;
    }
    m_controls.append({ control, locks, logical });
    place(m_controls.last());
}

void Anchoring::remove(QWidget *control)
{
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
    return entry ? entry->logical : QRect();
}

void Anchoring::setLogicalGeometry(QWidget *control, const QRect &logical)
{
    if (Control *entry = find(control)) {
        entry->logical = logical;
        place(*entry);
    }
}

void Anchoring::place(const Control &control)
{
    if (!control.widget)
        return;
    const QRect &r = control.logical;
    // Qt holds no negative sizes; the logical rectangle keeps them.
    control.widget->setGeometry(r.x(), r.y(), std::max(0, r.width()), std::max(0, r.height()));
}

void Anchoring::resizeBy(int dx, int dy)
{
    for (Control &control : m_controls) {
        QRect &r = control.logical;
        const Locks locks = control.locks;
        if (locks.testFlag(LockRight)) {
            if (locks.testFlag(LockLeft))
                r.setWidth(r.width() + dx);
            else
                r.translate(dx, 0);
        }
        if (locks.testFlag(LockBottom)) {
            if (locks.testFlag(LockTop))
                r.setHeight(r.height() + dy);
            else
                r.translate(0, dy);
        }
        place(control);
    }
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
    m_controls.removeIf([](const Control &entry) { return !entry.widget; });
    // Left to right, so that a control's own shift is known before it grows.
    QList<Control *> order;
    for (Control &control : m_controls)
        order.append(&control);
    std::stable_sort(order.begin(), order.end(),
        [](const Control *a, const Control *b) { return a->logical.left() < b->logical.left(); });

    // Controls starting at or right of an old right edge move by the growth
    // there plus the shift of the control that grew; the largest counts.
    std::map<int, int> pushes; // old right edge -> how far controls from there move
    int oldExtent = 0;
    int newExtent = 0;
    for (Control *control : order) {
        const QRect before = control->logical;
        int shift = 0;
        for (const auto &[edge, push] : pushes) {
            if (edge <= before.left())
                shift = std::max(shift, push);
        }
        int growth = 0;
        if (showsOneLineText(control->widget))
            growth = std::max(0, control->widget->sizeHint().width() - before.width());
        if (growth > 0) {
            int &push = pushes[before.left() + before.width()];
            push = std::max(push, shift + growth);
        }
        control->logical = QRect(before.left() + shift, before.top(), before.width() + growth, before.height());
        oldExtent = std::max(oldExtent, before.left() + before.width());
        newExtent = std::max(newExtent, control->logical.left() + control->logical.width());
        place(*control);
    }

    // The right margin of the layout stays: the window grows by what the
    // controls reach further.
    const int extra = newExtent - oldExtent;
    if (extra <= 0 || !m_container)
        return;
    m_size.setWidth(m_size.width() + extra);
    QWidget *window = m_container->window();
    window->resize(window->width() + extra, window->height());
    if (window == m_container.data())
        update();
}
