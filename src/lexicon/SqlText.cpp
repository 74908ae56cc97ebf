#include "lexicon/SqlText.h"

#include <QRegularExpression>

namespace {
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Length of the quoted part or comment that starts at position i, or 0 when
// none starts there. An unterminated one runs to the end of the text.
qsizetype nonCodeLength(const QString &text, qsizetype i, bool backslashEscapes)
{
    const qsizetype n = text.size();
    const QChar c = text.at(i);
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
        qsizetype j = i + 1;
        while (j < n) {
            const QChar d = text.at(j);
            if (backslashEscapes && c == QLatin1Char('\'') && d == QLatin1Char('\\')) {
                j += 2;
                continue;
            }
            if (d == c) {
                if (j + 1 < n && text.at(j + 1) == c) { // doubled quote stays inside
                    j += 2;
                    continue;
                }
                return j + 1 - i;
            }
            ++j;
        }
        return n - i;
    }
    if (c == QLatin1Char('-') && i + 1 < n && text.at(i + 1) == QLatin1Char('-')) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), i);
        return (end < 0 ? n : end) - i;
    }
    if (c == QLatin1Char('/') && i + 1 < n && text.at(i + 1) == QLatin1Char('*')) {
        const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
        return (end < 0 ? n : end + 2) - i;
    }
    return 0;
}

// Applies a rewrite to the code segments only.
template<typename Rewrite>
QString rewriteCode(const QString &statement, bool backslashEscapes, Rewrite rewrite)
{
    QString result;
    result.reserve(statement.size() + 16);
    for (const SqlText::Segment &segment : SqlText::segments(statement, backslashEscapes))
        result += segment.code ? rewrite(segment.text) : segment.text;
    return result;
}

// Finds a word (or words) in code text that is not part of a longer name.
qsizetype findWord(const QString &text, const QString &word, qsizetype from)
{
    qsizetype at = from;
    while ((at = text.indexOf(word, at, Qt::CaseInsensitive)) >= 0) {
        const bool startsWord = at == 0 || !isWordCharacter(text.at(at - 1));
        const qsizetype end = at + word.size();
        const bool endsWord = word.back().isSpace() || end >= text.size() || !isWordCharacter(text.at(end));
        if (startsWord && endsWord)
            return at;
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
        from = at + word.size();
    }
    result += QStringView(text).mid(from);
    return result;
}
} // namespace

QList<SqlText::Segment> SqlText::segments(const QString &statement, bool backslashEscapes)
{
    QList<Segment> result;
    QString code;
    qsizetype i = 0;
    const qsizetype n = statement.size();
    while (i < n) {
        const qsizetype length = nonCodeLength(statement, i, backslashEscapes);
        if (length == 0) {
            code += statement.at(i);
            ++i;
            continue;
        }
        if (!code.isEmpty()) {
            result.append({ code, true });
            code.clear();
        }
        result.append({ statement.mid(i, length), false });
        i += length;
    }
    if (!code.isEmpty())
        result.append({ code, true });
    return result;
}

QString SqlText::serverTablePrefix(const QString &query)
{
    static const QString from = QStringLiteral("FROM ");
    bool done = false;
    return rewriteCode(query, false, [&](const QString &code) {
        if (done)
            return code;
        const qsizetype at = findWord(code, from, 0);
        if (at < 0)
            return code;
        done = true;
        return code.left(at) + QStringLiteral("FROM orvik_") + code.mid(at + from.size());
    });
}

QString SqlText::qualifyInserts(const QString &statement, const QString &database)
{
    // A plain name goes in as it is; anything else is quoted as a name, so a
    // database name can never change what the statement does.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_$]+$"));
    QString qualifier = database;
    if (!plainName.match(database).hasMatch())
        qualifier
            = QLatin1Char('`') + QString(database).replace(QLatin1Char('`'), QStringLiteral("``")) + QLatin1Char('`');
    const QString replacement = QStringLiteral("insert into ") + qualifier + QLatin1Char('.');
    return rewriteCode(statement, true,
        [&](const QString &code) { return replaceWords(code, QStringLiteral("insert into "), replacement); });
}

QString SqlText::booleansToDigits(const QString &statement, bool backslashEscapes)
{
    return rewriteCode(statement, backslashEscapes, [](const QString &code) {
        return replaceWords(replaceWords(code, QStringLiteral("false"), QStringLiteral("0")), QStringLiteral("true"),
            QStringLiteral("1"));
    });
}

QStringList SqlText::scriptStatements(const QString &script)
{
    QStringList statements;
    QString current;
    bool hasCode = false;
    qsizetype i = 0;
    const qsizetype n = script.size();
    static const QRegularExpression dollarTag(QStringLiteral("\\G\\$[A-Za-z_]*\\$"));
    auto finish = [&] {
        if (hasCode)
            statements.append(current.trimmed());
        current.clear();
        hasCode = false;
    };
    while (i < n) {
        const QChar c = script.at(i);
        if (c == QLatin1Char(';')) {
            finish();
            ++i;
            continue;
        }
        if (c == QLatin1Char('$')) {
            const QRegularExpressionMatch tag = dollarTag.match(script, i);
            if (tag.hasMatch()) {
                const qsizetype close = script.indexOf(tag.captured(), i + tag.capturedLength());
                const qsizetype end = close < 0 ? n : close + tag.capturedLength();
                current += script.mid(i, end - i);
                hasCode = true;
                i = end;
                continue;
            }
        }
        const qsizetype length = nonCodeLength(script, i, false);
        if (length > 0) {
            const bool comment = c == QLatin1Char('-') || c == QLatin1Char('/');
            if (!comment) {
                current += script.mid(i, length);
                hasCode = true;
            } else {
                current += QLatin1Char(' ');
            }
            i += length;
            continue;
        }
        current += c;
        if (!c.isSpace())
            hasCode = true;
        ++i;
    }
    finish();
    return statements;
}
