/*
 * Appends code points singly; one above U+FFFF becomes a surrogate pair.
 */
#include "NotationTestSupport.h"

QString hamText(std::initializer_list<char32_t> codePoints)
{
    QString text;
    for (char32_t c : codePoints)
        text += QString::fromUcs4(&c, 1);
    return text;
}
