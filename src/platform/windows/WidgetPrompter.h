#pragma once

#include "platform/Prompter.h"

// The Prompter of the running program: real message boxes, file dialogs and beeps.
class WidgetPrompter : public Prompter
{
public:
    void message(const QString &text) override;
    void beep() override;
    bool confirm(const QString &text, const QString &acceptCaption) override;
    QString openFileName(const QString &caption, const QString &folder, const QString &filter) override;
    int runModal(QDialog *dialog) override;

protected:
    QString askSaveFileName(const QString &caption, const QString &folder, const QString &proposedPath,
        const QString &filter, const QString &extension) override;
};
