#pragma once

#include "platform/Prompter.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <functional>

// Test double: keeps every message, beep and question in order and answers
// from a script. Installs itself for its lifetime.
class RecordingPrompter : public Prompter
{
public:
    enum class Kind { Message, Beep, Question, OpenFile, SaveFile, Modal };
    struct Event
    {
        Kind kind;
        QString text; // message or question text, dialog caption or dialog class name
        bool operator==(const Event &other) const = default;
    };
    using ModalScript = std::function<int(QDialog *)>;

    RecordingPrompter();
    ~RecordingPrompter() override;

    void message(const QString &text) override;
    void beep() override;
    bool confirm(const QString &text, const QString &acceptCaption) override;
    QString openFileName(const QString &caption, const QString &folder, const QString &filter) override;
    int runModal(QDialog *dialog) override;

    // Answers for the next file dialogs, in order; none left means cancel.
    void queueFileName(const QString &path) { m_fileNames.push_back(path); }
    // Answers for the next questions, in order (true: go ahead); none left
    // means Cancel.
    void queueAnswer(bool goAhead) { m_answers.push_back(goAhead); }
    // The next modal dialog is handed to the script, which may fill its fields
    // and press its buttons; its return value is the dialog's result. With no
    // script left the dialog is rejected.
    void queueModal(ModalScript script) { m_modalScripts.push_back(std::move(script)); }

    const QList<Event> &events() const { return m_events; }
    QStringList messages() const;
    QStringList questions() const;
    int beeps() const;
    // The proposed path the last save dialog was opened with.
    QString lastProposedPath() const { return m_lastProposedPath; }
    // The folder the last file dialog (open or save) started in.
    QString lastFolder() const { return m_lastFolder; }
    // The filter of the last file dialog.
    QString lastFilter() const { return m_lastFilter; }
    void clear();

private:
    QString askSaveFileName(const QString &caption, const QString &folder, const QString &proposedPath,
        const QString &filter, const QString &extension) override;
    QStringList texts(Kind kind) const;
    QString nextFileName();

    Prompter *m_previous = nullptr;
    QList<Event> m_events;
    std::deque<QString> m_fileNames;
    std::deque<bool> m_answers;
    std::deque<ModalScript> m_modalScripts;
    QString m_lastProposedPath;
    QString m_lastFolder;
    QString m_lastFilter;
};
