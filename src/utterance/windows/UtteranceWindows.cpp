/*
 * Gives document windows a way to open utterance windows through a function pointer installed at
 * registration, with the 0-based row as the one key that finds an open window, picks the text and
 * utterance, and serves as the new window's ID.
 */
#include "utterance/windows/UtteranceWindows.h"

#include "document/UtteranceListModel.h"
#include "document/windows/TextWindow.h"
#include "utterance/windows/UtteranceWindow.h"
#include "windowkit/WindowClass.h"

void UtteranceWindows::registerWithShell()
{
    WindowClass<UtteranceWindow>::registerClass();
    TextWindow::setUtteranceWindowOpener(&UtteranceWindows::Open);
}

void UtteranceWindows::Open(TextWindow &father, int row)
{
    // A window that is already open returns before the setup below, so its contents are not loaded
    // again from the document.
    if (UtteranceWindowInterface *open = father.FindUtteranceWindow(row)) {
        QWidget *window = open->asWidget();
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
    auto *window = new UtteranceWindow;
    window->Event_Open();
    window->setWindowTitle(father.Title() + QStringLiteral("Sentence") + QString::number(row + 1));
    window->SetSourceText(father.utterancesModel()->cellText(row, UtteranceListModel::SpokenColumn));
    window->SetUtteranceID(row);
    // With no utterances in the document there is nothing to index, so this step is skipped.
    if (father.document().utteranceCount() > 0)
        window->SetContent(father.document().utterance(row));
    window->SetFatherWindow(&father);
    window->ReadTableFromXML();
    window->show();
    window->raise();
    window->activateWindow();
    window->OpenHelperWindow(false);
}
