#pragma once

#include "platform/TextLines.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

// Replacing every row of a lexicon table from the lines of a plain-text file,
// as the maintenance imports do: the delete and one insert per line run in
// one transaction, so the first line that is refused or fails leaves the
// table with its old rows.
namespace TableImport {

// What one line becomes: a statement with its bound values, or a refusal
// (the line is not run; the text says why).
struct LineStatement
{
    QString statement;
    QVariantList values;
    QString refusal;
};

// The line's text and its number in the file (from 1).
using StatementForLine = std::function<LineStatement(const QString &line, int number)>;
// The message shown for a failing line, given the line and why it failed
// (the store's message, or the refusal).
using FailureMessage = std::function<QString(const QString &line, const QString &reason)>;
// Asked once every line has its statement and before anything changes,
// with the number of rows the file holds: false leaves the table as it was.
using Confirmation = std::function<bool(int rows)>;

struct Import
{
    // The file beside the program, and what is shown when it cannot be read.
    QString fileName;
    TextLines::Encoding encoding = TextLines::Encoding::Unknown;
    QString missingMessage;
    // Empties the table first.
    QString deleteStatement;
    StatementForLine statementFor;
    FailureMessage failureMessage;
    // Lines that are empty or hold only blanks (spaces, Tabs) are no rows.
    bool skipBlankLines = false;
    // Without one the import goes ahead.
    Confirmation confirm;
};

// Refuses on the lexicon server, which is only read. Reads the file (a
// missing one shows its message and leaves the table; so does one that is
// not valid UTF-8 when that is its encoding, naming the first such line),
// turns every line into its statement (the first refusal shows its
// failureMessage() and leaves the table), asks confirm(), then runs the
// delete and the statements in order on the current gateway, in one
// transaction or not at all. The first failure rolls everything back and
// shows its message: the delete's and the commit's the store's message alone
// (a commit whose answer was lost says that it may have been stored), a
// line's failureMessage(), a BEGIN's notImportedMessage(). Returns the number
// of rows imported, none when the table was left as it was.
std::optional<int> run(const Import &import);

// Field number (from 1) of a Tab-separated line; a missing field is the empty
// text, never a null one (so it is stored as empty text, not NULL).
QString field(const QString &line, int number);

// The message for a file that is not valid UTF-8.
QString notUtf8Message(const QString &fileName, int line);

// The message for an import the store could not begin: nothing was written.
QString notImportedMessage(const QString &reason);

} // namespace TableImport
