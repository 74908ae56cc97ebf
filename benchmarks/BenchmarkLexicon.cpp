/*
 * Writes a lexicon into an SQLite file, connects a LexiconGateway to such a file, and copies query
 * results into lists of texts. make() uses a named connection of its own and removes it before
 * returning, so open() starts from a finished file.
 */
#include "BenchmarkLexicon.h"

#include "lexicon/ConnectionSettings.h"
#include "lexicon/LexiconGateway.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>

namespace BenchmarkLexicon {

bool make(const QString &path, int signs, const std::function<QVariantList(int signID)> &row)
{
    const QString connection = QStringLiteral("make-benchmark-lexicon");
    bool ok = false;
    {
        // The block ends the lives of query and database before removeDatabase(), which Qt
        // requires to be called with neither still in use.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        ok = database.open();
        QSqlQuery query(database);
        ok = ok
            && query.exec(
                QStringLiteral("CREATE TABLE sign (signID INTEGER PRIMARY KEY NOT NULL, gloss TEXT, pos TEXT, "
                               "hamnosys TEXT, mouthing TEXT, allowSRC BOOLEAN, allowGOL BOOLEAN, "
                               "allowLOC BOOLEAN)"));
        // One transaction around all the inserts, as SQLite would otherwise commit each row
        // separately, which is far slower.
        ok = ok && database.transaction();
        ok = ok && query.prepare(QStringLiteral("INSERT INTO sign VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int id = 1; ok && id <= signs; ++id) {
            // Values bind by position, so row() must give them in column order.
            for (const QVariant &value : row(id))
                query.addBindValue(value);
            ok = query.exec();
        }
        ok = ok && database.commit();
        query.finish();
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

bool open(LexiconGateway &gateway, const QString &path)
{
    ConnectionSettings settings;
    settings.type = QStringLiteral("REALSqlDatabase");
    settings.name = path;
    if (!gateway.attempt(settings)) {
        std::printf("no connection: %s\n", qPrintable(gateway.connectionErrorMessage()));
        return false;
    }
    LexiconGateway::setCurrent(&gateway);
    return true;
}

QList<QStringList> readRows(QSqlQuery &query)
{
    QList<QStringList> rows;
    // A failed query has no fields and gives no rows; a NULL becomes an empty text.
    const int fields = query.record().count();
    while (query.next()) {
        QStringList row;
        row.reserve(fields);
        for (int i = 0; i < fields; ++i)
            row.append(query.value(i).toString());
        rows.append(std::move(row));
    }
    return rows;
}

} // namespace BenchmarkLexicon
