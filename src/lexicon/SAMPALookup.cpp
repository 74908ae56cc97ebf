#include "lexicon/SAMPALookup.h"

#include "lexicon/LexiconGateway.h"
#include "platform/Folders.h"
#include "platform/NilObjectException.h"
#include "platform/Prompter.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {
LexiconGateway &gateway()
{
    LexiconGateway *current = LexiconGateway::current();
    if (!current)
        throw NilObjectException(QStringLiteral("No lexicon gateway"));
    return *current;
}

// The lines of a text, each without its line end; a line end at the very end
// does not start one more line.
QStringList linesOf(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

QString SAMPA::sampa(const QString &written)
{
    std::unique_ptr<RowSet> rows
        = gateway().SQLSelect(QStringLiteral("select spoken from sampa where written=?"), true, { written });
    if (!rows)
        return QString();
    const QString spoken = rows->atEnd() ? QString() : rows->field(QStringLiteral("spoken"));
    rows->close();
    return spoken;
}

void SAMPA::ImportSampa()
{
    LexiconGateway &db = gateway();
    QFile file(Folders::programFile(QStringLiteral("sampa.txt")));
    if (!file.open(QIODevice::ReadOnly)) {
        Prompter::instance().message(QStringLiteral("SAMPA File missing"));
        return;
    }
    const QStringList lines = linesOf(QString::fromLatin1(file.readAll()));
    file.close();

    // The delete and every insert form one transaction, so a bad line leaves
    // the table as it was.
    const bool inTransaction = db.beginTransaction();
    db.SQLExecute(QStringLiteral("delete from sampa"));
    if (db.DatabaseError()) {
        if (inTransaction)
            db.rollbackTransaction();
        Prompter::instance().message(db.DatabaseErrorMessage());
        return;
    }
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // A missing field is the empty text, never NULL.
        const QString written = fields.value(0, QStringLiteral(""));
        const QString spoken = fields.value(1, QStringLiteral(""));
        db.SQLExecute(QStringLiteral("insert into sampa(written,spoken) values (?,?)"), { written, spoken });
        if (db.DatabaseError()) {
            const QString message = db.DatabaseErrorMessage() + written + spoken;
            if (inTransaction)
                db.rollbackTransaction();
            Prompter::instance().message(message);
            return;
        }
    }
    if (inTransaction && !db.commitTransaction()) {
        const QString message = db.DatabaseErrorMessage();
        db.rollbackTransaction();
        Prompter::instance().message(message);
    }
}
