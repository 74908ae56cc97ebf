#pragma once

#include "../lexicon/LexiconTestSupport.h"

#include "lexicon/ConnectionSettings.h"
#include "lexicon/LexiconGateway.h"
#include "support/TestServers.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A lexicon with an empty sign table, made from the repository's schema
// script of its kind of store, and a gateway connected to it (made current
// while the lexicon lives).
class SignLexicon
{
public:
    // The kinds of store the lexicon tests make.
    using Store = LexiconTestSupport::Store;

    // The server's coordinates, or none when it is not running (a local file
    // always has some).
    static std::optional<ServerCoordinates> server(Store store);

    explicit SignLexicon(Store store);
    ~SignLexicon();

    // Why setting up failed; empty when the lexicon is ready.
    QString error() const { return m_error; }
    LexiconGateway &gateway() { return m_gateway; }
    LexiconTestSupport::Direct &direct() { return *m_direct; }

    // Adds a row; the flags are given as the store keeps them ("1", "true", …).
    void add(int id, const QString &gloss, const QString &pos, const QString &tokens, const QString &mouthing,
        bool src = false, bool gol = false, bool loc = false);
    // Rows as "signID|gloss|hamnosys|pos|mouthing|src|gol|loc", flags read as
    // true or false, ordered by signID.
    QStringList rows();

private:
    Store m_store;
    QTemporaryDir m_folder;
    std::unique_ptr<LexiconTestSupport::Direct> m_direct;
    LexiconGateway m_gateway;
    LexiconGateway *m_previous = nullptr;
    QString m_error;
};
