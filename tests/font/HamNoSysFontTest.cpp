/*
 * Checks that the notation font loads from the program folder and can draw the program's symbols.
 * The suite setup loads it once and keeps the answer in a static flag, which the fixture's tests
 * assert before they measure anything. The glyph tests read the symbols from a tab-separated data
 * file and examine their outlines through a raw font at a large pixel size. The last test goes
 * through metrics, layout and painting instead, and counts the dark pixels of the result.
 */
#include "platform/windows/HamNoSysFont.h"
#include "platform/Folders.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {
struct Symbol
{
    char32_t code;
    QString name;
};

// Every symbol of the program's table: field 2 the name, field 3 the code point.
QList<Symbol> symbolTable()
{
    QList<Symbol> symbols;
    QFile file(QStringLiteral(ORVIK_DATA_DIR "/HamSymbols.txt"));
    // An unreadable table gives an empty list; the count of 209 in EverySymbolOfTheTableHasAGlyph
    // turns that into a failure.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return symbols;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QStringList fields = stream.readLine().split(QLatin1Char('\t'));
        bool ok = false;
        // value() gives an empty string for a line with fewer than three fields, and the
        // conversion then fails, so such lines are skipped. A true ok therefore also guarantees
        // that at(1) exists. Indexes count from 0: a third field of E002 gives 0xE002.
        const uint code = fields.value(2).toUInt(&ok, 16);
        if (ok)
            symbols.append(Symbol { char32_t(code), fields.at(1) });
    }
    return symbols;
}

QString text(const QList<char32_t> &codes)
{
    return QString::fromUcs4(codes.constData(), codes.size());
}

// An outline as text, so that equal outlines compare equal.
QString outlineKey(const QPainterPath &path)
{
    QString key;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        // Coordinates are rounded to one decimal, so a move to (12.04, -3) becomes "0 12.0 -3.0;".
        // The element type is part of the key, which keeps a line and a curve through the same
        // points apart.
        key += QStringLiteral("%1 %2 %3;").arg(int(element.type)).arg(element.x, 0, 'f', 1).arg(element.y, 0, 'f', 1);
    }
    return key;
}

class HamNoSysFontTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The folder is set just for the load and reset afterwards, so that later tests do not
        // inherit it.
        Folders::setProgramFolder(QStringLiteral(ORVIK_PROGRAM_DIR));
        s_loaded = HamNoSysFont::load();
        Folders::setProgramFolder(QString());
    }

    // The loaded font at one pixel per font unit.
    static QRawFont unitFont()
    {
        QFont font(HamNoSysFont::family());
        font.setPixelSize(1000);
        return QRawFont::fromFont(font);
    }

    static inline bool s_loaded = false;
};

TEST_F(HamNoSysFontTest, LoadsTheFamilyFromTheProgramFolderUnderEverySpelling)
{
    ASSERT_TRUE(s_loaded);
    EXPECT_TRUE(HamNoSysFont::isAvailable());
    EXPECT_TRUE(HamNoSysFont::load()) << "a second call only answers";
    // The names the windows use for it.
    for (const char *name : { "HamNoSysUnicode", "HamnosysUnicode", "HamnoSysUnicode" }) {
        // QFontInfo describes the font actually matched, not the one asked for, so an unknown
        // spelling would show a substitute's family here.
        const QFontInfo info { QFont(QString::fromLatin1(name)) };
        EXPECT_EQ(info.family().toStdString(), HamNoSysFont::family().toStdString()) << name;
    }
}

TEST(HamNoSysFontMissingTest, MissingFileOnlyAnswersWhetherTheFamilyIsKnownAnyway)
{
    // A font installed on the system may still provide the family.
    const bool installed = QFontDatabase::families().contains(HamNoSysFont::family(), Qt::CaseInsensitive);
    TestFolder folder;
    // The expected value was read before load() ran, so one pair of checks covers both a known and
    // an unknown family.
    EXPECT_EQ(HamNoSysFont::load(), installed);
    EXPECT_EQ(HamNoSysFont::isAvailable(), installed);
}

TEST_F(HamNoSysFontTest, EverySymbolOfTheTableHasAGlyph)
{
    ASSERT_TRUE(s_loaded);
    const QRawFont font = unitFont();
    ASSERT_TRUE(font.isValid());
    // A font request that finds no match yields a substitute; without this check the glyph tests
    // could measure the wrong font.
    ASSERT_EQ(font.familyName().toStdString(), HamNoSysFont::family().toStdString());
    const QList<Symbol> symbols = symbolTable();
    ASSERT_EQ(symbols.size(), 209);
    for (const Symbol &symbol : symbols)
        EXPECT_TRUE(font.supportsCharacter(symbol.code)) << symbol.name.toStdString();
    EXPECT_TRUE(font.supportsCharacter(U' '));
}

