#pragma once

#include <QString>
#include <QStringList>

// The kinds of lexicon store. Their names are what "DatabaseConnection.txt"
// holds, what the connection dialog offers and what DatabaseType() reports;
// they are compared without regard to letter case.
enum class StoreType { Local, MySQL, PostgreSQL, Quenda, Unknown };

namespace StoreTypes {
// "REALSqlDatabase", "mySQLDatabase", "PostgreSQLDatabase", "Quenda"; empty for Unknown.
QString name(StoreType type);
// The kind a name stands for, letter case ignored; Unknown for any other text.
StoreType fromName(const QString &name);
// The names in the order the connection dialog offers them.
QStringList names();
} // namespace StoreTypes
