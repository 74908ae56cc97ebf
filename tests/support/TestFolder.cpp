/*
 * Gives a test a folder of its own, on request filled with the program's data files, and reads and
 * writes files in it by relative name.
 */
#include "support/TestFolder.h"

#include "platform/Folders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

TestFolder::TestFolder(Contents contents)
{
    if (contents == Contents::ProgramData) {
        // The built program folder holds the data files and the generated lexicon.
        const QDir source(QStringLiteral(ORVIK_PROGRAM_DIR));
        QDirIterator it(source.path(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QFileInfo info(file);
            // Leaves out whatever has execute permission, such as the built programs.
            if (info.isExecutable())
                continue;
            const QString target = m_dir.filePath(source.relativeFilePath(file));
            // QFile::copy() creates no folders, so the subfolder has to exist first.
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(file, target);
        }
    }
}

QString TestFolder::write(const QString &name, const QByteArray &bytes) const
{
    const QString path = m_dir.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    // The path is returned even if the file could not be opened.
    return path;
}

QByteArray TestFolder::read(const QString &name) const
{
    QFile file(m_dir.filePath(name));
    // A file that does not open reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