TEST_F(HamNoSysFontTest, NoTwoSymbolsShareAnOutline)
{
    ASSERT_TRUE(s_loaded);
    const QRawFont font = unitFont();
    QHash<QString, QString> owners;
    for (const Symbol &symbol : symbolTable()) {
        // A space has no outline, so the emptiness check below would fail on it.
        if (symbol.code == U' ')
            continue;
        const QList<quint32> glyphs = font.glyphIndexesForString(text({ symbol.code }));
        ASSERT_EQ(glyphs.size(), 1);
        const QPainterPath outline = font.pathForGlyph(glyphs.first());
        EXPECT_FALSE(outline.isEmpty()) << symbol.name.toStdString() << " draws nothing";
        const QString key = outlineKey(outline);
        const auto previous = owners.constFind(key);
        if (previous != owners.constEnd())
            ADD_FAILURE() << symbol.name.toStdString() << " looks like " << previous.value().toStdString();
        // The newest symbol takes over the key, so a third equal outline is reported against the
        // second one.
        owners.insert(key, symbol.name);
    }
}

TEST_F(HamNoSysFontTest, EveryGlyphStaysWithinAscentAndDescent)
{
    ASSERT_TRUE(s_loaded);
    const QRawFont font = unitFont();
    // Outlines run downwards from the baseline: the ascent above it is negative y.
    const qreal top = -font.ascent() - 0.5;
    // Half a pixel is allowed for rounding on both sides: an ascent of 800 would give a top limit
    // of -800.5.
    const qreal bottom = font.descent() + 0.5;
    for (const Symbol &symbol : symbolTable()) {
        const QList<quint32> glyphs = font.glyphIndexesForString(text({ symbol.code }));
        // A symbol without an index falls back to glyph 0. Glyphs with a null box, such as a
        // blank, have nothing to measure.
        const QRectF box = font.pathForGlyph(glyphs.value(0)).boundingRect();
        if (box.isNull())
            continue;
        EXPECT_GE(box.top(), top) << symbol.name.toStdString();
        EXPECT_LE(box.bottom(), bottom) << symbol.name.toStdString();
    }
}

TEST_F(HamNoSysFontTest, NotationOfTenSymbolsRendersOnOneLineAt16Points)
{
    ASSERT_TRUE(s_loaded);
    // symmpar finger2 thumbacrossmod extfingeru palmu chest touch moveo repeatfromstart fingerbendmod
    const QString notation = text({ 0xE0E8, 0xE002, 0xE00D, 0xE020, 0xE038, 0xE052, 0xE0D1, 0xE089, 0xE0D8, 0xE011 });
    QImage image(600, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QFont font(QStringLiteral("HamnosysUnicode"));
    font.setPointSize(16);

    // Fits the 22-pixel rows of the sign lists, one line high.
    const QFontMetricsF metrics(font, &image);
    EXPECT_LE(metrics.height(), 22.0);
    const qreal advance = metrics.horizontalAdvance(notation);
    // Points become pixels at 72 to the inch: at 96 dpi an em is 21.3 pixels, so ten symbols must
    // advance between 53.3 and 170.7.
    const qreal em = 16.0 * image.logicalDpiY() / 72.0;
    EXPECT_GT(advance, 10 * 0.25 * em);
    EXPECT_LT(advance, 10 * 0.8 * em);

    // Every glyph comes from our font, none from a fallback.
    QTextLayout layout(notation, font, &image);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    EXPECT_EQ(layout.lineCount(), 1);
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QString family = run.rawFont().familyName();
        EXPECT_EQ(family.compare(HamNoSysFont::family(), Qt::CaseInsensitive), 0) << family.toStdString();
    }

    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(10, 40), notation);
    painter.end();

    // Both start outside the image, so the first dark pixel replaces them. With no ink the width
    // would be -1 - 600 + 1 = -600, which fails the checks below.
    int left = image.width();
    int right = -1;
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                ++inked;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_GT(inked, 150);
    const int inkWidth = right - left + 1;
    EXPECT_GT(inkWidth, 0.8 * advance);
    EXPECT_LT(inkWidth, advance + em);
}
} // namespace
