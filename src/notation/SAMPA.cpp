/*
 * Translates text one UTF-16 unit at a time by searching a fixed table of pairs for each unit. One
 * unit always replaces one unit, so the result is as long as the input. A symbol written with
 * several characters is not recognised as a whole: each of its characters is looked up alone.
 */
#include "notation/SAMPA.h"

namespace {

struct Pair
{
    char16_t sampa;
    char16_t ipa;
};

const Pair s_sampaToIpa[] = {
    { u'A', u'\u0251' },
    { u'{', u'\u00E6' },
    { u'6', u'\u0250' },
    { u'Q', u'\u0252' },
    { u'E', u'\u025B' },
    { u'@', u'\u0259' },
    { u'3', u'\u025C' },
    { u'I', u'\u026A' },
    { u'O', u'\u0254' },
    { u'2', u'\u00F8' },
    { u'9', u'\u0153' },
    { u'&', u'\u0276' },
    { u'U', u'\u028A' },
    { u'}', u'\u0289' },
    { u'V', u'\u028C' },
    { u'Y', u'\u028F' },
    { u'B', u'\u03B2' },
    { u'C', u'\u00E7' },
    { u'D', u'\u00F0' },
    { u'G', u'\u0263' },
    { u'L', u'\u028E' },
    { u'J', u'\u0272' },
    { u'N', u'\u014B' },
    { u'R', u'\u0281' },
    { u'S', u'\u0283' },
    { u'T', u'\u03B8' },
    { u'H', u'\u0265' },
    { u'Z', u'\u0292' },
    { u'?', u'\u0294' },
    { u':', u'\u02D0' },
    { u'"', u'\u02C8' },
    { u'%', u'\u02CC' },
};

} // namespace

QString SAMPA::SampaToIPA(const QString &sampa)
{
    QString ipa = sampa;
    // Every table character is ASCII, so surrogate halves are never replaced.
    for (QChar &c : ipa) {
        for (const Pair &pair : s_sampaToIpa) {
            if (c.unicode() == pair.sampa) {
                c = QChar(pair.ipa);
                break;
            }
        }
    }
    return ipa;
}
