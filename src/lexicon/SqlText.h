#pragma once

#include <QList>
#include <QString>

// Reading SQL text the way the stores do: which parts are the statement's own
// words and which are quoted literals, quoted names or comments. The gateway's
// rewrites touch the statement's own words only, so a gloss "TRUE" or a
// mouthing "insert into x" inside a literal reaches the store unchanged.
namespace SqlText {

struct Segment
{
    QString text;
    bool code = true; // false for a quoted literal, a quoted name or a comment
};

// Splits a statement into code and non-code segments. With backslashEscapes,
// a backslash inside a quoted literal escapes the next character (MySQL).
QList<Segment> segments(const QString &statement, bool backslashEscapes = false);

// The first "FROM " outside literals, letter case ignored, becomes "FROM orvik_".
QString serverTablePrefix(const QString &query);

// Every "insert into " outside literals becomes "insert into <database>.".
QString qualifyInserts(const QString &statement, const QString &database);

// Every literal false outside quotes becomes 0, then every literal true 1.
QString booleansToDigits(const QString &statement, bool backslashEscapes = false);

// Splits a script of several statements at the semicolons that end them
// (outside literals, comments and PostgreSQL dollar quotes). Empty statements
// and comment-only pieces are dropped.
QStringList scriptStatements(const QString &script);

} // namespace SqlText
