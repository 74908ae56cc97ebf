#include "support/WindowTestSupport.h"

#include "platform/RecordingPrompter.h"
#include "platform/WindowRegistry.h"
#include "windowkit/SaveChanges.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

void closeAllWindows()
{
    RecordingPrompter quiet;
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : WindowRegistry::instance().windows()) {
        if (qobject_cast<WindowMenuWindow *>(window))
            windows.append(window);
    }
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Menu::instance().enableMenuItems();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void queueSaveChangesAnswer(RecordingPrompter &prompter, const QString &button, QString *question)
{
    prompter.queueModal([button, question](QDialog *dialog) {
        auto *saveChanges = qobject_cast<SaveChanges *>(dialog);
        if (!saveChanges)
            return 0;
        if (question)
            *question = saveChanges->StaticText1->text();
        if (button == SaveChanges::DoSave)
            saveChanges->SaveButton->click();
        else if (button == SaveChanges::DontSave)
            saveChanges->DontSaveButton->click();
        else if (button == SaveChanges::CancelClose)
            saveChanges->buttonCancel->click();
        return saveChanges->result();
    });
}
