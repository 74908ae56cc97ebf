/*
 * Writes every preset, run and read call into a Log that the StandInScope shares with the choosers
 * made by its registered creator, so a test can still inspect the calls after a chooser is gone.
 */
#include "StandInChooser.h"

#include "choosers/windows/ChooserFactory.h"

StandInChooser::StandInChooser(std::shared_ptr<Log> log)
    : m_log(std::move(log))
    , m_dialog(new QDialog)
{
    // The log holds a QPointer, which turns null when the destructor deletes the dialog.
    m_log->dialog = m_dialog;
    ++m_log->made;
}

StandInChooser::~StandInChooser()
{
    delete m_dialog;
}

void StandInChooser::preset(const QString &name, const QString &value)
{
    m_log->calls.append(name + QLatin1Char('=') + value);
}

void StandInChooser::presetChecked(const QString &name, bool checked)
{
    m_log->calls.append(name + (checked ? QStringLiteral(" checked") : QStringLiteral(" cleared")));
}

void StandInChooser::run(const QString &method)
{
    m_log->calls.append(QStringLiteral("run ") + method);
}

QString StandInChooser::read(const QString &name) const
{
    m_log->calls.append(QStringLiteral("read ") + name);
    // A name without an answer reads as an empty string.
    return m_log->answers.value(name);
}

StandInScope::StandInScope(const QString &className, bool available)
    : m_className(className)
{
    ChooserFactory::registerChooser(className, [log = m_log, available]() -> std::unique_ptr<ChooserWindow> {
        if (!available)
            return nullptr;
        return std::make_unique<StandInChooser>(log);
    });
}

StandInScope::~StandInScope()
{
    ChooserFactory::unregisterChooser(m_className);
}
