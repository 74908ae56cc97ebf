#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class UtteranceWindow;

// The operations of an utterance window that change which signs its
// utterance holds and in what order: appending a lexicon sign, drops of
// lexicon keys on the sign table, reordering dragged rows and deleting the
// first selected sign. Each changes the utterance element and the table
// alike, then has the document window refresh the utterance's row and mark
// itself modified. A window whose utterance has left its document changes
// nothing.
namespace SignTableEditing {

// Appends the lexicon sign whose signID is key: its gloss, notation and
// mouthing, and the locks its allow flags give the src, gol and loc tiers.
// A key that is no whole number, a failed query or no such sign: a beep.
void InsertNewSign(UtteranceWindow &window, const QString &key);
// The texts of a drop, in order: lexicon keys insert their sign or every
// sign of their phrase, at the end whatever the drop position; any other
// text is shown in a message box.
void DropObject(UtteranceWindow &window, const QStringList &texts);
// The rows [first, first + count) were dragged before row dropBefore
// (counted before the move); the signs move with them, one row at a time.
void DragReorderRows(UtteranceWindow &window, int first, int count, int dropBefore);
// Removes the first selected sign; nothing without a selection.
void DeleteSelected(UtteranceWindow &window);

// The statements, with their bound key.
QString signStatement();
QString phraseStatement();

} // namespace SignTableEditing

// Takes text drops on the sign table's rows for the window (drags of its
// own rows stay with the table, which reorders them).
class SignDropTarget : public QObject
{
    Q_OBJECT
public:
    explicit SignDropTarget(UtteranceWindow &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    UtteranceWindow &m_window;
};
