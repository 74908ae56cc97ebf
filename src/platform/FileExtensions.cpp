/*
 * Works out which extension a saved file should get and adds it to a name that has none. forSave()
 * reads the extensions from the first entry of a dialog filter and picks one, and completed()
 * appends it to the chosen path.
 */
#include "platform/FileExtensions.h"

#include <QFileInfo>
#include <QStringList>

QString FileExtensions::forSave(const QString &proposedPath, const QString &filter)
{
    // "Name (*.a *.b);;Other (*)": the patterns between the first entry's parentheses.
    const QString entry = filter.section(QStringLiteral(";;"), 0, 0);
    // The last parentheses count, so "Text (old) (*.txt)" still gives "*.txt".
    const qsizetype open = entry.lastIndexOf(u'(');
    const qsizetype close = entry.lastIndexOf(u')');
    if (open < 0 || close < open)
        return QString();
    QStringList extensions;
    for (const QString &pattern : entry.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts)) {
        // Only plain "*.ext" patterns name an extension.
        if (pattern.startsWith(QLatin1String("*.")) && pattern.size() > 2 && !pattern.mid(1).contains(u'*'))
            extensions.append(pattern.mid(1));
    }
    if (extensions.isEmpty())
        return QString();
    const QString proposedName = QFileInfo(proposedPath).fileName();
    for (const QString &extension : extensions) {
        // The name must be longer than the extension: ".xml" alone does not count as a name with
        // that extension. The match is returned in the letter case of the proposed name.
        if (proposedName.size() > extension.size() && proposedName.endsWith(extension, Qt::CaseInsensitive))
            return proposedName.right(extension.size());
    }
    return extensions.first();
}

QString FileExtensions::completed(const QString &path, const QString &extension)
{
    const QFileInfo info(path);
    // A path that ends in a slash has no file name and stays as it is, and so does "draft.2",
    // whose point counts as an extension.
    if (extension.isEmpty() || info.fileName().isEmpty() || info.fileName().contains(u'.'))
        return path;
    return path + extension;
}
