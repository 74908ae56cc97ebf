/*
 * Changes the signs of an utterance in two places: the XML element in the window's contents and
 * the rows of the table model. Elements count from 1 and rows from 0, so row r belongs to element
 * r + 1, and the operations here keep that pairing. A drop enters through SignDropTarget, which
 * hands its texts to the window; DropObject sorts such texts into signs, phrases and messages.
 * Inserting, reordering and deleting finish by having the document window refresh through
 * tellDocument, and they return early when the window has no contents.
 */
#include "utterance/windows/SignTableEditing.h"

#include "document/RowMoves.h"
#include "document/windows/TextWindow.h"
#include "lexicon/LexiconGateway.h"
#include "lexicon/windows/DragItems.h"
#include "notation/HamNoSysTokens.h"
#include "platform/Guarded.h"
#include "platform/MacRoman.h"
#include "platform/OutsideText.h"
#include "platform/Prompter.h"
#include "utterance/windows/KeyDragText.h"
#include "utterance/windows/SignTableModel.h"
#include "utterance/windows/UtteranceWindow.h"

#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>

namespace {

// The document window shows the utterance's row anew and marks itself modified.
void tellDocument(UtteranceWindow &window)
{
    // A window without a document window has nobody to tell, and its own change still stands.
    if (TextWindow *father = window.GetFatherWindow()) {
        father->UpdateRowFromXML(window.GetUtteranceID());
        father->SetNeedsSave(true);
    }
}

// A lexicon text: bytes of no declared encoding are taken as Mac Roman.
QString lexiconText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return MacRoman::decodeUnknown(value.toByteArray());
    return value.isNull() ? QString() : value.toString();
}

// The signIDs of a phrase, in the order the lexicon gives them; none when the query fails.
QStringList phraseSigns(qlonglong phrase)
{
    QStringList ids;
    LexiconGateway *gateway = LexiconGateway::current();
    if (!gateway)
        return ids;
    const auto rows = gateway->SQLSelect(SignTableEditing::phraseStatement(), true, { phrase });
    if (!rows)
        return ids;
    // Columns count from 1, so the signID is taken from the first column of the phrase function's
    // result.
    for (; !rows->atEnd(); rows->moveNext())
        ids.append(lexiconText(rows->value(1)));
    rows->close();
    return ids;
}

} // namespace

QString SignTableEditing::signStatement()
{
    // InsertNewSign reads these six columns by position, so their order must match the names it
    // binds to the fields.
    return QStringLiteral("SELECT gloss,hamnosys,mouthing,allowSRC,allowGOL,allowLOC FROM sign WHERE signID=?");
}

QString SignTableEditing::phraseStatement()
{
    return QStringLiteral("select * from phrase(?)");
}

void SignTableEditing::InsertNewSign(UtteranceWindow &window, const QString &key)
{
    if (!window.contents)
        return;
    const auto id = KeyDragText::wholeNumber(key);
    LexiconGateway *gateway = LexiconGateway::current();
    // A bad key or an absent gateway yields null rows without a query, and the test below beeps
    // for them as for a missing sign.
    const auto rows = id && gateway ? gateway->SQLSelect(signStatement(), true, { *id }) : nullptr;
    if (!rows || rows->atEnd()) {
        Prompter::instance().beep();
        return;
    }
    QString fields[6];
    for (int i = 0; i < 6; ++i)
        fields[i] = lexiconText(rows->value(i + 1));
    rows->close();
    const auto &[gloss, tokens, mouthing, allowSRC, allowGOL, allowLOC] = fields;

    SignTableModel &model = *window.signsModel();
    SignTableModel::Row newRow;
    newRow.cells[TierColumn::Gloss] = gloss;
    model.appendRow(newRow);
    window.AddNewSignToXML(gloss, key.trimmed());
    // Both are taken after the append, so they name the new sign: with three signs before, n is 4
    // and r is 3.
    const int n = window.contents->ElementCount();
    const int r = model.rowCount() - 1;

    // The notation is not marked as typed: the table takes the lexicon's whenever it reads it.
    const QString hamnosys = HamNoSysTokens::Tokens2Ham(tokens);
    window.UpdateXML(n, QStringLiteral("hamnosys"), hamnosys);
    model.setCellText(r, TierColumn::HamNoSys, hamnosys);
    window.UpdateXML(n, QStringLiteral("mouth"), mouthing);
    model.setCellText(r, TierColumn::Mouth, mouthing);

    const struct
    {
        QString tier;
        const QString &flag;
        int column;
    } locks[] = {
        { QStringLiteral("src"), allowSRC, TierColumn::SRC },
        { QStringLiteral("gol"), allowGOL, TierColumn::GOL },
        { QStringLiteral("loc"), allowLOC, TierColumn::LOC },
    };
    for (const auto &lock : locks) {
        // A flag of "False" or "0" locks; an empty flag, or a null one, which lexiconText turns
        // into an empty text, leaves the tier open.
        if (KeyDragText::locksTier(lock.flag)) {
            window.UpdateXML(n, lock.tier, QStringLiteral("editable"), QStringLiteral("false"));
            // The locked cell keeps the flag's text, which it does not show; LOC stays empty.
            if (lock.column != TierColumn::LOC)
                model.setCellText(r, lock.column, lock.flag);
        } else {
            window.UpdateXML(n, lock.tier, QString());
            model.setCellText(r, lock.column, QString());
        }
    }
    tellDocument(window);
}

