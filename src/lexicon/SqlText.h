#pragma once

#include <QList>
#include <QString>

// Reading SQL text the way the stores do: which parts are the statement's own
// words and which are quoted literals, quoted names or comments. The gateway's
// rewrites touch the statement's own words only, so a gloss "TRUE" or a
// mouthing "insert into x" inside a literal reaches the store unchanged.
namespace SqlText {

// How one store reads quotes and comments.
//   SQLite: '…' literals, "…", `…` and […] names, -- and /* */ comments.
//   PostgreSQL: '…' and E'…' literals (a backslash escapes inside E'…'),
//     $$…$$ and $tag$…$tag$ literals, "…" names, -- and nested /* */ comments.
//   MySQL: '…' and "…" literals, `…` names, # and /* */ comments, and -- only
//     when a blank or control character follows it.
struct Quoting
{
    enum class Store { SQLite, PostgreSQL, MySQL };
    Store store = Store::SQLite;
    // A backslash escapes the next character inside '…' (and MySQL's "…"):
    // MySQL without NO_BACKSLASH_ESCAPES, PostgreSQL with
    // standard_conforming_strings off.
    bool backslashEscapes = false;

    static Quoting sqlite() { return {}; }
    static Quoting postgreSQL(bool backslashEscapes = false) { return { Store::PostgreSQL, backslashEscapes }; }
    static Quoting mySQL(bool backslashEscapes) { return { Store::MySQL, backslashEscapes }; }
};

struct Segment
{
    QString text;
    bool code = true; // false for a quoted literal, a quoted name or a comment
    bool comment = false;
};

// Splits a statement into code and non-code segments as the store reads it.
QList<Segment> segments(const QString &statement, const Quoting &quoting);

// The first "FROM " outside literals, letter case ignored, becomes "FROM orvik_".
// The lexicon server is a PostgreSQL server.
QString serverTablePrefix(const QString &query, const Quoting &quoting = Quoting::postgreSQL());

// Every "insert into " outside literals becomes "insert into <database>.".
// Without a quoting, MySQL's default: backslash escapes in literals.
QString qualifyInserts(
    const QString &statement, const QString &database, const Quoting &quoting = Quoting::mySQL(true));

// Every literal false outside quotes becomes 0, then every literal true 1.
QString booleansToDigits(const QString &statement, const Quoting &quoting = Quoting::sqlite());

// Splits a script of several statements at the semicolons that end them
// (outside literals and comments). Empty statements and comment-only pieces
// are dropped.
QStringList scriptStatements(const QString &script, const Quoting &quoting = Quoting::postgreSQL());

} // namespace SqlText
