#include "lexicon/TableImport.h"

#include "lexicon/LexiconGateway.h"
#include "platform/Folders.h"
#include "platform/OutsideText.h"
#include "platform/Prompter.h"

namespace {
void fail(LexiconGateway &db, bool inTransaction, const QString &message)
{
    if (inTransaction)
        db.rollbackTransaction();
    Prompter::instance().message(message);
}
} // namespace

bool TableImport::run(const Import &import)
{
    LexiconGateway &db = LexiconGateway::required();
    if (db.refuseIfReadOnly())
        return false;
    QStringList lines;
    if (!TextLines::read(Folders::programFile(import.fileName), lines, import.encoding)) {
        Prompter::instance().message(import.missingMessage);
        return false;
    }
    const bool inTransaction = db.beginTransaction();
    db.SQLExecute(import.deleteStatement);
    if (db.DatabaseError()) {
        fail(db, inTransaction, db.DatabaseErrorMessage());
        return false;
    }
    for (const QString &line : lines) {
        const LineStatement statement = import.statementFor(line);
        if (!statement.refusal.isEmpty()) {
            fail(db, inTransaction, import.failureMessage(OutsideText::bounded(line), statement.refusal));
            return false;
        }
        db.SQLExecute(statement.statement, statement.values);
        if (db.DatabaseError()) {
            fail(db, inTransaction, import.failureMessage(OutsideText::bounded(line), db.DatabaseErrorMessage()));
            return false;
        }
    }
    if (inTransaction && !db.commitTransaction()) {
        fail(db, inTransaction, db.DatabaseErrorMessage());
        return false;
    }
    return true;
}

QString TableImport::field(const QString &line, int number)
{
    const QString value = line.section(QLatin1Char('\t'), number - 1, number - 1);
    return value.isNull() ? QStringLiteral("") : value;
}
