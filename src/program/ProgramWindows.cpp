#include "program/ProgramWindows.h"

#include "document/DocumentWindows.h"

void ProgramWindows::registerAll()
{
    DocumentWindows::registerWithShell();
}
