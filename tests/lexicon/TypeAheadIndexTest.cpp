// The type-ahead search over a list's sort column: the same rows as a scan
// from the start row would find, whatever the order of the rows.

#include "lexicon/windows/TypeAheadIndex.h"
#include "support/QtPrinters.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {
// The scan the index stands for.
int scanDown(const QStringList &texts, int start, const QString &typed)
{
    // A start above the list begins at row 0; one past the end finds nothing.
    for (int row = std::max(0, start); row < texts.size(); ++row) {
        // A row matches when its key is not less than the typed text, which need not be its
        // beginning: "HAU" passes over HAND and stops at HAUS, and "B" would stop at HAND. The
        // typed text is compared as it is, so it must already be a key.
        if (!TypeAheadIndex::isSkipped(texts.at(row)) && !(TypeAheadIndex::key(texts.at(row)) < typed))
            return row;
    }
    return -1;
}

int scanUp(const QStringList &texts, int start, const QString &typed)
{
    // A start past the end begins at the last row; a negative one finds nothing.
    for (int row = std::min(start, int(texts.size()) - 1); row >= 0; --row) {
        if (!TypeAheadIndex::isSkipped(texts.at(row)) && !(TypeAheadIndex::key(texts.at(row)) < typed))
            return row;
    }
    return -1;
}
} // namespace

TEST(TypeAheadIndex, KeysAreUpperCaseWithUmlautsAsDigits)
{
    EXPECT_EQ(TypeAheadIndex::key(QStringLiteral("haus")), QStringLiteral("HAUS"));
    // Ä, Ö and Ü become 1, 2 and 3, which sort before the letters.
    EXPECT_EQ(TypeAheadIndex::key(QStringLiteral("Ärger über Öl")), QStringLiteral("1RGER 3BER 2L"));
    // Letter by letter: the sharp s stays one letter.
    EXPECT_EQ(TypeAheadIndex::key(QStringLiteral("straße")).size(), 6);
    // The first letter decides; an empty text is not skipped, but its key is less than whatever is
    // typed.
    EXPECT_TRUE(TypeAheadIndex::isSkipped(QStringLiteral("Übel")));
    EXPECT_TRUE(TypeAheadIndex::isSkipped(QStringLiteral("ßa")));
    EXPECT_FALSE(TypeAheadIndex::isSkipped(QStringLiteral("aÜ")));
    EXPECT_FALSE(TypeAheadIndex::isSkipped(QString()));
}

TEST(TypeAheadIndex, FindsWhatAScanFinds)
{
    const QStringList sorted { QStringLiteral("HAND"), QStringLiteral("HAUS"), QStringLiteral("HAUT") };
    const TypeAheadIndex index(sorted);
    EXPECT_EQ(index.firstFrom(0, QStringLiteral("H")), 0);
    EXPECT_EQ(index.firstFrom(0, QStringLiteral("HAU")), 1);
    // The start row itself counts, and the matching row 1 above it is not returned.
    EXPECT_EQ(index.firstFrom(2, QStringLiteral("HAU")), 2);
    EXPECT_EQ(index.firstFrom(0, QStringLiteral("U")), -1);
    EXPECT_EQ(index.lastFrom(2, QStringLiteral("HAU")), 2);
    // Row 0 is HAND, which is less than "HAU", and no row lies above it.
    EXPECT_EQ(index.lastFrom(0, QStringLiteral("HAU")), -1);
    EXPECT_EQ(TypeAheadIndex().firstFrom(0, QStringLiteral("A")), -1);
    EXPECT_EQ(TypeAheadIndex().lastFrom(0, QStringLiteral("A")), -1);

    // Rows in any order (a store's collation is not ours), with umlauts,
    // empty texts and rows that are never found.
    QRandomGenerator random(17);
    // Few letters and short texts make equal keys common, and the fixed seed repeats the same rows
    // in each run.
    const QString letters = QStringLiteral("abcHÄÖÜäöüßz");
    for (int size : { 1, 2, 7, 64, 1000 }) {
        QStringList texts;
        for (int row = 0; row < size; ++row) {
            QString text;
            const int length = random.bounded(4);
            for (int i = 0; i < length; ++i)
                text += letters.at(random.bounded(int(letters.size())));
            texts.append(text);
        }
        // Sorted by the raw texts, not by their keys: "H" comes before "a" here, while the key "A"
        // comes before "H".
        if (size == 1000)
            std::sort(texts.begin(), texts.end());
        const TypeAheadIndex tree(texts);
        for (int probe = 0; probe < 300; ++probe) {
            // The upper bound is exclusive, so starts run from -1 to size, one row beyond either
            // end.
            const int start = random.bounded(-1, size + 1);
            QString typed;
            const int length = 1 + random.bounded(3);
            for (int i = 0; i < length; ++i)
                typed += letters.at(random.bounded(int(letters.size())));
            typed = TypeAheadIndex::key(typed);
            ASSERT_EQ(tree.firstFrom(start, typed), start >= size ? -1 : scanDown(texts, start, typed))
                << size << " " << start << " " << typed.toStdString();
            ASSERT_EQ(tree.lastFrom(start, typed), start < 0 ? -1 : scanUp(texts, start, typed))
                << size << " " << start << " " << typed.toStdString();
        }
    }
}
