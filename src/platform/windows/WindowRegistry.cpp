/*
 * Keeps a front-to-back list of guarded pointers beside a table from window address to number.
 * Registering a window hooks it twice: an event filter moves it to the front when it is activated,
 * and its destroyed signal removes it from both records.
 */
#include "platform/windows/WindowRegistry.h"

#include <QEvent>

WindowRegistry &WindowRegistry::instance()
{
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::add(QWidget *window)
{
    if (!window || contains(window))
        return;
    m_order.prepend(window);
    // Counting starts at 1 and no number is reused, which leaves 0 free to mean "not registered".
    m_numbers.insert(window, m_nextNumber++);
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, [this, window] { remove(window); });
}

void WindowRegistry::bringToFront(QWidget *window)
{
    // The index is -1 for an unregistered window and 0 for the front one; neither needs a move.
    const int index = m_order.indexOf(window);
    if (index > 0)
        m_order.move(index, 0);
}

void WindowRegistry::remove(QWidget *window)
{
    m_order.removeAll(window);
    // Dangling entries left by destroyed windows go too.
    m_order.removeAll(nullptr);
    // The address must go as well, or a later window allocated at the same place would pass for
    // registered in add().
    m_numbers.remove(window);
}

QList<QWidget *> WindowRegistry::windows() const
{
    QList<QWidget *> result;
    result.reserve(m_order.size());
    for (const QPointer<QWidget> &window : m_order) {
        if (window)
            result.append(window.data());
    }
    return result;
}

bool WindowRegistry::contains(QWidget *window) const
{
    return window && m_numbers.contains(window);
}

int WindowRegistry::number(QWidget *window) const
{
    return m_numbers.value(window, 0);
}

QWidget *WindowRegistry::windowWithNumber(int number) const
{
    for (auto it = m_numbers.cbegin(); it != m_numbers.cend(); ++it) {
        if (it.value() == number)
            return it.key();
    }
    return nullptr;
}

bool WindowRegistry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        bringToFront(qobject_cast<QWidget *>(watched));
    return QObject::eventFilter(watched, event);
}
