/*
 * Cuts chooser values by position and gives an empty string where there is nothing to cut.
 */
#include "choosers/ChooserText.h"

QString ChooserText::Piece(const QString &s, int n, const QString &separator)
{
    if (n < 1)
        return QString();
    qsizetype start = 0;
    for (int piece = 1; piece < n; ++piece) {
        const qsizetype found = s.indexOf(separator, start);
        if (found < 0)
            return QString();
        // Skipping the whole separator suits longer ones: "a* *b" cut at "* *" has piece 2
        // starting at 4.
        start = found + separator.size();
    }
    const qsizetype end = s.indexOf(separator, start);
    return end < 0 ? s.mid(start) : s.mid(start, end - start);
}

QString ChooserText::ItemCode(const QString &item)
{
    return item.left(2);
}
