#include "program/ProgramWindows.h"

#include "choosers/ChooserWindows.h"
#include "document/DocumentWindows.h"

void ProgramWindows::registerAll()
{
    ChooserWindows::registerWithShell();
    DocumentWindows::registerWithShell();
}
