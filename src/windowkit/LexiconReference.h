#pragma once

#include <QString>

// What the document windows ask of the application: the reference of the
// open lexicon, which new documents and Save As write into `database`. The
// application implements it; windows never include the application.
class LexiconReference
{
public:
    virtual ~LexiconReference();

    // The lexicon named by the connection, empty while none stands.
    virtual QString databasereference() const = 0;

    // The installed reference; while none is installed, the empty one.
    static const LexiconReference &current();
    // Installs one (not owned); nullptr installs the empty one.
    static void install(const LexiconReference *reference);
};
