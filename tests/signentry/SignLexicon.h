#pragma once

#include "../lexicon/FreshStore.h"
#include "../lexicon/LexiconTestSupport.h"

#include "lexicon/LexiconGateway.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A lexicon with an empty sign table, made afresh for its kind of store, and
// a gateway connected to it (made current while the lexicon lives).
class SignLexicon
{
public:
    // The kinds of store the lexicon tests make.
    using Store = LexiconTestSupport::Store;

    // The server's coordinates, or none when it is not running (a local file
    // always has some).
    static std::optional<ServerCoordinates> server(Store store)
    {
        return LexiconTestSupport::FreshStore::server(store);
    }

    explicit SignLexicon(Store store);
    ~SignLexicon();

    // Why setting up failed; empty when the lexicon is ready.
    QString error() const { return m_error; }
    LexiconGateway &gateway() { return m_gateway; }
    LexiconTestSupport::Direct &direct() { return m_store->direct(); }

    // Adds a row; an empty text is stored empty, never NULL.
    void add(int id, const QString &gloss, const QString &pos, const QString &tokens, const QString &mouthing,
        bool src = false, bool gol = false, bool loc = false);
    // Rows as "signID|gloss|hamnosys|pos|mouthing|src|gol|loc", flags read as
    // true or false, ordered by signID.
    QStringList rows();

private:
    QTemporaryDir m_folder;
    std::unique_ptr<LexiconTestSupport::FreshStore> m_store;
    LexiconGateway m_gateway;
    LexiconGateway *m_previous = nullptr;
    QString m_error;
};
