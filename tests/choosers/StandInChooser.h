#pragma once

#include "choosers/windows/ChooserWindow.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QStringList>

#include <memory>

// A chooser that records how Editors presets, runs and reads it, and answers
// reads from a table. Registered for a class name for the lifetime of a
// StandInScope.
class StandInChooser : public ChooserWindow
{
public:
    struct Log
    {
        QStringList calls; // "name=value", "name checked"/"name cleared", "run method", "read name"
        QHash<QString, QString> answers; // what read() returns, by name
        QPointer<QDialog> dialog; // the last window made
        int made = 0;
    };

    explicit StandInChooser(std::shared_ptr<Log> log);
    ~StandInChooser() override;

    QDialog *window() const override { return m_dialog; }
    void preset(const QString &name, const QString &value) override;
    void presetChecked(const QString &name, bool checked) override;
    void run(const QString &method) override;
    QString read(const QString &name) const override;

private:
    std::shared_ptr<Log> m_log;
    QDialog *m_dialog;
};

class StandInScope
{
public:
    // With available false the creator makes no chooser.
    explicit StandInScope(const QString &className, bool available = true);
    ~StandInScope();
    StandInScope(const StandInScope &) = delete;
    StandInScope &operator=(const StandInScope &) = delete;

    StandInChooser::Log &log() { return *m_log; }

private:
    QString m_className;
    std::shared_ptr<StandInChooser::Log> m_log = std::make_shared<StandInChooser::Log>();
};
