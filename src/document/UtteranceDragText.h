#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The text a drag of utterance rows carries: "TextWindow;", the source
// window's number in the window registry (stable for the window's life, so
// raising windows meanwhile does not change it), then the utterance number
// (row + 1) of every dragged row, each field closed by ";".
namespace UtteranceDragText {
QString make(int windowNumber, const QList<int> &rows);

// What a dropped drag text names. Reading it checks nothing: the numbers
// may name no window or no utterance, and the drop finds that out.
struct Parsed
{
    int windowNumber = 0;
    // Utterance numbers (from 1), up to the first empty field.
    QList<int> utterances;
};
// Whether the text's first ";"-field is "TextWindow" (letter case ignored).
bool isDragText(const QString &text);
// Fields that are not numbers read as 0.
Parsed parse(const QString &text);
} // namespace UtteranceDragText
