/*
 * Settles by reading the sign table whether an insert or delete whose answer was lost took effect.
 * For an insert, the caller takes the highest signID beforehand and later passes it back, so that
 * only rows above that mark are compared. The look-ups return three outcomes, with nullopt kept
 * apart from false, and the last three functions word those outcomes for the user.
 */
#include "lexicon/LostAnswers.h"

#include "lexicon/LexiconGateway.h"
#include "lexicon/RowSet.h"

namespace {
bool sameText(const QVariant &stored, const QString &sent)
{
    // NULL matches only a null text: a stored empty string and a sent NULL count as different.
    return stored.isNull() ? sent.isNull() : !sent.isNull() && stored.toString() == sent;
}

bool sameFlag(const QVariant &stored, bool sent)
{
    // Both sides are compared as booleans, because the stored text of a flag depends on the store.
    return LexiconGateway::Database2Boolean(stored.toString()) == sent;
}
} // namespace

std::optional<qlonglong> LostAnswers::highestSignID(LexiconGateway &db)
{
    const std::unique_ptr<RowSet> rows = db.quietSelect(QStringLiteral("select max(signID) from sign"));
    if (!rows)
        return std::nullopt;
    // On an empty table max() still gives one row holding NULL, which toLongLong() turns into 0,
    // so every positive signID then lies above the mark.
    return rows->atEnd() ? 0 : rows->value(1).toLongLong();
}

std::optional<bool> LostAnswers::signInserted(LexiconGateway &db, qlonglong above, const SignValues &values)
{
    // Compared here, not in the statement: NULL and the flags' forms differ
    // from store to store.
    const std::unique_ptr<RowSet> rows = db.quietSelect(
        QStringLiteral("select gloss,hamnosys,pos,mouthing,allowSRC,allowGOL,allowLOC from sign where signID > ?"),
        { above });
    if (!rows)
        return std::nullopt;
    for (; !rows->atEnd(); rows->moveNext()) {
        if (sameText(rows->value(1), values.gloss) && sameText(rows->value(2), values.hamnosys)
            && sameText(rows->value(3), values.pos) && sameText(rows->value(4), values.mouthing)
            && sameFlag(rows->value(5), values.allowSRC) && sameFlag(rows->value(6), values.allowGOL)
            && sameFlag(rows->value(7), values.allowLOC))
            return true;
    }
    return false;
}

std::optional<bool> LostAnswers::signDeleted(LexiconGateway &db, qlonglong signID)
{
    const std::unique_ptr<RowSet> rows
        = db.quietSelect(QStringLiteral("select count(*) from sign where signID = ?"), { signID });
    // A count query yields a row even when it counts nothing, so having no row is no evidence of a
    // deletion.
    if (!rows || rows->atEnd())
        return std::nullopt;
    return rows->value(1).toLongLong() == 0;
}

QString LostAnswers::stored(const QString &reason)
{
    return reason + QStringLiteral(". The change was stored all the same");
}

QString LostAnswers::notStored(const QString &reason)
{
    return reason + QStringLiteral(". The change was not stored");
}

QString LostAnswers::unknown(const QString &reason)
{
    return reason + QStringLiteral(". ") + LexiconGateway::outcomeUnknownMessage();
}
