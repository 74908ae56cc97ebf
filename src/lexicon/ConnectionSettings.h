#pragma once

#include <QString>

#include <optional>

// The six values of one connection attempt. The password lives here only
// while a connection is being made or in use (the gateway keeps the settings
// to open the connection again); nothing ever shows or writes it.
struct ConnectionSettings
{
    QString type;
    QString name;
    QString host;
    int port = 0;
    QString user;
    QString password;

    // Reads a connection file: every line that begins with a key (letter case
    // ignored) sets its value, which is the rest of the line after the key and
    // one more character, taken unchanged. Nothing when the file cannot be read.
    static std::optional<ConnectionSettings> fromFile(const QString &path);
    // Applies one line of a connection file.
    void readLine(const QString &line);

    // The leading whole number of a text (blanks before it skipped), 0 when
    // there is none; a value too large for a port number gives 0.
    static int portFromText(const QString &text);
};
