/*
 * Turns text from drops and from the lexicon into typed values: a kind with its number, a bare
 * number, or a lock decision.
 */
#include "utterance/windows/KeyDragText.h"

#include "lexicon/SignID.h"

namespace KeyDragText {

std::optional<qlonglong> wholeNumber(const QString &key)
{
    return SignID::parse(key.trimmed());
}

Key parse(const QString &dropped)
{
    static const struct
    {
        QLatin1String prefix;
        Kind kind;
    } prefixes[] = {
        { QLatin1String("signID="), Kind::Sign },
        { QLatin1String("types.id="), Kind::Sign },
        { QLatin1String("tags.id="), Kind::Phrase },
    };
    for (const auto &p : prefixes) {
        if (!dropped.startsWith(p.prefix, Qt::CaseInsensitive))
            continue;
        const QString key = dropped.mid(p.prefix.size()).trimmed();
        const auto id = wholeNumber(key);
        // A known prefix with a bad key ends the search: "tags.id=12a" comes out as Other with id
        // 0 and no text.
        if (!id)
            return {};
        return { p.kind, *id, key };
    }
    return {};
}

bool locksTier(const QString &flag)
{
    return flag.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || flag == QLatin1String("0");
}

} // namespace KeyDragText
