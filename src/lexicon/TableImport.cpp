/*
 * Replaces a table's rows from a text file in two stages: reading and checking, which leave the
 * table alone, and then writing in one transaction. run() takes the lines from readLines(), lets
 * the caller's statementFor turn each into a statement, and holds them all in memory until the
 * last line has passed. Only then does it ask for confirmation, empty the table and run the
 * statements in file order. An import that stops early returns no number.
 */
#include "lexicon/TableImport.h"

#include "lexicon/LexiconGateway.h"
#include "lexicon/LostAnswers.h"
#include "platform/Folders.h"
#include "platform/OutsideText.h"
#include "platform/Prompter.h"

namespace {
// For failures inside the transaction: it is rolled back before the message is shown, so it does
// not stay open meanwhile.
void fail(LexiconGateway &db, const QString &message)
{
    db.rollbackTransaction();
    Prompter::instance().message(message);
}

// An empty line has no character to object to and counts as blank.
bool isBlank(const QString &line)
{
    for (const QChar c : line) {
        if (c != u' ' && c != u'\t')
            return false;
    }
    return true;
}

// The file's lines, or none after the message of why it cannot be read.
std::optional<QStringList> readLines(const TableImport::Import &import)
{
    const QString path = Folders::programFile(import.fileName);
    if (import.encoding != TextLines::Encoding::Utf8) {
        QStringList lines;
        if (!TextLines::read(path, lines, import.encoding)) {
            Prompter::instance().message(import.missingMessage);
            return std::nullopt;
        }
        return lines;
    }
    TextLines::Utf8Lines read = TextLines::readUtf8(path);
    if (!read.readable) {
        Prompter::instance().message(import.missingMessage);
        return std::nullopt;
    }
    // Above 0 it is the number of the first line that is not UTF-8, which the message names.
    if (read.invalidLine > 0) {
        Prompter::instance().message(TableImport::notUtf8Message(import.fileName, read.invalidLine));
        return std::nullopt;
    }
    // A member of a local is not moved by a plain return; without std::move the list would be
    // copied.
    return std::move(read.lines);
}
} // namespace

std::optional<int> TableImport::run(const Import &import)
{
    LexiconGateway &db = LexiconGateway::required();
    if (db.refuseIfReadOnly())
        return std::nullopt;
    const std::optional<QStringList> lines = readLines(import);
    if (!lines)
        return std::nullopt;
    // Every line is checked before the question, so that a refused file is
    // refused before anything is asked or changed.
    struct Row
    {
        QString line;
        LineStatement statement;
    };
    // The line is kept beside its statement for the message, should the store refuse it later.
    QList<Row> rows;
    rows.reserve(lines->size());
    for (int i = 0; i < lines->size(); ++i) {
        const QString &line = lines->at(i);
        if (import.skipBlankLines && isBlank(line))
            continue;
        // The number counts skipped blank lines too, so it matches the line's place in the file.
        LineStatement statement = import.statementFor(line, i + 1);
        if (!statement.refusal.isEmpty()) {
            Prompter::instance().message(import.failureMessage(OutsideText::bounded(line), statement.refusal));
            return std::nullopt;
        }
        rows.append({ line, std::move(statement) });
    }
    if (import.confirm && !import.confirm(int(rows.size())))
        return std::nullopt;

    // Nothing is written outside the transaction: a store that cannot begin
    // one is left as it was.
    if (!db.beginTransaction()) {
        Prompter::instance().message(notImportedMessage(db.DatabaseErrorMessage()));
        return std::nullopt;
    }
    db.SQLExecute(import.deleteStatement);
    if (db.DatabaseError()) {
        fail(db, db.DatabaseErrorMessage());
        return std::nullopt;
    }
    for (const Row &row : std::as_const(rows)) {
        db.SQLExecute(row.statement.statement, row.statement.values);
        if (db.DatabaseError()) {
            fail(db, import.failureMessage(OutsideText::bounded(row.line), db.DatabaseErrorMessage()));
            return std::nullopt;
        }
    }
    // A failed commit is not always a plain refusal: when the outcome is unknown the message has
    // to say so instead of claiming that the old rows are still there.
    if (!db.commitTransaction()) {
        Prompter::instance().message(
            db.outcomeUnknown() ? LostAnswers::unknown(db.DatabaseErrorMessage()) : db.DatabaseErrorMessage());
        return std::nullopt;
    }
    // A file without rows still empties the table and returns 0, which differs from no value.
    return int(rows.size());
}

QString TableImport::notImportedMessage(const QString &reason)
{
    return reason + QStringLiteral(". Nothing was imported.");
}

QString TableImport::field(const QString &line, int number)
{
    // section() counts from 0, fields from 1: in "a", Tab, "b" field 2 is section 1, "b", and
    // field 3 is missing and comes back as empty text.
    const QString value = line.section(QLatin1Char('\t'), number - 1, number - 1);
    return value.isNull() ? QStringLiteral("") : value;
}

QString TableImport::notUtf8Message(const QString &fileName, int line)
{
    return QStringLiteral("%1 is not UTF-8 text (line %2 is not). Nothing was imported.").arg(fileName).arg(line);
}
