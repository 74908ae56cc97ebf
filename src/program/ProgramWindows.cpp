#include "program/ProgramWindows.h"

#include "document/DocumentWindows.h"
#include "lexicon/windows/LexiconWindows.h"

void ProgramWindows::registerAll()
{
    DocumentWindows::registerWithShell();
    LexiconWindows::registerWithShell();
}
