#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// The program's windows, front to back, hidden ones included, until they are
// destroyed. Qt keeps no such order. Each window also gets a number that
// stays the same for its whole life and is never given to another window, so
// a drag can name its source window even when windows are raised meanwhile.
class WindowRegistry : public QObject
{
    Q_OBJECT
public:
    static WindowRegistry &instance();

    // A new window goes to the front.
    void add(QWidget *window);
    // Moves a registered window to the front (done on activation, too).
    void bringToFront(QWidget *window);
    void remove(QWidget *window);

    // Front to back.
    QList<QWidget *> windows() const;
    bool contains(QWidget *window) const;
    // 0 for a window that is not registered.
    int number(QWidget *window) const;
    QWidget *windowWithNumber(int number) const;

    // The first window, front to back, of class T or a subclass of it.
    template<typename T>
    T *first() const
    {
        for (QWidget *window : windows()) {
            if (auto *match = qobject_cast<T *>(window))
                return match;
        }
        return nullptr;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowRegistry() = default;

    QList<QPointer<QWidget>> m_order;
    QHash<QWidget *, int> m_numbers;
    int m_nextNumber = 1;
};
