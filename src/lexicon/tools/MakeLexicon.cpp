// Builds a local lexicon database file from SQL scripts:
//   orvik_make_lexicon OUTPUT SCRIPT...
// The file is made beside the output under a temporary name and moved into
// place only when every statement ran, so a failed build leaves no half file.

#include "lexicon/SqlText.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {
// Runs the scripts in the order given and stops at the first that cannot be read or has a failing
// statement. On false the database file may be partly filled; main() removes it.
bool runScripts(const QString &databasePath, const QStringList &scripts)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make_lexicon"));
    db.setDatabaseName(databasePath);
    if (!db.open()) {
        std::fprintf(stderr, "cannot create %s: %s\n", qPrintable(databasePath), qPrintable(db.lastError().text()));
        return false;
    }
    bool ok = true;
    for (const QString &script : scripts) {
        QFile file(script);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(script));
            ok = false;
            break;
        }
        QSqlQuery query(db);
        for (const QString &statement :
            SqlText::scriptStatements(QString::fromUtf8(file.readAll()), SqlText::Quoting::sqlite())) {
            if (!query.exec(statement)) {
                std::fprintf(stderr, "%s: %s\n  in: %s\n", qPrintable(script), qPrintable(query.lastError().text()),
                    qPrintable(statement.left(200)));
                ok = false;
                break;
            }
        }
        // The break above leaves only the loop over statements; this one keeps the next script
        // from running.
        if (!ok)
            break;
    }
    db.close();
    return ok;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The program's own name is the first argument, so three is the least: it, the output and one
    // script.
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: orvik_make_lexicon OUTPUT SCRIPT...\n");
        return 2;
    }
    const QString output = arguments.at(1);
    const QString building = output + QStringLiteral(".building");
    // A file left by an interrupted run would be opened with its old tables in it, and the scripts
    // would run on top of them.
    QFile::remove(building);
    const bool ok = runScripts(building, arguments.mid(2));
    // Has to wait until runScripts() has returned: Qt wants no QSqlDatabase or QSqlQuery on a
    // connection that is being removed, and both were locals there.
    QSqlDatabase::removeDatabase(QStringLiteral("make_lexicon"));
    if (!ok) {
        QFile::remove(building);
        return 1;
    }
    // QFile::rename() does not overwrite, so an existing output has to go first; this point is
    // reached only after a complete build.
    QFile::remove(output);
    if (!QFile::rename(building, output)) {
        std::fprintf(stderr, "cannot move the lexicon to %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
