#pragma once

#include "lexicon/LexiconGateway.h"

#include <QString>
#include <QTemporaryDir>

#include <utility>
#include <vector>

// A local lexicon file whose table "sampa" holds the given words, made the
// current gateway for the object's lifetime.
class SampaLexicon
{
public:
    using Words = std::vector<std::pair<QString, QString>>; // written, spoken
    explicit SampaLexicon(const Words &words);
    ~SampaLexicon();
    SampaLexicon(const SampaLexicon &) = delete;
    SampaLexicon &operator=(const SampaLexicon &) = delete;

    bool isOpen() const { return m_open; }
    LexiconGateway &gateway() { return m_gateway; }

private:
    QTemporaryDir m_folder;
    LexiconGateway m_gateway;
    LexiconGateway *m_previous = nullptr;
    bool m_open = false;
};
