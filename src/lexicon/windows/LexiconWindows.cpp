/*
 * Ties the lexicon windows to the shell's menu commands and holds the replaceable functions
 * through which they reach other windows. The setters and getters share one table that lives as
 * long as the program, and edit() is the guarded way to call an entry of it.
 */
#include "lexicon/windows/LexiconWindows.h"

#include "choosers/windows/Editors.h"
#include "lexicon/windows/MaintenancePalette.h"
#include "lexicon/windows/UpdateDB.h"
#include "platform/windows/WindowFront.h"
#include "windowkit/MenuItems.h"
#include "windowkit/ShellRegistry.h"

#include <utility>

namespace {
struct Registered
{
    LexiconWindows::Opener signEntryOpener;
    LexiconWindows::CellEditors cellEditors;
};

Registered &registered()
{
    // Built on first use, so registration works however early it happens.
    static Registered seams;
    return seams;
}
} // namespace

void LexiconWindows::registerWithShell()
{
    ShellRegistry::setWindowCommand(
        MenuItems::MaintenanceDBMaintenance, [] { WindowFront::show(MaintenancePalette::instance()); });
    ShellRegistry::setWindowCommand(MenuItems::DBsigns, [] { WindowFront::show(UpdateDB::instance()); });
    // The signs window edits its cells in the tier choosers.
    setCellEditors({ &Editors::ChooseGloss, &Editors::ChoosePOS, &Editors::ChooseHNS, &Editors::ChooseMouth });
}

LexiconWindows::Opener LexiconWindows::setSignEntryOpener(Opener opener)
{
    // The previous opener goes back to the caller, who can reinstall it later.
    return std::exchange(registered().signEntryOpener, std::move(opener));
}

const LexiconWindows::Opener &LexiconWindows::signEntryOpener()
{
    return registered().signEntryOpener;
}

LexiconWindows::CellEditors LexiconWindows::setCellEditors(CellEditors editors)
{
    return std::exchange(registered().cellEditors, std::move(editors));
}

const LexiconWindows::CellEditors &LexiconWindows::cellEditors()
{
    return registered().cellEditors;
}

QString LexiconWindows::edit(const CellEditor &editor, const QString &value)
{
    // Calling an empty std::function would throw, hence the test.
    return editor ? editor(value) : value;
}
