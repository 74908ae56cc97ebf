#include "program/ProgramWindows.h"

#include "app/EditorApplication.h"
#include "choosers/AvatarPreview.h"
#include "choosers/ChooserWindows.h"
#include "document/DocumentWindows.h"
#include "lexicon/windows/LexiconWindows.h"
#include "platform/Keys.h"
#include "platform/Prompter.h"
#include "sigml/KelvoManagement.h"
#include "sigml/windows/sigmlWindow.h"
#include "signentry/InsertSignW.h"
#include "signentry/IntonationMarks.h"
#include "signentry/NewSign.h"
#include "utterance/UtteranceWindow.h"
#include "utterance/UtteranceWindows.h"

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