void SignTableEditing::DropObject(UtteranceWindow &window, const QStringList &texts)
{
    for (const QString &text : texts) {
        if (text.isEmpty())
            continue;
        const KeyDragText::Key key = KeyDragText::parse(text);
        switch (key.kind) {
        case KeyDragText::Kind::Sign:
            // The text and not the parsed id goes on, and InsertNewSign parses it again, so the
            // signs of a phrase take the same path.
            InsertNewSign(window, key.text);
            break;
        case KeyDragText::Kind::Phrase:
            // Each phrase's signs are collected before any is inserted.
            for (const QString &sign : phraseSigns(key.id))
                InsertNewSign(window, sign);
            break;
        case KeyDragText::Kind::Other:
            Prompter::instance().message(OutsideText::bounded(text));
            break;
        }
    }
}

void SignTableEditing::DragReorderRows(UtteranceWindow &window, int first, int count, int dropBefore)
{
    if (!window.contents)
        return;
    SignTableModel &model = *window.signsModel();
    const QList<RowMoves::Move> moves = RowMoves::forBlock(first, count, dropBefore, model.rowCount());
    if (moves.isEmpty())
        return;
    // The element and the table take the very same single moves.
    for (const RowMoves::Move &move : moves) {
        window.contents->DragReorderElements(move.from + 1, move.to + 1);
        model.moveRow(move.from, move.to);
    }
    // The moved rows stay selected at their new place.
    const int newFirst = dropBefore > first ? dropBefore - count : dropBefore;
    // A block dropped further down no longer counts its own rows above the drop point: two rows
    // from row 1 dropped before row 5 start at 5 - 2 = 3 and so cover rows 3 and 4.
    QItemSelectionModel *selection = window.signs->selectionModel();
    selection->select(
        QItemSelection(model.index(newFirst, 0), model.index(newFirst + count - 1, TierColumn::Count - 1)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tellDocument(window);
}

void SignTableEditing::DeleteSelected(UtteranceWindow &window)
{
    const int row = window.firstSelectedRow();
    if (row < 0 || !window.contents)
        return;
    // The element goes before the document refresh, which would otherwise still find the deleted
    // sign in the utterance.
    window.contents->RemoveElement(row + 1);
    tellDocument(window);
    window.signsModel()->removeRow(row);
}

SignDropTarget::SignDropTarget(UtteranceWindow &window)
    : QObject(&window)
    , m_window(window)
{
    // Drag events of a scroll area arrive at its viewport, so the filter sits there and not on the
    // table.
    window.signs->viewport()->installEventFilter(this);
    window.signs->setAcceptDrops(true);
}

bool SignDropTarget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    // Enter and move events derive from QDropEvent in Qt, so one cast serves the three types
    // tested above.
    auto *drop = static_cast<QDropEvent *>(event);
    const QMimeData *data = drop->mimeData();
    // The table's own rows are reordered by the table.
    if (!data || data->hasFormat(m_window.signs->reorderMimeType()) || DragItems::texts(data).isEmpty())
        return QObject::eventFilter(watched, event);
    // Enter and move are accepted too, since Qt sends no drop to a widget that refused them. The
    // copy action tells the source to keep its own item.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        const QStringList texts = DragItems::texts(data);
        guarded([&] { m_window.signs_DropObject(texts); });
    }
    return true;
}
