/*
 * Carries out each edit of the tree in the same order: check the arguments, change the tree, set
 * the modified flag, then signal the rows concerned. A listener that reads the document in its
 * slot therefore finds the new state. Rows from the callers count from 0 and are raised by one for
 * the tree's element numbers. The edits reach the tree through root(), which throws when there is
 * none, so a failed edit stops before the flag and the signals.
 */
#include "document/SignedTextDocument.h"

#include "document/RowMoves.h"
#include "document/SignedText.h"
#include "platform/NilObjectException.h"
#include "platform/OutOfBoundsException.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLElement.h"

SignedTextDocument::SignedTextDocument(QObject *parent)
    : QObject(parent)
{ }

SignedTextDocument::~SignedTextDocument() = default;

void SignedTextDocument::setContainer(std::shared_ptr<MyXMLContainer> container)
{
    // Null is accepted and is signalled as well; after it root() throws, and so does whatever
    // builds on it.
    m_container = std::move(container);
    Q_EMIT reset();
}

std::shared_ptr<MyXMLElement> SignedTextDocument::root() const
{
    if (!m_container)
        throw NilObjectException();
    return SignedText::RequireRoot(*m_container);
}

int SignedTextDocument::utteranceCount() const
{
    return root()->ElementCount();
}

std::shared_ptr<MyXMLElement> SignedTextDocument::utterance(int row) const
{
    auto element = root()->GetElement(row + 1);
    if (!element)
        throw NilObjectException();
    return element;
}

void SignedTextDocument::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    Q_EMIT titleChanged(m_title);
}

void SignedTextDocument::setFile(const FolderItemPtr &file)
{
    // Unlike the title and the flag, the file is signalled even when the same one is set again.
    m_file = file;
    Q_EMIT fileChanged(m_file);
}

void SignedTextDocument::setModified(bool modified)
{
    if (modified == m_modified)
        return;
    // Stored before the signal, so that a slot asking isModified gets the new value.
    m_modified = modified;
    Q_EMIT modifiedChanged(m_modified);
}

void SignedTextDocument::markModified()
{
    setModified(true);
}

void SignedTextDocument::checkRow(int row) const
{
    if (row < 0 || row >= utteranceCount())
        throw OutOfBoundsException();
}

bool SignedTextDocument::insertUtterance(int row, const QString &spoken)
{
    if (!SignedText::InsertUtterance(*root(), row + 1, spoken))
        return false;
    markModified();
    Q_EMIT utteranceInserted(row);
    return true;
}

int SignedTextDocument::appendUtterance(const std::shared_ptr<MyXMLElement> &element)
{
    if (!element)
        throw NilObjectException();
    const auto rootElement = root();
    // Counted before the element goes in: with 4 rows present the new one is row 4.
    const int row = rootElement->ElementCount();
    rootElement->AddObject(element);
    markModified();
    Q_EMIT utteranceInserted(row);
    return row;
}

void SignedTextDocument::removeUtterance(int row)
{
    checkRow(row);
    root()->RemoveElement(row + 1);
    markModified();
    Q_EMIT utteranceRemoved(row);
}

void SignedTextDocument::moveUtterance(int from, int to)
{
    checkRow(from);
    checkRow(to);
    // A move onto its own place neither marks the document nor signals.
    if (from == to)
        return;
    root()->DragReorderElements(from + 1, to + 1);
    markModified();
    Q_EMIT utteranceMoved(from, to);
}

bool SignedTextDocument::moveUtteranceBlock(int first, int count, int dropBefore)
{
    // The moves are worked out in full before the first one runs. Rows A B C D E with first 1,
    // count 2 and dropBefore 4 give the move 1 to 3 twice: A C D B E, then A D B C E.
    const QList<RowMoves::Move> moves = RowMoves::forBlock(first, count, dropBefore, utteranceCount());
    for (const RowMoves::Move &move : moves)
        moveUtterance(move.from, move.to);
    return !moves.isEmpty();
}

bool SignedTextDocument::joinUtterances(int row, const QString &sentence)
{
    if (row < 0 || row + 1 >= utteranceCount())
        return false;
    const auto first = utterance(row);
    const auto next = utterance(row + 1);
    first->SetAttribute(QStringLiteral("spoken"), sentence);
    const int contentCount = next->ContentCount();
    for (int i = 1; i <= contentCount; ++i) {
        const auto node = next->GetContent(i);
        if (node && node->isElement())
            first->AddObject(node);
    }
    markModified();
    // Signalled while the next utterance is still in the tree, so the row numbers are still the
    // old ones; the removal is signalled only after it has happened.
    Q_EMIT utteranceChanged(row);
    root()->RemoveElement(row + 2);
    Q_EMIT utteranceRemoved(row + 1);
    return true;
}

void SignedTextDocument::replaceUtterance(int row, const std::shared_ptr<MyXMLElement> &element)
{
    if (!element)
        throw NilObjectException();
    checkRow(row);
    const auto rootElement = root();
    rootElement->RemoveElement(row + 1);
    rootElement->InsertElement(element, row + 1);
    markModified();
    Q_EMIT utteranceReplaced(row);
}

void SignedTextDocument::setUtteranceAttribute(int row, const QString &name, const QString &value)
{
    // A row that does not exist throws here, before the flag is set.
    utterance(row)->SetAttribute(name, value);
    markModified();
    Q_EMIT utteranceChanged(row);
}

void SignedTextDocument::setRootAttribute(const QString &name, const QString &value)
{
    root()->SetAttribute(name, value);
    markModified();
    Q_EMIT rootAttributeChanged(name);
}

void SignedTextDocument::utteranceEdited(int row)
{
    checkRow(row);
    markModified();
    Q_EMIT utteranceChanged(row);
}

void SignedTextDocument::addMissingRootAttribute(const QString &name, const QString &value)
{
    const auto rootElement = root();
    // An attribute that is present keeps its value, and no signal goes out.
    if (rootElement->GetAttribute(name))
        return;
    rootElement->AddObject(std::make_shared<MyXMLAttribute>(name, value));
    Q_EMIT rootAttributeChanged(name);
}
