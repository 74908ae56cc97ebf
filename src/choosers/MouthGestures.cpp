/*
 * Finds the files of mouth gestures in a folder by listing it and comparing names without regard
 * to case. A code is a picture's file name without its suffix, and file turns a code and a suffix
 * back into a path.
 */
#include "choosers/MouthGestures.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>

namespace {
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}
} // namespace

QStringList MouthGestures::groupItems()
{
    return { QStringLiteral("D - Teeth"), QStringLiteral("J - Jaw"), QStringLiteral("L - Lips"),
        QStringLiteral("C - Cheeks"), QStringLiteral("T - Tongue") };
}

QString MouthGestures::folderPath()
{
    return Folders::programFile(QStringLiteral("Mouth"));
}

QStringList MouthGestures::codes(const QString &folder, const QString &letter)
{
    QStringList found;
    // Every name starts with the empty text, so without this check all pictures would be listed.
    if (letter.isEmpty())
        return found;
    for (const QString &name : entries(folder)) {
        // Just the first character counts, so a whole popup item such as "J - Jaw" works as the
        // letter.
        if (name.startsWith(letter.left(1), Qt::CaseInsensitive) && name.endsWith(PictureSuffix, Qt::CaseInsensitive))
            found.append(name.chopped(PictureSuffix.size()));
    }
    return found;
}

QString MouthGestures::file(const QString &folder, const QString &code, const QString &suffix)
{
    const QString wanted = code + suffix;
    const QDir dir(folder);
    // The exact name first: the common case needs no listing.
    if (!wanted.contains(QLatin1Char('/')) && QFileInfo(dir.filePath(wanted)).isFile())
        return dir.filePath(wanted);
    for (const QString &name : entries(folder)) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    return QString();
}
