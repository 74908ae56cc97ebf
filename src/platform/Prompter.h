#pragma once

#include <QString>

class QDialog;

// Everything a person sees, answers or hears goes through the one Prompter,
// so that tests can answer it without a modal loop or a display.
// The base class has no user interface of its own: it writes messages to
// standard error and answers every question with "cancel". The program
// installs a WidgetPrompter at start; tests install a RecordingPrompter.
class Prompter
{
public:
    virtual ~Prompter();

    static Prompter &instance();
    // Replaces the active prompter (not owned); nullptr restores the default.
    static void install(Prompter *prompter);

    // A message box with plain text and an OK button.
    virtual void message(const QString &text);
    virtual void beep();
    // A question with two buttons, the one that goes ahead (caption
    // acceptCaption) and Cancel; true when the person went ahead.
    virtual bool confirm(const QString &text, const QString &acceptCaption);

    // File dialogs, starting in folder; an empty result means the person
    // cancelled. A relative proposedPath names a file in folder. A name saved
    // without an extension gets the one of the file type the filter names
    // first (FileExtensions::forSave), whatever the dialog itself did.
    virtual QString openFileName(const QString &caption, const QString &folder, const QString &filter);
    QString saveFileName(
        const QString &caption, const QString &folder, const QString &proposedPath, const QString &filter);

    // Shows a dialog modally and returns its result code once it is hidden.
    virtual int runModal(QDialog *dialog);

protected:
    // The save dialog itself; extension (with its point) is the one that a
    // name typed without one gets.
    virtual QString askSaveFileName(const QString &caption, const QString &folder, const QString &proposedPath,
        const QString &filter, const QString &extension);
};
