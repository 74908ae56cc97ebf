#pragma once

#include "choosers/windows/ChooserWindow.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>

class QDialog;

// A ChooserWindow over any chooser dialog. Each name is served by the handler
// bound to it; a name without one reaches the dialog's child of that object
// name (QLineEdit, PlainTextField, QPlainTextEdit, QTextEdit) or else the
// dialog's Qt property of that name. presetChecked always ticks the dialog's
// checkable button of that name. The adapter owns the dialog: it closes and
// deletes it when it goes.
class ChooserAdapter : public ChooserWindow
{
public:
    explicit ChooserAdapter(QDialog *dialog);
    ~ChooserAdapter() override;
    ChooserAdapter(const ChooserAdapter &) = delete;
    ChooserAdapter &operator=(const ChooserAdapter &) = delete;

    ChooserAdapter &onPreset(const QString &name, std::function<void(const QString &)> handler);
    ChooserAdapter &onRun(const QString &method, std::function<void()> handler);
    ChooserAdapter &onRead(const QString &name, std::function<QString()> handler);

    QDialog *window() const override { return m_dialog.data(); }
    void preset(const QString &name, const QString &value) override;
    void presetChecked(const QString &name, bool checked) override;
    void run(const QString &method) override;
    QString read(const QString &name) const override;

private:
    QDialog &dialog() const;

    QPointer<QDialog> m_dialog;
    QHash<QString, std::function<void(const QString &)>> m_presets;
    QHash<QString, std::function<void()>> m_methods;
    QHash<QString, std::function<QString()>> m_reads;
};
