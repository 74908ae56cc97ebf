#pragma once

#include <QString>
#include <QWidget>

class Anchoring;
class MyXMLElement;
class QueryListbox;

// "Potential Phrases": the signs and phrases that the lexicon server
// proposes for the spoken sentence of a new utterance. Its entries drag into
// the sign table of any utterance window as "types.id=<id>" (one sign) or
// "tags.id=<id>" (every sign of a phrase). A plain window, at most one; it
// stays with its last proposals until it is closed.
class Proposals : public QWidget
{
    Q_OBJECT
public:
    explicit Proposals(QWidget *parent = nullptr);
    ~Proposals() override;

    // The open window, or a new one (shown).
    static Proposals *instance();
    // The open window, or null.
    static Proposals *openWindow();

    // What the utterance window does when it has just opened (force false):
    // with a spoken sentence, a lexicon server and an utterance without signs
    // (contents none or without child elements; force skips this test), the
    // proposals for the sentence fill the window. Otherwise nothing happens.
    static void OpenHelperWindow(const QString &sourceText, const MyXMLElement *contents, bool force);
    // The sentence as the server is asked about it: without ? , . ; ! „ “ ” ¿
    // and without the blanks at either end.
    static QString ProposalText(const QString &sourceText);
    static QString ProposalStatement();

    bool typesAndTags_CellClick(int row, int column);

    QueryListbox *typesAndTags = nullptr;

private:
    Anchoring *m_anchoring = nullptr;
};
