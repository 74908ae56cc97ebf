#pragma once

#include <QString>

#include <optional>

// The work behind the maintenance palette's buttons: whole lexicon tables
// replaced from the plain-text files beside the program, and the sign table
// written to a file. Each shows its own messages and runs on the current
// lexicon gateway; none of them writes to the lexicon server, which is only
// read.
namespace Maintenance {

// Replaces the rows of "classifier" by the lines of "classifiers.txt":
// name, Tab, hamnosys.
void ImportClassifiers();

// Replaces the rows of "sign" by the lines of "import1.txt" (UTF-8):
// signID, gloss, hamnosys, pos, mouthing and the three flags, Tab-separated;
// blank lines are skipped. A signID must be a whole number. Asks before it
// changes anything and reports how many signs it imported; true then.
bool ImportSigns();

// The question before the sign import and its report.
QString ReplaceQuestion(int signs, int lines);
QString ImportedMessage(int signs);

// Asks for a file (proposed name "Export1", the dialog starting in folder)
// and writes every row of "sign" to it in the import's format, flags as 1/0,
// each field followed by a Tab, as UTF-8. A sign with a text that holds a
// Tab or a line break could not be read back: it is named and nothing is
// written. Returns the file chosen, empty when the dialog was cancelled.
QString ExportSigns(const QString &folder = QString());

// The note of a sign line whose first field is no whole number.
QString NotAWholeNumber();

} // namespace Maintenance
