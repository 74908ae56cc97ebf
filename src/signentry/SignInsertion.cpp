#include "signentry/SignInsertion.h"

#include "lexicon/LexiconGateway.h"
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

QString SignInsertion::insert(LexiconGateway *gateway, const Entry &entry)
{
    if (!gateway || !gateway->isConnected())
        return failure(LexiconGateway::notConnectedMessage(), entry.gloss);
    if (LexiconGateway::isQuendaType(gateway->DatabaseType()))
        return failure(QStringLiteral("The lexicon server cannot be written to"), entry.gloss);
    gateway->SQLExecute(statement(entry), values(entry));
    if (gateway->DatabaseError())
        return failure(gateway->DatabaseErrorMessage(), entry.gloss);
    return QString();
}
