/*
 * Spells a text in capitals with dashes between its letters, keeping together the pairs that the
 * sign language writes as one. Each character is judged against the end of the result built so
 * far, and a last pass for German closes up SCH.
 */
#include "signentry/DashForm.h"

#include "signentry/LetterCase.h"

namespace {
bool sameLetter(QChar a, QChar b)
{
    return a.toCaseFolded() == b.toCaseFolded();
}

bool isOneOf(QChar c, QStringView letters)
{
    for (const QChar letter : letters) {
        if (sameLetter(c, letter))
            return true;
    }
    return false;
}

QStringView alphabet(SignLanguage language)
{
    if (language == SignLanguage::Dutch)
        return u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return u"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß";
}

// Whether c is written together with the letter before it, without a dash.
bool joins(QChar c, QChar previous, SignLanguage language)
{
    switch (language) {
    case SignLanguage::German:
        // German joins doubled letters except those listed: OTTO becomes O-TT-O.
        return sameLetter(c, previous) && !isOneOf(c, u"JZÄÖÜß");
    case SignLanguage::Dutch:
        // Dutch joins only the listed doubles, and J after I: IJS becomes IJ-S.
        return (sameLetter(c, previous) && isOneOf(previous, u"ABCDEFGKLMNPRSTUV"))
            || (sameLetter(c, u'J') && sameLetter(previous, u'I'));
    case SignLanguage::British:
        break;
    }
    return false;
}
} // namespace

QString DashForm::hyphenate(const QString &text, SignLanguage language)
{
    const QString s = LetterCase::upper(text);
    if (s.isEmpty())
        return s;
    // The first character stays whatever it is (a surrogate pair whole).
    const qsizetype first = s.front().isHighSurrogate() && s.size() > 1 && s.at(1).isLowSurrogate() ? 2 : 1;
    QString r = s.first(first);
    for (qsizetype i = first; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u' ') {
            r += c;
        } else if (!isOneOf(c, alphabet(language))) {
            // A dropped character leaves the end of the result unchanged, so its neighbours meet:
            // German "T.T" gives TT.
            continue;
        } else if (joins(c, r.back(), language) || r.back() == u' ') {
            r += c;
        } else {
            r += u'-';
            r += c;
        }
    }
    if (language == SignLanguage::German) {
        // Only the first S-C-H is closed up: SCHULE goes from S-C-H-U-L-E to SCH-U-L-E.
        const qsizetype at = r.indexOf(QLatin1String("S-C-H"), 0, Qt::CaseInsensitive);
        if (at >= 0)
            r.replace(at, 5, QStringLiteral("SCH"));
    }
    return r;
}
