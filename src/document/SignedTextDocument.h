#pragma once

#include "platform/FolderItem.h"

#include <QObject>
#include <QString>

#include <memory>

class MyXMLContainer;
class MyXMLElement;

// One open signed-text document, without a window: its tree, its file, its
// title and its modified flag. Every edit of the tree that a window makes
// goes through it; it marks itself modified in that one place and signals
// what changed, so that the utterance list, the utterance windows and the
// window title follow it and nobody keeps a second copy.
//
// Rows are 0-based: row r is the (r + 1)-th child element of `signedtext`
// (an utterance), as the document window lists them.
class SignedTextDocument : public QObject
{
    Q_OBJECT
public:
    explicit SignedTextDocument(QObject *parent = nullptr);
    ~SignedTextDocument() override;

    // The whole tree (prolog and root `signedtext`), or null.
    std::shared_ptr<MyXMLContainer> container() const { return m_container; }
    // Replaces the tree; the list and the windows on the old one start over
    // (reset). Neither the flag nor the title change.
    void setContainer(std::shared_ptr<MyXMLContainer> container);
    // The root `signedtext`; NilObjectException without a tree or root.
    std::shared_ptr<MyXMLElement> root() const;
    // The number of rows (child elements of the root).
    int utteranceCount() const;
    // The element of a row; NilObjectException for a row that does not exist.
    std::shared_ptr<MyXMLElement> utterance(int row) const;

    // The document's title ("New Document", or its file's name).
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // The document's file; none for a document never saved.
    FolderItemPtr file() const { return m_file; }
    void setFile(const FolderItemPtr &file);
    // The modified flag. Every edit below sets it; only opening, creating and
    // a successful save clear it.
    bool isModified() const { return m_modified; }
    void setModified(bool modified);

    // The edits. Each marks the document modified.
    // A new utterance with `spoken` = text becomes row `row` (0 to count).
    // False, and no change, for any other row.
    bool insertUtterance(int row, const QString &spoken);
    // Appends an utterance element (not copied: the document takes it) as
    // the last row; returns its row. A null element raises NilObjectException.
    int appendUtterance(const std::shared_ptr<MyXMLElement> &utterance);
    // Removes the utterance of a row (with content of it that is no element).
    void removeUtterance(int row);
    // Takes the utterance of row `from` out and puts it back so that it is
    // row `to` (both counted after the move).
    void moveUtterance(int from, int to);
    // Moves the `count` rows from `first` on to the place before row
    // `dropBefore` (counted before the move), one row at a time
    // (RowMoves::forBlock), each step signalled as utteranceMoved. False,
    // and no change, when that moves nothing.
    bool moveUtteranceBlock(int first, int count, int dropBefore);
    // Joins a row's utterance with the next one: its `spoken` becomes
    // sentence, the next utterance's child elements are appended to it
    // (moved, not copied) and the next utterance goes with whatever else it
    // held. Signals utteranceChanged(row), then utteranceRemoved(row + 1).
    // False, and no change, for a row without a next one.
    bool joinUtterances(int row, const QString &sentence);
    // Puts another element in the place of a row's utterance.
    void replaceUtterance(int row, const std::shared_ptr<MyXMLElement> &utterance);
    // Sets an attribute of a row's utterance (letter case of the name
    // ignored; a missing one is appended).
    void setUtteranceAttribute(int row, const QString &name, const QString &value);
    // Sets an attribute of the root likewise.
    void setRootAttribute(const QString &name, const QString &value);
    // An utterance's element was changed in place (an utterance window wrote
    // a sign): marks the document modified and tells the row to refresh.
    void utteranceEdited(int row);

    // Appends a root attribute that is missing, without marking the
    // document: Save As completes the root so just before it writes.
    void addMissingRootAttribute(const QString &name, const QString &value);

Q_SIGNALS:
    // The tree was replaced.
    void reset();
    void utteranceInserted(int row);
    // Emitted after the element has gone; windows of later rows move up.
    void utteranceRemoved(int row);
    void utteranceMoved(int from, int to);
    // The row's element is another one now.
    void utteranceReplaced(int row);
    // What the row shows may have changed (its sentence or its signs).
    void utteranceChanged(int row);
    void rootAttributeChanged(const QString &name);
    void titleChanged(const QString &title);
    void fileChanged(const FolderItemPtr &file);
    void modifiedChanged(bool modified);

private:
    void markModified();
    void checkRow(int row) const;

    std::shared_ptr<MyXMLContainer> m_container;
    QString m_title;
    FolderItemPtr m_file;
    bool m_modified = false;
};
