#pragma once

#include <QString>

class QWidget;
class TextWindow;

// What a document window needs of the utterance windows open on its rows,
// which belong to the utterance editor above it: finding them by row,
// renumbering and retitling them, putting a sentence into their field,
// having them read their signs again, commit their sentence, and closing
// them. The utterance window implements it.
class UtteranceWindowInterface
{
public:
    virtual ~UtteranceWindowInterface() = default;

    // The window itself.
    virtual QWidget *asWidget() = 0;
    // The document window it belongs to; null once detached.
    virtual TextWindow *GetFatherWindow() const = 0;
    // The 0-based row of its utterance in the document window.
    virtual int GetUtteranceID() const = 0;
    virtual void SetUtteranceID(int id) = 0;
    // The text of the sentence field; setting it writes nothing into the document.
    virtual QString SourceText() const = 0;
    virtual void SetSourceText(const QString &text) = 0;
    // Fills the sign table again from the utterance.
    virtual void ReadTableFromXML() = 0;
    // Writes the sentence field into the utterance as leaving the field does.
    virtual void CommitSourceText() = 0;
    // Forgets the document: from now on the window writes and commits
    // nothing (its utterance left the document, or the document closes).
    virtual void Detach() = 0;
};
