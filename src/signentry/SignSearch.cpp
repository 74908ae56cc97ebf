#include "signentry/SignSearch.h"

#include "lexicon/LikePattern.h"
#include "notation/HamNoSysTokens.h"

bool SignSearch::hasCriteria(const QString &gloss, const QStringList &hamNoSysFragments)
{
    if (!gloss.isEmpty())
        return true;
    for (const QString &fragment : hamNoSysFragments) {
        if (!fragment.isEmpty())
            return true;
    }
    return false;
}

SignSearch::Query SignSearch::build(
    const QString &gloss, const QStringList &hamNoSysFragments, const QString &partOfSpeechItem, bool allPartsOfSpeech)
{
    // "gloss=gloss" holds for every row with a gloss; it only lets each
    // condition after it begin with " AND ".
    Query query {
        QStringLiteral(
            "SELECT gloss,pos,hamnosys,mouthing,allowSRC,allowGOL,allowLOC,signID FROM sign WHERE gloss=gloss"),
        {}
    };
    if (!gloss.isEmpty()) {
        query.statement += QStringLiteral(" AND ") + LikePattern::condition(QStringLiteral("gloss"));
        query.values.append(LikePattern::anywhere(gloss));
    }
    // Token names without the framing of a stored token string, so that they
    // match anywhere inside one.
    const QString separator = HamNoSysTokens::HamSeparators[2];
    for (const QString &fragment : hamNoSysFragments) {
        if (fragment.isEmpty())
            continue;
        query.statement += QStringLiteral(" AND ") + LikePattern::condition(QStringLiteral("hamnosys"));
        query.values.append(
            LikePattern::anywhere(HamNoSysTokens::Ham2Tokens(fragment, QString(), separator, QString())));
    }
    if (!allPartsOfSpeech) {
        query.statement += QLatin1String(" AND pos=?");
        query.values.append(partOfSpeech(partOfSpeechItem));
    }
    return query;
}

QString SignSearch::partOfSpeech(const QString &item)
{
    const qsizetype blank = item.indexOf(QLatin1Char(' '));
    return blank < 0 ? item : item.left(blank);
}
