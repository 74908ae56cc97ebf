#pragma once

#include <QString>

#include <functional>

// The lexicon windows' part of the program: the two menu commands they
// answer, and what they need of the subsystems built beside or above them,
// which those register when the program starts.
namespace LexiconWindows {

// "Database Maintenance" shows the maintenance palette, "Signs Database" the
// signs database window; the cell editors are the tier choosers' (Editors).
void registerWithShell();

// Opens one more "New Sign" window, which enters a sign into the lexicon.
using Opener = std::function<void()>;
// Returns what it replaces.
Opener setSignEntryOpener(Opener opener);
const Opener &signEntryOpener();

// The chooser windows through which the signs database window edits a cell:
// each takes the cell's value and returns the new one (registerWithShell()
// installs the Editors functions; tests install scripted ones). An editor
// that is not registered returns the value unchanged, as after Cancel.
using CellEditor = std::function<QString(const QString &value)>;
struct CellEditors
{
    CellEditor ChooseGloss;
    CellEditor ChoosePOS;
    CellEditor ChooseHNS;
    CellEditor ChooseMouth;
};
// Returns what it replaces.
CellEditors setCellEditors(CellEditors editors);
const CellEditors &cellEditors();
// Runs an editor of the table, or hands the value back when it is not registered.
QString edit(const CellEditor &editor, const QString &value);

} // namespace LexiconWindows
