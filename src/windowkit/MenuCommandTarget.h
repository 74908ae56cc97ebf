#pragma once

#include <QHash>
#include <QString>

#include <functional>

// A window that carries out menu commands while it is the front window. It
// binds a handler to each item name it serves; the menu bar sends a chosen
// item there first and to the application only when the front window has
// no handler of that name.
class MenuCommandTarget
{
public:
    // A handler returns whether it fully handled the command; the program's
    // handlers return false.
    using Handler = std::function<bool()>;

    virtual ~MenuCommandTarget() = default;

    void bindMenuHandler(const QString &itemName, Handler handler) { m_handlers.insert(itemName, std::move(handler)); }
    bool hasMenuHandler(const QString &itemName) const { return m_handlers.contains(itemName); }
    // Runs the bound handler; false when none is bound.
    bool runMenuHandler(const QString &itemName) const
    {
        const auto it = m_handlers.constFind(itemName);
        return it != m_handlers.constEnd() && it.value() && it.value()();
    }

    // The window's part of the enabling pass, run while it is in front.
    virtual void runMenuEnabling() { }

private:
    QHash<QString, Handler> m_handlers;
};
