#pragma once

#include <QString>

#include <optional>

class LexiconGateway;

// Finding out what became of a change to the sign table whose answer the
// store lost after it went out (LexiconGateway::outcomeUnknown()): it is
// looked up once the connection is back, so that the user is told whether it
// was stored instead of being invited to make it twice.
namespace LostAnswers {

// The fields of a sign as an insert sends them; a null text is NULL.
struct SignValues
{
    QString gloss;
    QString hamnosys;
    QString pos;
    QString mouthing;
    bool allowSRC = false;
    bool allowGOL = false;
    bool allowLOC = false;
};

// The highest signID (0 in an empty table), read before an insert; none
// when the query failed (the gateway's error state says why).
std::optional<qlonglong> highestSignID(LexiconGateway &db);
// Whether a sign of these values and a signID above the given one is
// stored; none when the store cannot tell.
std::optional<bool> signInserted(LexiconGateway &db, qlonglong above, const SignValues &values);
// Whether no sign of the signID is left; none when the store cannot tell.
std::optional<bool> signDeleted(LexiconGateway &db, qlonglong signID);

// What the user is told of a change whose answer was lost: the store's reason
// and what the look-up found.
QString stored(const QString &reason);
QString notStored(const QString &reason);
QString unknown(const QString &reason);

} // namespace LostAnswers
