/*
 * Checks the data files under ORVIK_DATA_DIR against each other and against the code that uses
 * them: the symbol table against the button layout, and the classifier list against the pictures
 * in the folder CL. The layout tests go through PaletteMap, the picture tests through
 * ClassifierLookup::PicturePath and Qt's image reader. Both helpers read their file afresh on each
 * call and report a failed read without stopping the test, so a caller goes on with whatever lines
 * came back.
 */
#include "choosers/ClassifierLookup.h"
#include "choosers/PaletteMap.h"
#include "platform/TextLines.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QSet>

#include <gtest/gtest.h>

namespace {
QString dataFile(const QString &name)
{
    return QStringLiteral(ORVIK_DATA_DIR) + QLatin1Char('/') + name;
}

// Token name of every symbol, letter case folded, in the order of the table.
QStringList symbolNames()
{
    QStringList lines;
    EXPECT_TRUE(TextLines::read(dataFile(QStringLiteral("HamSymbols.txt")), lines));
    QStringList names;
    // A line without a tab has no second column; value(1) then gives an empty string, so the line
    // still counts as one entry.
    for (const QString &line : lines)
        names.append(line.split(QLatin1Char('\t')).value(1).trimmed().toCaseFolded());
    return names;
}

PaletteMap shippedLayout()
{
    QStringList lines;
    EXPECT_TRUE(TextLines::read(dataFile(QStringLiteral("Layout.txt")), lines));
    return PaletteMap::fromLines(lines);
}

TEST(ShippedLayout, EverySymbolHasExactlyOneButton)
{
    const QStringList symbols = symbolNames();
    // Fatal, because a short table would leave the loops below with too little to compare.
    ASSERT_EQ(symbols.size(), 209);
    QHash<QString, int> seen;
    const PaletteMap map = shippedLayout();
    for (const PaletteMap::Button &button : map.buttons()) {
        // Tokens are folded in the same way as in symbolNames(), so letter case cannot cause a
        // mismatch. split() keeps empty parts: a stray comma adds an empty token, which is looked
        // up below like the others.
        for (const QString &token : button.tokens.split(QLatin1Char(',')))
            ++seen[token.trimmed().toCaseFolded()];
    }
    // The two loops look in opposite directions: this one finds symbols with no button or with
    // several, the next one finds tokens that are not in the table.
    for (const QString &symbol : symbols)
        EXPECT_EQ(seen.value(symbol), 1) << symbol.toStdString();
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        EXPECT_TRUE(symbols.contains(it.key())) << "not a symbol: " << it.key().toStdString();
}

TEST(ShippedLayout, ButtonsFitTheirPageAtScaleOneAndNeverOverlap)
{
    QStringList lines;
    ASSERT_TRUE(TextLines::read(dataFile(QStringLiteral("Layout.txt")), lines));
    EXPECT_EQ(PaletteMap::Number(lines.first()), 1.0);
    const PaletteMap map = shippedLayout();
    EXPECT_EQ(map.buttons().size(), lines.size() - 1) << "every line after the first is a button";
    // The tab panel is 298 x 262; its pages start below the tab captions.
    const QRect page(0, 0, 297, 262);
    // Indexed directly by page number, which starts at 1, hence the extra slot.
    QList<QRect> placed[PaletteMap::PageCount + 1];
    for (const PaletteMap::Button &button : map.buttons()) {
        const QRect rect(button.left, button.top, button.width, button.height);
        EXPECT_TRUE(page.contains(rect)) << button.tokens.toStdString();
        // Comparing with the buttons already placed on the page covers each pair once. Buttons
        // that only touch pass: one with left 0 and width 10 ends at pixel 9, so a neighbour may
        // start at 10.
        for (const QRect &other : placed[button.page])
            EXPECT_FALSE(rect.intersects(other)) << button.tokens.toStdString();
        placed[button.page].append(rect);
    }
    for (int p = 1; p <= PaletteMap::PageCount; ++p)
        EXPECT_FALSE(placed[p].isEmpty()) << "page " << p;
}

TEST(ShippedPictures, EveryHandshapeOfTheShippedClassifiersHasAPicture)
{
    QStringList lines;
    ASSERT_TRUE(TextLines::read(dataFile(QStringLiteral("classifiers.txt")), lines));
    ASSERT_FALSE(lines.isEmpty());
    // The names as file-name codes, without the symbol tables: the handshape
    // tokens of these notations are the first ones, up to the orientation.
    const QHash<QString, QString> codes { { "hamfist", "a" }, { "hamflathand", "b" }, { "hamfinger2", "c" },
        { "hamfinger23", "d" }, { "hamfinger23spread", "e" }, { "hamfinger2345", "f" }, { "hampinch12", "g" },
        { "hampinchall", "h" }, { "hampinch12open", "i" }, { "hamcee12", "j" }, { "hamceeall", "k" },
        { "hamceeopen", "l" }, { "hamthumboutmod", "m" }, { "hamthumbacrossmod", "n" }, { "hamthumbopenmod", "o" },
        { "hamfingerstraightmod", "p" }, { "hamfingerbendmod", "q" }, { "hamfingerhookmod", "r" },
        { "hamdoublebent", "s" }, { "hamdoublehooked", "t" } };
    const QString folder = dataFile(QStringLiteral("CL"));
    for (const QString &line : lines) {
        QString name;
        // Tokens add their code until the first one without a code. For example
        // "hamfinger2,hamthumbacrossmod" followed by an orientation token gives "cn".
        for (const QString &token : line.section(QLatin1Char('\t'), 1).split(QLatin1Char(','))) {
            if (!codes.contains(token))
                break;
            name += codes.value(token);
        }
        const QString path = ClassifierLookup::PicturePath(folder, name);
        EXPECT_TRUE(QFile::exists(path)) << line.toStdString();
    }
}

TEST(ShippedPictures, EveryPictureIsAGifThatFitsItsRow)
{
    const QDir folder(dataFile(QStringLiteral("CL")));
    const QStringList files = folder.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    QSet<QString> names;
    for (const QString &file : files) {
        EXPECT_TRUE(file.endsWith(QLatin1String(".gif"))) << file.toStdString();
        // Unique without regard to letter case, so any file system keeps them apart.
        EXPECT_FALSE(names.contains(file.toCaseFolded())) << file.toStdString();
        names.insert(file.toCaseFolded());
        QImageReader reader(folder.filePath(file));
        // Asked before read(), because a reader whose image has already been taken may report an
        // empty format.
        EXPECT_EQ(reader.format(), QByteArray("gif")) << file.toStdString();
        const QImage image = reader.read();
        // A null image measures 0 x 0 and would pass both size limits.
        ASSERT_FALSE(image.isNull()) << file.toStdString();
        // Drawn 30 pixels into a cell of a 70 pixel row.
        EXPECT_LE(image.height(), 70);
        EXPECT_LE(image.width(), 120);
    }
}
} // namespace
