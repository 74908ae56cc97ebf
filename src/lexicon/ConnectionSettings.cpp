/*
 * Turns a connection file into settings: fromFile cuts the text into lines, and readLine stores
 * what follows a known key, with the port going through portFromText. Lines without a known key
 * change nothing, so a missing key leaves its default, and a repeated key keeps its last value.
 */
#include "lexicon/ConnectionSettings.h"

#include <QFile>
#include <QRegularExpression>

std::optional<ConnectionSettings> ConnectionSettings::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    ConnectionSettings settings;
    // The pair is tried first, so a CR LF counts as one line end and not two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString &line : text.split(lineEnd))
        settings.readLine(line);
    return settings;
}

void ConnectionSettings::readLine(const QString &line)
{
    // Tested in this order; no key begins another.
    static const QString typeKey = QStringLiteral("database Type");
    static const QString nameKey = QStringLiteral("database Name");
    static const QString hostKey = QStringLiteral("database IP");
    static const QString portKey = QStringLiteral("database Port");
    static const QString userKey = QStringLiteral("database UserName");
    static const QString passwordKey = QStringLiteral("database Password");
    // Skips one separator, whichever it is: "database Port=5432" gives "5432", and a line that
    // stops at the key gives an empty value.
    auto valueAfter = [&line](const QString &key) { return line.mid(key.size() + 1); };
    if (line.startsWith(typeKey, Qt::CaseInsensitive))
        type = valueAfter(typeKey);
    else if (line.startsWith(nameKey, Qt::CaseInsensitive))
        name = valueAfter(nameKey);
    else if (line.startsWith(hostKey, Qt::CaseInsensitive))
        host = valueAfter(hostKey);
    else if (line.startsWith(portKey, Qt::CaseInsensitive))
        port = portFromText(valueAfter(portKey));
    else if (line.startsWith(userKey, Qt::CaseInsensitive))
        user = valueAfter(userKey);
    else if (line.startsWith(passwordKey, Qt::CaseInsensitive))
        password = valueAfter(passwordKey);
}

int ConnectionSettings::portFromText(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    qint64 value = 0;
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // "5432abc" gives 5432; "-1" stops at once and gives 0.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        anyDigit = true;
        value = value * 10 + (c.unicode() - '0');
        // Checked at each digit, so a long number returns before value can overflow.
        if (value > 65535)
            return 0;
    }
    return anyDigit ? int(value) : 0;
}
