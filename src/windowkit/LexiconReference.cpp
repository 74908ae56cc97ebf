/*
 * Holds the installed lexicon reference as a plain pointer and falls back to an object that
 * answers with an empty string.
 */
#include "windowkit/LexiconReference.h"

namespace {
class NoLexicon : public LexiconReference
{
public:
    QString databasereference() const override { return QString(); }
};

const NoLexicon s_none;
const LexiconReference *s_current = nullptr;
} // namespace

LexiconReference::~LexiconReference()
{
    // Destroying the installed reference uninstalls it, so current() goes back to s_none.
    if (s_current == this)
        s_current = nullptr;
}

const LexiconReference &LexiconReference::current()
{
    return s_current ? *s_current : s_none;
}

void LexiconReference::install(const LexiconReference *reference)
{
    s_current = reference;
}
