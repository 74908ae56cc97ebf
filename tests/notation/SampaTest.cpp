#include "notation/SAMPA.h"

#include <gtest/gtest.h>

// Checks that SampaToIPA replaces characters singly, without treating pairs such as "tS" as a
// unit, and leaves those outside its table alone.
TEST(SAMPA, CharactersOfTheTableBecomeIPA)
{
    const struct
    {
        const char *sampa;
        const char *ipa;
    } cases[] = {
        { "StUnd@", "ʃtʊndə" },
        { " zi:b@n", " ziːbən" },
        { "aI", "aɪ" },
        { "a", "a" },
        { "", "" },
        { "tS", "tʃ" },
        { "A{6QE@3IO29&U}VYBCDGLJNRSTHZ?:\"%", "ɑæɐɒɛəɜɪɔøœɶʊʉʌʏβçðɣʎɲŋʁʃθɥʒʔːˈˌ" },
        // Letter case counts; everything else stays.
        { "aeiou_=ß😀", "aeiou_=ß😀" },
    };
    for (const auto &c : cases) {
        const QString sampa = QString::fromUtf8(c.sampa);
        const QString ipa = SAMPA::SampaToIPA(sampa);
        EXPECT_EQ(ipa, QString::fromUtf8(c.ipa)) << c.sampa;
        // Each replacement is one UTF-16 unit for one, so positions in both strings correspond.
        EXPECT_EQ(ipa.size(), sampa.size()) << c.sampa;
    }
}
