#pragma once

#include <QString>

#include <functional>
#include <memory>

class MyXMLContainer;
class MyXMLElement;

// The document level of a signed-text file: the skeleton of a new document,
// the root and its utterances, the texts a document row shows, file names and
// writing the file. Shared by start-up and the document window.
namespace SignedText {

// The system identifier of the DOCTYPE of every document the editor creates.
QString doctypeSystemId();

// A new document: the processing instruction, the DOCTYPE and an empty root
// `signedtext` with `database`, `language` "sgn-gb" and `spokenlanguage` "en".
std::shared_ptr<MyXMLContainer> NewDocument(const QString &databaseReference);

// The root `signedtext` of a document, or null when it has none.
std::shared_ptr<MyXMLElement> Root(const MyXMLContainer &container);
// The root, or a NilObjectException.
std::shared_ptr<MyXMLElement> RequireRoot(const MyXMLContainer &container);

// Calls visit for each child element of parent, in order, in one pass over
// the content (numbered look-ups would make big documents quadratic).
void ForEachChildElement(const MyXMLElement &parent, const std::function<void(MyXMLElement &)> &visit);

// Inserts a new `utterance` with `spoken` = text so that it becomes child
// element pos of root (1-based; count + 1 appends). False, and no change, for
// any other pos.
bool InsertUtterance(MyXMLElement &root, int pos, const QString &text);

// What a document row shows: the sentence (an utterance without `spoken`
// gets the attribute with the empty value appended) and the glosses of its
// signs, each followed by one blank.
QString SpokenText(MyXMLElement &utterance);
QString GlossesText(const MyXMLElement &utterance);

// A name less a final ".xml", or else less a final ".orvik" (letter case ignored).
QString StripDocumentExtension(const QString &name);
// The file name Save As proposes for a window title: the title less its
// document extension, plus ".orvik", with path separators and leading dots
// removed so that the name cannot point anywhere but the chosen folder.
QString ProposedFileName(const QString &title);

// Writes text to path through a QSaveFile: the old file stays whole until the
// new text is complete. An empty text, a failed write or a failed final rename
// give false and leave the old file as it was; reason (when given) then holds
// the system's reason for a failed write.
bool WriteDocumentFile(const QString &path, const QString &text, QString *reason = nullptr);

} // namespace SignedText
