/*
 * Takes the place of the current prompter for as long as it lives and shows nothing. Each request
 * is stored as an event in order, and its reply comes from the front of a queue, one for answers,
 * one for file names and one for modal scripts. An empty queue replies as a user who cancels
 * would.
 */
#include "platform/windows/RecordingPrompter.h"

#include <QDialog>
#include <QObject>

// The previous prompter is read before install(), or this object would remember itself.
RecordingPrompter::RecordingPrompter()
    : m_previous(&Prompter::instance())
{
    Prompter::install(this);
}

RecordingPrompter::~RecordingPrompter()
{
    // If another prompter has been installed since, it stays in place.
    if (&Prompter::instance() == this)
        Prompter::install(m_previous);
}

void RecordingPrompter::message(const QString &text)
{
    m_events.append({ Kind::Message, text });
}

void RecordingPrompter::beep()
{
    m_events.append({ Kind::Beep, QString() });
}

bool RecordingPrompter::confirm(const QString &text, const QString &)
{
    m_events.append({ Kind::Question, text });
    if (m_answers.empty())
        return false;
    const bool goAhead = m_answers.front();
    m_answers.pop_front();
    return goAhead;
}

QString RecordingPrompter::openFileName(const QString &caption, const QString &folder, const QString &filter)
{
    m_events.append({ Kind::OpenFile, caption });
    // m_lastProposedPath is left alone here, so it still holds the path of the latest save
    // request.
    m_lastFolder = folder;
    m_lastFilter = filter;
    return nextFileName();
}

QString RecordingPrompter::askSaveFileName(
    const QString &caption, const QString &folder, const QString &proposedPath, const QString &filter, const QString &)
{
    m_events.append({ Kind::SaveFile, caption });
    m_lastFolder = folder;
    m_lastProposedPath = proposedPath;
    m_lastFilter = filter;
    return nextFileName();
}

int RecordingPrompter::runModal(QDialog *dialog)
{
    // A dialog is recorded by its class name, a null one by an empty text.
    m_events.append({ Kind::Modal, dialog ? QString::fromLatin1(dialog->metaObject()->className()) : QString() });
    if (m_modalScripts.empty())
        return 0;
    // The script leaves the queue before it runs, so it may open another modal dialog, which then
    // gets the next script.
    ModalScript script = std::move(m_modalScripts.front());
    m_modalScripts.pop_front();
    return script(dialog);
}

QStringList RecordingPrompter::texts(Kind kind) const
{
    QStringList texts;
    for (const Event &event : m_events) {
        if (event.kind == kind)
            texts.append(event.text);
    }
    return texts;
}

QStringList RecordingPrompter::messages() const
{
    return texts(Kind::Message);
}

QStringList RecordingPrompter::questions() const
{
    return texts(Kind::Question);
}

int RecordingPrompter::beeps() const
{
    int count = 0;
    for (const Event &event : m_events) {
        if (event.kind == Kind::Beep)
            ++count;
    }
    return count;
}

// Drops unused replies along with the events, but stays installed.
void RecordingPrompter::clear()
{
    m_events.clear();
    m_fileNames.clear();
    m_answers.clear();
    m_modalScripts.clear();
    m_lastProposedPath.clear();
    m_lastFolder.clear();
    m_lastFilter.clear();
}

QString RecordingPrompter::nextFileName()
{
    if (m_fileNames.empty())
        return QString();
    QString path = m_fileNames.front();
    m_fileNames.pop_front();
    return path;
}
