#pragma once

#include <QList>
#include <QString>

#include <functional>

// The lexicon windows' part of the program: the two menu commands they
// answer, and what they need of the subsystems built beside or above them,
// which those register when the program starts.
namespace LexiconWindows {

// "Database Maintenance" shows the maintenance palette, "Signs Database" the
// signs database window; the cell editors are the tier choosers' (Editors).
void registerWithShell();

// One sign of the lexicon, as a row of the signs database window gives it.
struct LexiconSign
{
    QString gloss;
    QString tokens; // the HamNoSys notation as a token string
    QString mouthing;
};

// The avatar send of lexicon signs: makes their SiGML and sends it to the
// avatar (or, with Option held, opens it in a preview window). None
// registered: the signs window's avatar button does nothing.
using SignSender = std::function<void(const QList<LexiconSign> &signs)>;
// Each setter returns what it replaces.
SignSender setSignSender(SignSender sender);
const SignSender &signSender();

// Opens one more "New Sign" window, which enters a sign into the lexicon.
using Opener = std::function<void()>;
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
CellEditors setCellEditors(CellEditors editors);
const CellEditors &cellEditors();
// Runs an editor of the table, or hands the value back when it is not registered.
QString edit(const CellEditor &editor, const QString &value);

} // namespace LexiconWindows
