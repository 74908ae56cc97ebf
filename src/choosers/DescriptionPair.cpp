/*
 * Packs two texts into one string around a semicolon and takes them apart again. join escapes
 * nothing, so part1 returns the name only if it holds no semicolon.
 */
#include "choosers/DescriptionPair.h"

namespace {
const QLatin1String namedProductive("$PROD:");
} // namespace

QString DescriptionPair::part1(const QString &pair)
{
    const qsizetype semicolon = pair.indexOf(QLatin1Char(';'));
    return semicolon < 0 ? pair : pair.left(semicolon);
}

QString DescriptionPair::part2(const QString &pair)
{
    const qsizetype semicolon = pair.indexOf(QLatin1Char(';'));
    return semicolon < 0 ? QString() : pair.mid(semicolon + 1);
}

QString DescriptionPair::join(const QString &name, const QString &description)
{
    return name + QLatin1Char(';') + description;
}

QString DescriptionPair::productiveName(const QString &gloss)
{
    if (!gloss.startsWith(namedProductive, Qt::CaseInsensitive))
        return QString();
    // Cutting by the prefix's length keeps the name's own letter case: "$prod:Tree" gives "Tree".
    return gloss.mid(namedProductive.size());
}
