#pragma once

#include <QString>

// The folders the program reads and writes. Tests point them at fixtures.
namespace Folders {
// Where the data files live: beside the program.
QString programFolder();
// Where the preferences file lives.
QString preferencesFolder();
// A private folder for temporary files, unique to this run and removed at exit.
QString temporaryFolder();

// Overrides for tests; an empty path restores the default.
void setProgramFolder(const QString &path);
void setPreferencesFolder(const QString &path);
void setTemporaryFolder(const QString &path);

// A path inside the program folder.
QString programFile(const QString &name);
} // namespace Folders
