#include "signentry/SignInsertion.h"

#include "lexicon/LexiconGateway.h"
#include "lexicon/LostAnswers.h"
#include "platform/OutsideText.h"

namespace {
QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString failure(const QString &reason, const QString &gloss)
{
    return reason + QStringLiteral(" (insert ") + OutsideText::bounded(gloss) + QLatin1Char(')');
}
} // namespace

QString SignInsertion::statement(const Entry &entry)
{
    // The flags are the program's own words; the store's rewrites turn them
    // into what it keeps (1 and 0 for MySQL and the local file).
    return QStringLiteral("insert into sign(signID,gloss,hamnosys,pos,mouthing,allowSRC,allowGOL,allowLOC) "
                          "select coalesce(max(signID),0)+1,?,?,?,?,")
        + flag(entry.allowSRC) + QLatin1Char(',') + flag(entry.allowGOL) + QLatin1Char(',') + flag(entry.allowLOC)
        + QStringLiteral(" from sign");
}

QVariantList SignInsertion::values(const Entry &entry)
{
    // An empty field is an empty text, never NULL (which a null QString binds as).
    const auto text = [](const QString &value) { return value.isNull() ? QStringLiteral("") : value; };
    return { text(entry.gloss), text(entry.tokens), text(entry.pos), text(entry.mouth) };
}

SignInsertion::Outcome SignInsertion::insert(LexiconGateway *gateway, const Entry &entry)
{
    if (!gateway || !gateway->isConnected())
        return { failure(LexiconGateway::notConnectedMessage(), entry.gloss), false };
    if (LexiconGateway::isQuendaType(gateway->DatabaseType()))
        return { failure(QStringLiteral("The lexicon server cannot be written to"), entry.gloss), false };
    // The highest key before the insert, to find the sign by should the
    // answer be lost.
    const std::optional<qlonglong> highest = LostAnswers::highestSignID(*gateway);
    if (!highest)
        return { failure(gateway->DatabaseErrorMessage(), entry.gloss), false };
    const QVariantList sent = values(entry);
    gateway->SQLExecute(statement(entry), sent);
    if (!gateway->DatabaseError())
        return { QString(), true };
    const QString reason = gateway->DatabaseErrorMessage();
    if (!gateway->outcomeUnknown())
        return { failure(reason, entry.gloss), false };
    const std::optional<bool> stored = LostAnswers::signInserted(*gateway, *highest,
        { sent.at(0).toString(), sent.at(1).toString(), sent.at(2).toString(), sent.at(3).toString(), entry.allowSRC,
            entry.allowGOL, entry.allowLOC });
    if (!stored)
        return { failure(LostAnswers::unknown(reason), entry.gloss), false };
    if (*stored)
        return { failure(LostAnswers::stored(reason), entry.gloss), true };
    return { failure(LostAnswers::notStored(reason), entry.gloss), false };
}
