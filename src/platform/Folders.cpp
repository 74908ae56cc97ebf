/*
 * Answers where the program's folders are. Each getter returns its override when one is set and
 * otherwise works out the default at the time of the call, so a changed override takes effect at
 * once. The overrides are plain shared variables without a lock.
 */
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <utility>

namespace {
// Empty means no override, for this and the three below.
QString s_programFolder;
QString s_preferencesFolder;
QString s_temporaryFolder;
QString s_documentsFolder;

QTemporaryDir &privateTemporaryDir()
{
    // Created at the first call and kept for the rest of the run; the X characters are replaced to
    // make the name unique. While an override is set, temporaryFolder() does not reach this, so no
    // folder is made.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/orvik-editor-XXXXXX"));
    return dir;
}
} // namespace

QString Folders::programFolder()
{
    if (!s_programFolder.isEmpty())
        return s_programFolder;
    // applicationDirPath() needs an application object; without one the current directory stands
    // in.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

QString Folders::preferencesFolder()
{
    if (!s_preferencesFolder.isEmpty())
        return s_preferencesFolder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString Folders::temporaryFolder()
{
    if (!s_temporaryFolder.isEmpty())
        return s_temporaryFolder;
    return privateTemporaryDir().path();
}

QString Folders::documentsFolder()
{
    if (!s_documentsFolder.isEmpty())
        return s_documentsFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name a documents folder that does not exist, hence the check.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString Folders::setProgramFolder(const QString &path)
{
    return std::exchange(s_programFolder, path);
}

QString Folders::setPreferencesFolder(const QString &path)
{
    return std::exchange(s_preferencesFolder, path);
}

QString Folders::setTemporaryFolder(const QString &path)
{
    return std::exchange(s_temporaryFolder, path);
}

QString Folders::setDocumentsFolder(const QString &path)
{
    return std::exchange(s_documentsFolder, path);
}

QString Folders::programFile(const QString &name)
{
    return QDir(programFolder()).filePath(name);
}
