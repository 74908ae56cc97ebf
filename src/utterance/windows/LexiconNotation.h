#pragma once

#include "lexicon/LexiconGateway.h"

#include <QString>

#include <memory>

// The lexicon's notation of signs while one sign table is read: the query
// "select hamnosys from sign where signid=?" is prepared at the first sign
// that asks and run once for every sign that asks, with the key bound as a
// whole number. A key that is no whole number asks nothing and finds no row.
// A look-up that fails shows why; once one failed for want of a store (no
// lexicon connection, a server gone, silent or busy) the others find nothing
// without asking: every one would fail alike.
class LexiconNotation
{
public:
    explicit LexiconNotation(LexiconGateway *gateway = LexiconGateway::current());
    ~LexiconNotation();

    // The lexicon's `hamnosys` (a token string) for a sign's `signid`; ""
    // for no row, an empty column, a failed query (after its message) or a
    // key that is no whole number.
    QString operator()(const QString &signid);

    static QString statement();

private:
    LexiconGateway *m_gateway;
    std::unique_ptr<LexiconGateway::PreparedValue> m_query;
    bool m_storeUnavailable = false;
};
