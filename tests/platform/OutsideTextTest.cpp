// Outside text in messages: cut to a size a message box shows at once.
#include "platform/OutsideText.h"

#include <gtest/gtest.h>

namespace {

QString letters(qsizetype count)
{
    return QString(count, u'a');
}

TEST(OutsideText, CutAfterTwoThousandCharacters)
{
    const QString pair = QStringLiteral("\U0001F600");
    const struct
    {
        const char *what;
        QString text;
        QString expected;
    } cases[] = {
        { "empty", QString(), QString() },
        { "short, line breaks kept", QStringLiteral("a\r\nb"), QStringLiteral("a\r\nb") },
        { "exactly the limit", letters(2000), letters(2000) },
        { "one more", letters(2001), letters(2000) + QStringLiteral("\u2026 (1 more character)") },
        { "many more", letters(2000) + QString(20'000'000, u'b'),
            letters(2000) + QStringLiteral("\u2026 (20000000 more characters)") },
        // A surrogate pair is one character and never split.
        { "pair at the limit", letters(1999) + pair + QStringLiteral("bc"),
            letters(1999) + pair + QStringLiteral("\u2026 (2 more characters)") },
        { "pairs after the limit", letters(2000) + pair + pair + pair,
            letters(2000) + QStringLiteral("\u2026 (3 more characters)") },
        { "pairs only, within the limit", pair.repeated(2000), pair.repeated(2000) },
        { "pairs only, beyond", pair.repeated(2003),
            pair.repeated(2000) + QStringLiteral("\u2026 (3 more characters)") },
        // An unpaired surrogate is a character of its own.
        { "lone high surrogate", letters(1999) + QChar(0xD800) + QStringLiteral("xy"),
            letters(1999) + QChar(0xD800) + QStringLiteral("\u2026 (2 more characters)") },
    };
    for (const auto &c : cases)
        EXPECT_EQ(OutsideText::bounded(c.text), c.expected) << c.what;
}

} // namespace
