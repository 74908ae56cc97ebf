/*
 * Cuts SQL text into code and non-code pieces in one pass from left to right, and builds the
 * rewrites and the script splitter on those pieces. nonCodeAt() is asked at each position outside
 * the pieces already taken; it passes a possible opening to the length function for that kind, and
 * a length of 0 means code. segments() collects the answers, rewriteCode() sends the code pieces
 * through a rewrite and copies the others, and scriptStatements() walks the pieces itself. The
 * store's dialect comes in with each call's Quoting, and nothing found in one text is carried over
 * to the next.
 */
#include "lexicon/SqlText.h"

#include <QRegularExpression>

namespace {
// Letters and digits of any script count, so findWord() takes no hit inside a longer name: neither
// "is_false" nor "false1" holds the word "false".
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

using Quoting = SqlText::Quoting;
using Store = SqlText::Quoting::Store;

// Characters PostgreSQL reads as part of a name: a "$" or an "E" right after
// one of them starts no literal.
bool isPostgreSQLNameCharacter(QChar c)
{
    // Every UTF-16 unit from 0x80 up counts, so both halves of a surrogate pair do as well.
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_' || u == u'$'
        || u >= 0x80;
}

bool isDollarTagStart(QChar c)
{
    // A tag cannot begin with a digit, which keeps the parameter in "$1" from opening a literal.
    return isPostgreSQLNameCharacter(c) && c != QLatin1Char('$') && !(c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

// Length of a literal or quoted name that opens with the quote at i.
qsizetype quotedLength(const QString &text, qsizetype i, QChar quote, bool backslashEscapes)
{
    // The length takes in both quotes. For 'it''s' at 0 the doubled quote at 3 and 4 is stepped
    // over, the quote at 6 closes, and the result is 7.
    const qsizetype n = text.size();
    qsizetype j = i + 1;
    while (j < n) {
        const QChar d = text.at(j);
        if (backslashEscapes && d == QLatin1Char('\\')) {
            // A backslash as the last character moves j past the end; the loop then stops and the
            // length is still n - i, never more than the text holds.
            j += 2;
            continue;
        }
        if (d == quote) {
            if (j + 1 < n && text.at(j + 1) == quote) { // doubled quote stays inside
                j += 2;
                continue;
            }
            return j + 1 - i;
        }
        ++j;
    }
    return n - i;
}

// Length of a comment that runs to the end of its line.
qsizetype lineCommentLength(const QString &text, qsizetype i, bool carriageReturnEnds)
{
    // The line end itself is not counted: it stays in the code that follows and keeps the words on
    // either side of the comment apart.
    const qsizetype n = text.size();
    qsizetype j = i;
    while (j < n && text.at(j) != QLatin1Char('\n') && !(carriageReturnEnds && text.at(j) == QLatin1Char('\r')))
        ++j;
    return j - i;
}

// Length of a block comment; PostgreSQL's nest.
qsizetype blockCommentLength(const QString &text, qsizetype i, bool nested)
{
    const qsizetype n = text.size();
    int depth = 1;
    qsizetype j = i + 2;
    while (j < n) {
        if (text.at(j) == QLatin1Char('*') && j + 1 < n && text.at(j + 1) == QLatin1Char('/')) {
            j += 2;
            if (--depth == 0)
                return j - i;
            continue;
        }
        if (nested && text.at(j) == QLatin1Char('/') && j + 1 < n && text.at(j + 1) == QLatin1Char('*')) {
            ++depth;
            j += 2;
            continue;
        }
        ++j;
    }
    return n - i;
}

// Length of a PostgreSQL dollar-quoted literal ($$…$$, $tag$…$tag$) at i, or
// 0 when the "$" opens none (a parameter $1, or part of a name).
qsizetype dollarQuotedLength(const QString &text, qsizetype i)
{
    const qsizetype n = text.size();
    // In "a$b$" the dollars belong to the name.
    if (i > 0 && isPostgreSQLNameCharacter(text.at(i - 1)))
        return 0;
    qsizetype j = i + 1;
    if (j < n && isDollarTagStart(text.at(j))) {
        while (j < n && isPostgreSQLNameCharacter(text.at(j)) && text.at(j) != QLatin1Char('$'))
            ++j;
    }
    if (j >= n || text.at(j) != QLatin1Char('$'))
        return 0;
    // The tag keeps both its dollars, so that a "$b$" inside a "$a$" literal does not close it.
    // For "$a$x$a$" at 0, j stops at 2, the tag is "$a$", it is found again at 4, and the length
    // is 7.
    const QStringView tag = QStringView(text).mid(i, j + 1 - i);
    const qsizetype close = QStringView(text).indexOf(tag, j + 1);
    return (close < 0 ? n : close + tag.size()) - i;
}

// What nonCodeAt() found at a position. The comment flag means something only when length is above
// 0, since comment(0) sets it too; segments() looks at the length first.
struct NonCode
{
    qsizetype length = 0; // 0: code starts here
    bool comment = false;
};

NonCode literal(qsizetype length)
{
    return { length, false };
}

NonCode comment(qsizetype length)
{
    return { length, true };
}

// The literal, quoted name or comment that starts at position i as the store
// reads it. An unterminated one runs to the end of the text.
NonCode nonCodeAt(const QString &text, qsizetype i, const Quoting &quoting)
{
    const qsizetype n = text.size();
    const char16_t c = text.at(i).unicode();
    const char16_t next = i + 1 < n ? text.at(i + 1).unicode() : 0;
    const Store store = quoting.store;
    switch (c) {
    case u'\'':
        return literal(quotedLength(text, i, QLatin1Char('\''), quoting.backslashEscapes));
    case u'"':
        // Only MySQL reads "…" as a literal with escapes; for the other stores it is a name, where
        // a backslash is an ordinary character.
        return literal(quotedLength(text, i, QLatin1Char('"'), store == Store::MySQL && quoting.backslashEscapes));
    case u'`':
        return literal(store == Store::PostgreSQL ? 0 : quotedLength(text, i, QLatin1Char('`'), false));
    case u'[':
        if (store != Store::SQLite)
            return {};
        // The first "]" closes the name; a doubled one is not read as staying inside.
        if (const qsizetype close = text.indexOf(QLatin1Char(']'), i + 1); close >= 0)
            return literal(close + 1 - i);
        return literal(n - i);
    case u'E':
    case u'e':
        // The "E" must not be the tail of a name. Its literal takes backslash escapes whatever the
        // quoting says, and the 1 added counts the "E" itself: E'a\'b' gives 1 + 6.
        if (store == Store::PostgreSQL && next == u'\'' && (i == 0 || !isPostgreSQLNameCharacter(text.at(i - 1))))
            return literal(1 + quotedLength(text, i + 1, QLatin1Char('\''), true));
        return {};
    case u'$':
        return literal(store == Store::PostgreSQL ? dollarQuotedLength(text, i) : 0);
    case u'#':
        return comment(store == Store::MySQL ? lineCommentLength(text, i, false) : 0);
    case u'-':
        if (next != u'-')
            return {};
        // MySQL reads "--" as a comment only before a blank or a control character.
        if (store == Store::MySQL && i + 2 < n && text.at(i + 2).unicode() > u' ' && text.at(i + 2).unicode() != 0x7f)
            return {};
        return comment(lineCommentLength(text, i, store == Store::PostgreSQL));
    case u'/':
        return comment(next == u'*' ? blockCommentLength(text, i, store == Store::PostgreSQL) : 0);
    default:
        return {};
    }
}

// Applies a rewrite to the code segments only.
template<typename Rewrite>
QString rewriteCode(const QString &statement, const Quoting &quoting, Rewrite rewrite)
{
    QString result;
    result.reserve(statement.size() + 16);
    for (const SqlText::Segment &segment : SqlText::segments(statement, quoting))
        result += segment.code ? rewrite(segment.text) : segment.text;
    return result;
}

// Finds a word (or words) in code text that is not part of a longer name.
qsizetype findWord(const QString &text, const QString &word, qsizetype from)
{
    // The word must not be empty, since its last character is looked at. Neighbours are judged
    // within this piece of code only.
    qsizetype at = from;
    while ((at = text.indexOf(word, at, Qt::CaseInsensitive)) >= 0) {
        const bool startsWord = at == 0 || !isWordCharacter(text.at(at - 1));
        const qsizetype end = at + word.size();
        // A word that ends in a blank brings its own boundary, so "FROM " may be followed directly
        // by a letter.
        const bool endsWord = word.back().isSpace() || end >= text.size() || !isWordCharacter(text.at(end));
        if (startsWord && endsWord)
            return at;
        // A refused hit moves the search on by one character: in "xfrom from a" the hit at 1
        // follows an "x", and the next one, at 6, is taken.
        ++at;
    }
    return -1;
}

QString replaceWords(const QString &text, const QString &word, const QString &replacement)
{
    QString result;
    qsizetype from = 0;
    qsizetype at;
    while ((at = findWord(text, word, from)) >= 0) {
        result += QStringView(text).mid(from, at - from);
        result += replacement;
        // The search goes on behind the hit in the old text, so a replacement that holds the word
        // itself, as in qualifyInserts(), is not replaced again.
        from = at + word.size();
    }
    result += QStringView(text).mid(from);
    return result;
}
} // namespace

QList<SqlText::Segment> SqlText::segments(const QString &statement, const Quoting &quoting)
{
    // The texts of the segments joined in order give the statement back unchanged. codeStart marks
    // where code not yet handed out begins, so neighbouring literals have no empty segment between
    // them: for SQLite "a='x'--y" gives "a=", "'x'" and "--y".
    QList<Segment> result;
    qsizetype codeStart = 0;
    qsizetype i = 0;
    const qsizetype n = statement.size();
    while (i < n) {
        const NonCode nonCode = nonCodeAt(statement, i, quoting);
        if (nonCode.length == 0) {
            ++i;
            continue;
        }
        if (i > codeStart)
            result.append({ statement.mid(codeStart, i - codeStart), true, false });
        result.append({ statement.mid(i, nonCode.length), false, nonCode.comment });
        i += nonCode.length;
        codeStart = i;
    }
    if (n > codeStart)
        result.append({ statement.mid(codeStart), true, false });
    return result;
}

QString SqlText::serverTablePrefix(const QString &query, const Quoting &quoting)
{
    static const QString from = QStringLiteral("FROM ");
    // Shared by the calls for all code pieces, so that only the first hit in the whole query is
    // changed, not the first in each piece.
    bool done = false;
    return rewriteCode(query, quoting, [&](const QString &code) {
        if (done)
            return code;
        const qsizetype at = findWord(code, from, 0);
        if (at < 0)
            return code;
        done = true;
        return code.left(at) + QStringLiteral("FROM orvik_") + code.mid(at + from.size());
    });
}

QString SqlText::qualifyInserts(const QString &statement, const QString &database, const Quoting &quoting)
{
    // A plain name goes in as it is; anything else is quoted as a name, so a
    // database name can never change what the statement does.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_$]+$"));
    // "lex-1" goes in as `lex-1`, and a backtick inside a name is doubled so that it does not end
    // the quoting.
    QString qualifier = database;
    if (!plainName.match(database).hasMatch())
        qualifier
            = QLatin1Char('`') + QString(database).replace(QLatin1Char('`'), QStringLiteral("``")) + QLatin1Char('`');
    const QString replacement = QStringLiteral("insert into ") + qualifier + QLatin1Char('.');
    return rewriteCode(statement, quoting,
        [&](const QString &code) { return replaceWords(code, QStringLiteral("insert into "), replacement); });
}

QString SqlText::booleansToDigits(const QString &statement, const Quoting &quoting)
{
    // "is_false = FALSE" becomes "is_false = 0": letter case does not matter, but the word must
    // stand alone.
    return rewriteCode(statement, quoting, [](const QString &code) {
        return replaceWords(replaceWords(code, QStringLiteral("false"), QStringLiteral("0")), QStringLiteral("true"),
            QStringLiteral("1"));
    });
}

QStringList SqlText::scriptStatements(const QString &script, const Quoting &quoting)
{
    QStringList statements;
    QString current;
    bool hasCode = false;
    // Ends the statement gathered so far. Without hasCode a stray semicolon or a lone comment
    // would yield an empty statement.
    auto finish = [&] {
        if (hasCode)
            statements.append(current.trimmed());
        current.clear();
        hasCode = false;
    };
    for (const Segment &segment : segments(script, quoting)) {
        if (segment.comment) {
            current += QLatin1Char(' ');
        } else if (!segment.code) {
            current += segment.text;
            hasCode = true;
        } else {
            for (const QChar c : segment.text) {
                if (c == QLatin1Char(';')) {
                    finish();
                    continue;
                }
                current += c;
                hasCode = hasCode || !c.isSpace();
            }
        }
    }
    // The last statement needs no semicolon after it.
    finish();
    return statements;
}
