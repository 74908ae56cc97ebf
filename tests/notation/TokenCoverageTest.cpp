/*
 * Collects the names in the second column of the shipped symbol file and looks up token names from
 * three sources in that set. The first test scans the source text, which also reaches names on
 * paths that no call here takes. The second reads the alphabet files, and the third runs the
 * number and fingerspelling generators and checks their output, which also covers names put
 * together at run time.
 */
#include "notation/FingerSpelling.h"
#include "notation/NewNumbers.h"
#include "platform/TextLines.h"
#include "platform/windows/RecordingPrompter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

// Every token name that the notation code writes or looks for, and every
// token of the shipped manual alphabets, must be a symbol of the shipped table.

namespace {

// Names are stored case-folded, so every lookup has to fold its token in the same way. A failed
// read is recorded but does not stop the calling test.
QSet<QString> shippedTokenNames()
{
    QStringList lines;
    EXPECT_TRUE(TextLines::read(QStringLiteral(ORVIK_DATA_DIR "/HamSymbols.txt"), lines));
    QSet<QString> names;
    for (const QString &line : std::as_const(lines))
        names.insert(line.section(QLatin1Char('\t'), 1, 1).toCaseFolded());
    return names;
}

// Empty fields are skipped and an empty string passes without any check. Callers that need
// complete or non-empty notation have to test for that themselves.
void expectKnown(const QSet<QString> &names, const QString &tokens, const std::string &where)
{
    for (const QString &token : tokens.split(QLatin1Char(','), Qt::SkipEmptyParts))
        EXPECT_TRUE(names.contains(token.toCaseFolded())) << token.toStdString() << " in " << where;
}

} // namespace

TEST(TokenCoverage, EveryTokenNamedInTheNotationSourcesIsASymbol)
{
    const QSet<QString> names = shippedTokenNames();
    ASSERT_FALSE(names.isEmpty());
    // Token names are lower-case words beginning with "ham".
    const QRegularExpression token(QStringLiteral("\\bham[a-z0-9]+\\b"));
    // The scan covers files directly in this directory, not in subdirectories. It sees plain text,
    // so comments count too: a lower-case word such as "hamster" in one would be reported as an
    // unknown token. HamSymbolsMap is not matched, because the pattern is case-sensitive.
    const QDir sources(QStringLiteral(ORVIK_SOURCE_DIR "/src/notation"));
    const QStringList files = sources.entryList({ QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    int found = 0;
    for (const QString &file : files) {
        QStringList lines;
        ASSERT_TRUE(TextLines::read(sources.filePath(file), lines));
        for (const QString &line : std::as_const(lines)) {
            auto it = token.globalMatch(line);
            while (it.hasNext()) {
                const QString name = it.next().captured(0);
                ++found;
                EXPECT_TRUE(names.contains(name.toCaseFolded())) << name.toStdString() << " in " << file.toStdString();
            }
        }
    }
    // Guards against an empty pass: if the pattern stopped matching, no name would be checked and
    // the loop would succeed.
    EXPECT_GT(found, 100);
}

TEST(TokenCoverage, ManualAlphabetsUseOnlySymbols)
{
    const QSet<QString> names = shippedTokenNames();
    for (const char *file : { "FingerSpellingGB.txt", "FingerSpellingNL.txt" }) {
        QStringList lines;
        ASSERT_TRUE(TextLines::read(QStringLiteral(ORVIK_DATA_DIR "/") + QLatin1String(file), lines));
        for (const QString &line : std::as_const(lines)) {
            const QString tokens = line.section(QLatin1Char('\t'), 1, 1);
            // Split without skipping empty parts, unlike in expectKnown, so that "a,,b" or a
            // missing token field shows up as an empty string.
            const QStringList fields = tokens.split(QLatin1Char(','));
            // No empty fields: every letter is a complete notation.
            EXPECT_FALSE(fields.contains(QString())) << file << " " << line.toStdString();
            expectKnown(names, tokens, file);
        }
    }
}

TEST(TokenCoverage, GeneratedSignsUseOnlySymbols)
{
    // Has to exist before the generators run, so that the final check can show that none of them
    // raised a message.
    RecordingPrompter prompter;
    TestFolder folder(TestFolder::Contents::ProgramData);
    const QSet<QString> names = shippedTokenNames();
    const QStringList measures
        = { QStringLiteral("-te"), QStringLiteral("Stunden"), QStringLiteral("Wochen"), QStringLiteral("Monate"),
              QStringLiteral("Jahre"), QStringLiteral("Cent"), QStringLiteral("Euro"), QStringLiteral("o'clock") };
    for (SignLanguage language : { SignLanguage::British, SignLanguage::German, SignLanguage::Dutch }) {
        for (std::int32_t n = 0; n <= 2100; ++n)
            expectKnown(names, NewNumbers::ComputeNumberIncorporationHNS(n, QString(), language), std::to_string(n));
        // Values past the continuous range, up to the largest 32-bit signed integer, reach the
        // longer numbers without trying every one.
        for (std::int32_t n : { 9999, 10000, 123456, 2147483647 })
            expectKnown(names, NewNumbers::ComputeNumberIncorporationHNS(n, QString(), language), std::to_string(n));
        for (const QString &measure : measures) {
            for (std::int32_t n = 1; n <= 10; ++n)
                expectKnown(
                    names, NewNumbers::ComputeNumberIncorporationHNS(n, measure, language), measure.toStdString());
        }
        // The hyphens set the letters apart, and the end of the word adds the groups SCH and CH,
        // the umlauts and the sharp s to the plain alphabet.
        const QString word = QStringLiteral("A-B-C-D-E-F-G-H-I-J-K-L-M-N-O-P-Q-R-S-T-U-V-W-X-Y-Z-SCH-Ä-Ö-Ü-ß-CH");
        const QString spelled = FingerSpelling::ComputeAlpha(word, language);
        // An empty result would satisfy expectKnown, so a minimum length is required first.
        EXPECT_GT(spelled.size(), 200);
        expectKnown(names, spelled, "fingerspelling");
    }
    for (const char *key : { "THOUSAND_NL", "HUNDRED_NL", "TYxx9_NL", "TEEN_NL", "TEEN_DE" }) {
        NewNumbers::NumberIncorporationDE(7);
        expectKnown(names, NewNumbers::signObject(QLatin1String(key)), key);
    }
    EXPECT_TRUE(prompter.messages().isEmpty());
}
