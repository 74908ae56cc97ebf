#include "program/ProgramWindows.h"

#include "app/EditorApplication.h"
#include "choosers/windows/AvatarPreview.h"
#include "choosers/windows/ChooserWindows.h"
#include "document/windows/DocumentWindows.h"
#include "lexicon/windows/LexiconWindows.h"
#include "platform/Prompter.h"
#include "platform/windows/Keys.h"
#include "sigml/KelvoManagement.h"
#include "sigml/windows/sigmlWindow.h"
#include "signentry/IntonationMarks.h"
#include "signentry/windows/InsertSignW.h"
#include "signentry/windows/NewSign.h"
#include "utterance/windows/UtteranceWindow.h"
#include "utterance/windows/UtteranceWindows.h"

namespace {
// The classifier chooser reaches the avatar link through a seam of its own:
// it sends there, and with Option held shows the text in a preview window.
void registerAvatarLink()
{
    AvatarPreview::setSender(
        [](const QString &sigml) -> QObject * { return KelvoManagement::Send(sigml, Keys::optionKey()); });
    AvatarPreview::setViewer([](const QString &sigml) { sigmlWindow::open(sigml); });
}
} // namespace

void ProgramWindows::registerAll()
{
    ChooserWindows::registerWithShell();
    DocumentWindows::registerWithShell();
    UtteranceWindows::registerWithShell();
    LexiconWindows::registerWithShell();
    registerAvatarLink();
    // "New Sign" of the signs database window enters a sign into the lexicon.
    LexiconWindows::setSignEntryOpener([] { InsertSignW::open(); });
    // The add button of an utterance window: a New Sign dialog modal to the
    // window, appending to its utterance.
    UtteranceWindow::setNewSignOpener([](UtteranceWindow &window) {
        NewSign dialog(&window, &window);
        Prompter::instance().runModal(&dialog);
    });
    // The New Sign dialog lists the intonation marks the application read at start-up.
    IntonationMarks::setSource([] { return App().IntonationMarks; });
}
