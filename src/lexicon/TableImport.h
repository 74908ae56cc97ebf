#pragma once

#include "platform/TextLines.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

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

using StatementForLine = std::function<LineStatement(const QString &line)>;
// The message shown for a failing line, given the line and why it failed
// (the store's message, or the refusal).
using FailureMessage = std::function<QString(const QString &line, const QString &reason)>;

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
};

// Refuses on the lexicon server, which is only read. Reads the file (a missing one shows its message and leaves the
// table), then runs the delete and the statement of each line in order on the current gateway. The first failure rolls
// everything back and shows its message: the delete's and the commit's the store's message alone, a line's
// failureMessage(). True when every line went in.
bool run(const Import &import);

// Field number (from 1) of a Tab-separated line; a missing field is the empty
// text, never a null one (so it is stored as empty text, not NULL).
QString field(const QString &line, int number);

} // namespace TableImport
