#pragma once

#include "lexicon/LexiconGateway.h"
#include "support/WindowSeams.h"

#include <QString>
#include <QStringList>

#include <memory>

class TestFolder;
class TextWindow;
class UtteranceWindow;

namespace UtteranceTestSupport {

// A local lexicon file "lexicon.rsd" in the folder, made current for the
// test's lifetime. rows: "signID|gloss|hamnosys|mouthing|allowSRC|allowGOL|allowLOC".
// Without the hamnosys column every notation query fails.
class TestLexicon
{
public:
    TestLexicon(const TestFolder &folder, const QStringList &rows, bool withHamNoSysColumn = true);
    ~TestLexicon();
    LexiconGateway &gateway() { return m_gateway; }

private:
    LexiconGateway m_gateway;
    std::unique_ptr<CurrentGatewayScope> m_scope;
};

// A signed text around its utterances, written in the document's syntax.
QByteArray document(const QString &utterances);

// The utterance window of a document row, opened as a double-click on its
// glosses opens it.
UtteranceWindow *openRow(TextWindow &father, int row);

// The texts of one column of the window's sign table, row by row.
QStringList column(UtteranceWindow *window, int column);

} // namespace UtteranceTestSupport
