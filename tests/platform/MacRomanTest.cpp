/*
 * Checks the conversion between Mac Roman bytes and Unicode text in both directions, and the
 * choice between UTF-8 and Mac Roman for bytes of unknown origin.
 */
#include "platform/MacRoman.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(MacRoman, EveryUpperByteRoundTrips)
{
    QByteArray all;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        all.append(static_cast<char>(byte));
    const QString text = MacRoman::decode(all);
    // The 128 bytes from 0x80 to 0xFF must give one UTF-16 unit each.
    ASSERT_EQ(text.size(), 128);
    EXPECT_EQ(MacRoman::encode(text), all);
    // 128 different characters: no two bytes share one.
    QSet<QChar> distinct(text.cbegin(), text.cend());
    EXPECT_EQ(distinct.size(), 128);
}

TEST(MacRoman, KnownBytes)
{
    struct Case
    {
        unsigned char byte;
        char16_t expected;
    };
    const Case cases[] = { { 0x8A, u'ä' }, { 0x8E, u'é' }, { 0x80, u'Ä' }, { 0xA7, u'ß' }, { 0xDB, u'€' },
        { 0xCA, u'\u00A0' }, { 0xF0, u'\uF8FF' }, { 0xFF, u'ˇ' }, { 0x41, u'A' } };
    for (const Case &c : cases) {
        const QString decoded = MacRoman::decode(QByteArray(1, static_cast<char>(c.byte)));
        EXPECT_EQ(decoded, QString(QChar(c.expected))) << "byte " << int(c.byte);
    }
}

TEST(MacRoman, UnmappableCharactersBecomeQuestionMarks)
{
    // The Cyrillic letter has no Mac Roman byte and is replaced by a single question mark, so its
    // neighbours keep their places.
    EXPECT_EQ(MacRoman::encode(QStringLiteral("a\u0416b")), QByteArray("a?b"));
}

TEST(MacRoman, UnknownBytesAreUtf8WhenValidElseMacRoman)
{
    const QString umlauts = QStringLiteral("Grüße");
    EXPECT_EQ(MacRoman::decodeUnknown(umlauts.toUtf8()), umlauts);
    // Here "ü" is the byte 0x9F, which cannot start a UTF-8 sequence, so the validity check fails
    // and Mac Roman is used.
    EXPECT_EQ(MacRoman::decodeUnknown(MacRoman::encode(umlauts)), umlauts);
    EXPECT_TRUE(MacRoman::isValidUtf8("plain ascii"));
    EXPECT_FALSE(MacRoman::isValidUtf8(QByteArray("\x8A", 1)));
    // A cut-off UTF-8 sequence is not valid UTF-8.
    EXPECT_FALSE(MacRoman::isValidUtf8(QByteArray("\xC3", 1)));
    EXPECT_EQ(MacRoman::decodeUnknown(QByteArray()), QString());
}
