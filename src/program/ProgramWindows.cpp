#include "program/ProgramWindows.h"

#include "choosers/ChooserWindows.h"
#include "document/DocumentWindows.h"
#include "lexicon/windows/LexiconWindows.h"

void ProgramWindows::registerAll()
{
    ChooserWindows::registerWithShell();
    DocumentWindows::registerWithShell();
    LexiconWindows::registerWithShell();
}
