#pragma once

#include "support/Seams.h"

#include <QString>
#include <QTemporaryDir>

// A private folder for one test, with the program's data files copied in when
// asked; Folders points the program and preferences folders at it for the
// test's lifetime and then back at what they were.
class TestFolder
{
public:
    enum class Contents { Empty, ProgramData };
    explicit TestFolder(Contents contents = Contents::Empty);

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // Writes bytes to a file in the folder and returns its path.
    QString write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;

private:
    QTemporaryDir m_dir;
    ProgramFolderScope m_programFolder { m_dir.path() };
    PreferencesFolderScope m_preferencesFolder { m_dir.path() };
};
