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
// The user's documents folder (the home folder where there is none), where
// file dialogs start when nothing better is known.
QString documentsFolder();

// Overrides for tests; an empty path restores the default. Each returns the
// override it replaces, so that a test can put it back.
QString setProgramFolder(const QString &path);
QString setPreferencesFolder(const QString &path);
QString setTemporaryFolder(const QString &path);
QString setDocumentsFolder(const QString &path);

// A path inside the program folder.
QString programFile(const QString &name);
} // namespace Folders
