/*
 * Translates between the kinds of store and their names through one table that all three functions
 * walk, so that an entry added there is known to each of them.
 */
#include "lexicon/StoreType.h"

namespace {
struct Entry
{
    StoreType type;
    const char *name;
};
// The order is the one names() returns. Unknown has no entry, so name() runs past the table and
// gives a null string.
constexpr Entry Entries[] = {
    { StoreType::Local, "REALSqlDatabase" },
    { StoreType::MySQL, "mySQLDatabase" },
    { StoreType::PostgreSQL, "PostgreSQLDatabase" },
    { StoreType::Quenda, "Quenda" },
};
} // namespace

QString StoreTypes::name(StoreType type)
{
    for (const Entry &entry : Entries) {
        if (entry.type == type)
            return QString::fromLatin1(entry.name);
    }
    return QString();
}

StoreType StoreTypes::fromName(const QString &name)
{
    for (const Entry &entry : Entries) {
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.type;
    }
    return StoreType::Unknown;
}

QStringList StoreTypes::names()
{
    QStringList result;
    for (const Entry &entry : Entries)
        result.append(QString::fromLatin1(entry.name));
    return result;
}
