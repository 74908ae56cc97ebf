/*
 * Checks how connection settings are read from text lines: a key at the line's start in either
 * case, one separator character, then the value as it stands. Some tests go through a file on
 * disk; others feed lines to one object, whose fields keep what earlier lines set.
 */
#include "lexicon/ConnectionSettings.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

TEST(ConnectionSettings, ReadsKeysAndTakesTheValueAfterOneCharacter)
{
    TestFolder folder;
    // The separators differ on purpose: "=", a blank and ":" each count as the one skipped
    // character. Line ends are not part of a value, but the blank closing the password is.
    const QString path = folder.write(QStringLiteral("DatabaseConnection.txt"),
        "DATABASE TYPE=mySQLDatabase\r\n"
        "database name=lexicon\r\n"
        "database ip 10.0.0.7\r\n"
        "database port=3306\r\n"
        "database username=editor\r\n"
        "database Password:s3cret with blank \r\n"
        "some other line\r\n");
    const auto settings = ConnectionSettings::fromFile(path);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->type, QStringLiteral("mySQLDatabase"));
    EXPECT_EQ(settings->name, QStringLiteral("lexicon"));
    EXPECT_EQ(settings->host, QStringLiteral("10.0.0.7"));
    EXPECT_EQ(settings->port, 3306);
    EXPECT_EQ(settings->user, QStringLiteral("editor"));
    EXPECT_EQ(settings->password, QStringLiteral("s3cret with blank "));
}

TEST(ConnectionSettings, EdgeCasesOfLines)
{
    ConnectionSettings settings;
    settings.readLine(QStringLiteral("database Name: lexicon"));
    EXPECT_EQ(settings.name, QStringLiteral(" lexicon")); // only one character is skipped
    settings.readLine(QStringLiteral("database Name=second"));
    EXPECT_EQ(settings.name, QStringLiteral("second")); // a later line replaces
    settings.readLine(QStringLiteral("database Port=abc"));
    EXPECT_EQ(settings.port, 0);
    settings.readLine(QStringLiteral("database Port=5432"));
    EXPECT_EQ(settings.port, 5432);
    // No earlier line has set the type, so both checks expect it to be still empty.
    settings.readLine(QStringLiteral("database Type"));
    EXPECT_EQ(settings.type, QString());
    settings.readLine(QStringLiteral(" database Type=Quenda")); // not at the line's start
    EXPECT_EQ(settings.type, QString());
}

TEST(ConnectionSettings, PortFromText)
{
    // A leading blank is passed over and digits count up to the first other character, so "80x"
    // gives 80. Text without digits, a negative number and one too large for an int give 0.
    const std::pair<const char *, int> cases[] = { { "5432", 5432 }, { "", 0 }, { "abc", 0 }, { " 3306", 3306 },
        { "80x", 80 }, { "99999999999", 0 }, { "-5", 0 }, { "65535", 65535 } };
    for (const auto &[text, port] : cases)
        EXPECT_EQ(ConnectionSettings::portFromText(QString::fromLatin1(text)), port) << text;
}

TEST(ConnectionSettings, MissingFileIsNoConfiguration)
{
    TestFolder folder;
    EXPECT_FALSE(ConnectionSettings::fromFile(folder.filePath(QStringLiteral("DatabaseConnection.txt"))));
    folder.write(QStringLiteral("DatabaseConnection.txt"), "");
    // An empty file still gives settings, with empty fields; only a missing one gives no value at
    // all.
    const auto empty = ConnectionSettings::fromFile(folder.filePath(QStringLiteral("DatabaseConnection.txt")));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->type.isEmpty());
}
