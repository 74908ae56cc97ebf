/*
 * Writes and reads the semicolon-separated text that stands for dragged utterance rows. Callers
 * pass rows counted from 0, but parse returns numbers counted from 1.
 */
#include "document/UtteranceDragText.h"

#include "platform/Numbers.h"

namespace {
const QString Marker = QStringLiteral("TextWindow");

int number(QStringView field)
{
    return Numbers::toInteger(Numbers::leadingNumber(field));
}
} // namespace

QString UtteranceDragText::make(int windowNumber, const QList<int> &rows)
{
    // Window 3 with rows 0 and 2 gives "TextWindow;3;1;3;".
    QString text = Marker + QLatin1Char(';') + QString::number(windowNumber) + QLatin1Char(';');
    for (int row : rows)
        text += QString::number(row + 1) + QLatin1Char(';');
    return text;
}

bool UtteranceDragText::isDragText(const QString &text)
{
    // Without a semicolon indexOf gives -1, and left(-1) keeps the whole text, so a bare marker
    // matches too.
    return QStringView(text).left(text.indexOf(QLatin1Char(';'))).compare(Marker, Qt::CaseInsensitive) == 0;
}

UtteranceDragText::Parsed UtteranceDragText::parse(const QString &text)
{
    Parsed parsed;
    const QList<QStringView> fields = QStringView(text).split(QLatin1Char(';'));
    parsed.windowNumber = fields.size() > 1 ? number(fields.at(1)) : 0;
    // The closing semicolon leaves an empty last field, which ends the loop.
    for (qsizetype k = 2; k < fields.size() && !fields.at(k).isEmpty(); ++k)
        parsed.utterances.append(number(fields.at(k)));
    return parsed;
}
