#include "program/ProgramWindows.h"

#include "app/EditorApplication.h"
#include "choosers/ChooserWindows.h"
#include "document/DocumentWindows.h"
#include "signentry/IntonationMarks.h"

void ProgramWindows::registerAll()
{
    ChooserWindows::registerWithShell();
    DocumentWindows::registerWithShell();
    // The New Sign dialog lists the intonation marks the application read at start-up.
    IntonationMarks::setSource([] { return App().IntonationMarks; });
}
