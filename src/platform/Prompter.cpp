/*
 * Holds the active prompter and the base class's answers for running without a user interface.
 * instance() gives the installed object or else the fallback. Saving is split in two:
 * saveFileName() fixes the extension rules for every prompter, while subclasses replace only
 * askSaveFileName().
 */
#include "platform/Prompter.h"

#include "platform/FileExtensions.h"

#include <QDebug>

namespace {
Prompter s_fallback;
Prompter *s_active = nullptr;
} // namespace

Prompter::~Prompter()
{
    // A prompter destroyed while active uninstalls itself, so instance() does not return a
    // dangling reference.
    if (s_active == this)
        s_active = nullptr;
}

Prompter &Prompter::instance()
{
    return s_active ? *s_active : s_fallback;
}

void Prompter::install(Prompter *prompter)
{
    s_active = prompter;
}

void Prompter::message(const QString &text)
{
    qWarning().noquote() << text;
}

void Prompter::beep() { }

bool Prompter::confirm(const QString &text, const QString &)
{
    qWarning().noquote() << text;
    return false;
}

QString Prompter::openFileName(const QString &, const QString &, const QString &)
{
    return QString();
}

QString Prompter::saveFileName(
    const QString &caption, const QString &folder, const QString &proposedPath, const QString &filter)
{
    // Worked out before the dialog opens, so the dialog and the completion below use the same
    // extension.
    const QString extension = FileExtensions::forSave(proposedPath, filter);
    const QString chosen = askSaveFileName(caption, folder, proposedPath, filter, extension);
    // An empty result means cancelled and must stay empty.
    return chosen.isEmpty() ? chosen : FileExtensions::completed(chosen, extension);
}

QString Prompter::askSaveFileName(const QString &, const QString &, const QString &, const QString &, const QString &)
{
    return QString();
}

int Prompter::runModal(QDialog *)
{
    return 0;
}
