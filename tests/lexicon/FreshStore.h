#pragma once

#include "LexiconTestSupport.h"

#include "lexicon/ConnectionSettings.h"
#include "support/TestServers.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace LexiconTestSupport {

// A lexicon of one kind of store made afresh from the repository's schema
// script for it: a local file, or the test servers' database with its tables
// dropped first. Keeps a connection of its own to fill and check it.
class FreshStore
{
public:
    // The server's coordinates, or none when it is not running (a local file
    // always has some).
    static std::optional<ServerCoordinates> server(Store store);
    // What a skipped test names when the store's server is not running.
    static const char *serverName(Store store);

    // localPath is the file a local store is made in; servers ignore it.
    FreshStore(Store store, const QString &localPath);
    ~FreshStore();

    // Why making the store failed; empty when it is ready.
    QString error() const { return m_error; }
    Direct &direct() { return *m_direct; }
    // The settings the editor connects to the store with.
    const ConnectionSettings &settings() const { return m_settings; }

    // Adds a sign with the values bound as given.
    bool insertSign(int signID, const QString &gloss, const QString &hamnosys, const QString &pos,
        const QString &mouthing, bool src, bool gol, bool loc);
    // Every row of table sign, in signID order: signID, gloss, hamnosys, pos,
    // mouthing and the three flags written as yes or no, joined by "|".
    QStringList signRows(const QString &yes, const QString &no);

private:
    std::unique_ptr<Direct> m_direct;
    ConnectionSettings m_settings;
    QString m_error;
};

} // namespace LexiconTestSupport
