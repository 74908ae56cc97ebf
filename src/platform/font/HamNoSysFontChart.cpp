// Draws a chart of every HamNoSys symbol of the font, grouped as in the symbol
// table, and sample notation strings at the sizes the program uses.
//
// usage: hamnosys-font-chart FONT.ttf HamSymbols.txt SAMPLES.txt OUTPUT.png

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// What one cell shows and how samples reach it: toText() finds the code by the token, drawCell()
// finds the glyph by the code.
struct Symbol
{
    QString label;
    QString token;
    char32_t code = 0;
};

// A run of neighbouring table lines with the same title, in file order.
struct Group
{
    QString title;
    QList<Symbol> symbols;
};

// Columns counts cells, the other sizes are pixels: 14 cells of 96 and two margins of 24 make an
// image 1392 wide.
constexpr int Columns = 14;
constexpr int CellWidth = 96;
// drawCell() puts its two text rows 79 and 92 pixels below the cell's top, so a larger GlyphPixels
// needs a taller cell or the glyphs run into them.
constexpr int CellHeight = 108;
constexpr int TitleHeight = 18;
constexpr int GlyphPixels = 64;
constexpr int Margin = 24;
constexpr int SampleHeight = 92;

// A file that cannot be opened gives no lines, which main() reports for the symbol table as having
// no symbols.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream stream(&file);
    QStringList lines;
    while (!stream.atEnd())
        lines << stream.readLine();
    return lines;
}

// Lines read "group (subgroup): label<TAB>token<TAB>code[<TAB>key]"; one group per heading.
QList<Group> readGroups(const QStringList &lines)
{
    QList<Group> groups;
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 3 || fields.at(2).isEmpty())
            continue;
        bool ok = false;
        const uint code = fields.at(2).toUInt(&ok, 16);
        // The blank has no ink to show, so it gets no cell; main() adds its token to the codes by
        // hand.
        if (!ok || code == 0x20)
            continue;
        // The last ": " divides title from label, so a title may hold one itself: "a: b: c" gives
        // title "a: b" and label "c". Without one, the whole field is the title and the token
        // serves as label.
        const int colon = fields.at(0).lastIndexOf(QLatin1String(": "));
        const QString title = colon < 0 ? fields.at(0) : fields.at(0).left(colon);
        const QString label = colon < 0 ? fields.at(1) : fields.at(0).mid(colon + 2);
        // Only the last group is compared, so a title that comes back after another one opens a
        // second group.
        if (groups.isEmpty() || groups.last().title != title)
            groups.append(Group { title, {} });
        groups.last().symbols.append(Symbol { label, fields.at(1), char32_t(code) });
    }
    return groups;
}

// Turns blank-separated tokens into characters with no blanks between them. The first token not
// found goes into unknown and empties the result; otherwise unknown is left alone. The keys of
// codes must be case-folded, as the lookup folds the token.
QString toText(const QString &tokens, const QHash<QString, char32_t> &codes, QString *unknown)
{
    QString text;
    for (const QString &token : tokens.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto found = codes.constFind(token.toCaseFolded());
        if (found == codes.constEnd()) {
            *unknown = token;
            return {};
        }
        text += QString::fromUcs4(&found.value(), 1);
    }
    return text;
}

void drawCell(QPainter &painter, const QRawFont &raw, const Symbol &symbol, const QRect &cell, const QFont &labelFont)
{
    // A character the font lacks gives index 0, the font's missing-glyph shape, so the gap shows
    // in the chart.
    const quint32 index = raw.glyphIndexesForString(QString::fromUcs4(&symbol.code, 1)).value(0);
    // Glyphs are drawn from overlapping pieces, filled like text: non-zero.
    QPainterPath path = raw.pathForGlyph(index);
    path.setFillRule(Qt::WindingFill);
    const qreal advance = raw.advancesForGlyphIndexes(QList<quint32> { index }).value(0).x();
    // The font's ascent, not the glyph's own height, sets the baseline, so it lies level across a
    // row of cells.
    const qreal baseline = cell.top() + 8 + raw.ascent();

    // Glyphs with an advance sit centred on it; marks without one are centred on their ink.
    qreal originX = cell.center().x() - advance / 2;
    if (advance < 1)
        originX = cell.center().x() - path.boundingRect().center().x();

    painter.setPen(QPen(QColor(200, 215, 235), 1));
    painter.drawLine(QPointF(cell.left() + 6, baseline), QPointF(cell.right() - 6, baseline));
    // The upright lines mark where the advance starts and ends; a mark without an advance would
    // get two lines on one spot.
    if (advance >= 1) {
        const qreal top = baseline - raw.ascent();
        const qreal bottom = baseline + raw.descent();
        painter.drawLine(QPointF(originX, top), QPointF(originX, bottom));
        painter.drawLine(QPointF(originX + advance, top), QPointF(originX + advance, bottom));
    }
    // A pen would add an outline and make the strokes look heavier than the font draws them.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(path.translated(originX, baseline));

    painter.setPen(Qt::black);
    painter.setFont(labelFont);
    const QRect labelRect(cell.left(), cell.bottom() - 28, cell.width(), 14);
    painter.drawText(labelRect, Qt::AlignCenter, symbol.label);
    painter.setPen(QColor(110, 110, 110));
    // The code is padded to four hexadecimal digits, so 0x41 reads 0041.
    painter.drawText(labelRect.translated(0, 13), Qt::AlignCenter,
        QStringLiteral("%1").arg(uint(symbol.code), 4, 16, QLatin1Char('0')).toUpper());
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s FONT.ttf HamSymbols.txt SAMPLES.txt OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QString fontPath = QString::fromLocal8Bit(argv[1]);
    const int id = QFontDatabase::addApplicationFont(fontPath);
    // The file is loaded twice: the raw font gives outlines and metrics for the cells, the
    // registered family sets the sample texts.
    const QRawFont raw(fontPath, GlyphPixels);
    if (id < 0 || !raw.isValid()) {
        std::fprintf(stderr, "cannot load %s\n", argv[1]);
        return 1;
    }
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    const QList<Group> groups = readGroups(readLines(QString::fromLocal8Bit(argv[2])));
    if (groups.isEmpty()) {
        std::fprintf(stderr, "no symbols in %s\n", argv[2]);
        return 1;
    }
    QHash<QString, char32_t> codes;
    for (const Group &group : groups) {
        for (const Symbol &symbol : group.symbols)
            codes.insert(symbol.token.toCaseFolded(), symbol.code);
    }
    // readGroups() skips code 0x20, so without this entry a sample with a blank in it would fail
    // as unknown.
    codes.insert(QStringLiteral("hamspace"), U' ');
    QStringList samples;
    for (const QString &line : readLines(QString::fromLocal8Bit(argv[3]))) {
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            samples << line.trimmed();
    }

    QFont titleFont(QStringLiteral("DejaVu Sans"));
    titleFont.setPixelSize(20);
    titleFont.setBold(true);
    QFont headingFont(QStringLiteral("DejaVu Sans"));
    headingFont.setPixelSize(11);
    headingFont.setBold(true);
    QFont labelFont(QStringLiteral("DejaVu Sans"));
    labelFont.setPixelSize(10);

    // Groups flow along the rows, each under its title and as wide as its title needs.
    struct Placed
    {
        // Points into groups, which is const and outlives this list, so the address stays valid.
        const Group *group;
        int row;
        int column;
        // Cells reserved, which can be more than the symbols drawn when the title is wider than
        // they are.
        int span;
    };
    QList<Placed> placed;
    const QFontMetrics headingMetrics(headingFont);
    int row = 0;
    int column = 0;
    for (const Group &group : groups) {
        // Rounds up to whole cells with 12 pixels to spare: a title 100 pixels wide needs 112 and
        // so takes 2 cells of 96.
        const int titleCells = (headingMetrics.horizontalAdvance(group.title) + 12 + CellWidth - 1) / CellWidth;
        int remaining = int(group.symbols.size());
        int first = 0;
        while (remaining > 0) {
            // Only a group's first piece makes room for the title. A group of 20 symbols becomes a
            // piece of 14 and one of 6; a single symbol under a title of 2 cells takes a span of
            // 2.
            const int span = std::min(std::max(remaining, first == 0 ? titleCells : 1), Columns);
            // A piece is never broken here: at column 10 a span of 5 would reach 15, so it starts
            // the next row. No span exceeds Columns, so a fresh row has room for it.
            if (column + span > Columns) {
                ++row;
                column = 0;
            }
            const int count = std::min(remaining, span);
            placed.append(Placed { &group, row, column, span });
            column += span;
            remaining -= count;
            first += count;
        }
    }
    const int rows = row + 1;
    const int width = 2 * Margin + Columns * CellWidth;
    // Must add up to the steps y takes below: 40 for the title, the rows, 10 and 30 around the
    // second heading, then SampleHeight for each sample. A step changed in one place has to change
    // in the other.
    const int height
        = Margin + 40 + rows * (TitleHeight + CellHeight) + 40 + int(samples.size()) * SampleHeight + Margin;

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    int y = Margin;
    painter.setFont(titleFont);
    painter.drawText(Margin, y + 20, family + QStringLiteral(": every symbol"));
    y += 40;
    // How many symbols of each group are already drawn, so a later piece goes on where the one
    // before it stopped.
    QHash<const Group *, int> drawn;
    for (const Placed &place : placed) {
        const int left = Margin + place.column * CellWidth;
        const int top = y + place.row * (TitleHeight + CellHeight);
        int &done = drawn[place.group];
        // A new entry starts at 0, so the title appears over the first piece only.
        if (done == 0) {
            painter.setPen(QColor(30, 60, 120));
            painter.setFont(headingFont);
            painter.drawText(QRect(left + 2, top, place.span * CellWidth - 4, TitleHeight),
                Qt::AlignLeft | Qt::AlignVCenter, place.group->title);
        }
        // The same count as in the layout pass: for 20 symbols the first piece draws 14 and the
        // second the 6 left.
        const int count = std::min(int(place.group->symbols.size()) - done, place.span);
        for (int i = 0; i < count; ++i) {
            const QRect cell(left + i * CellWidth, top + TitleHeight, CellWidth, CellHeight);
            painter.setPen(QColor(225, 225, 225));
            // drawCell() leaves a black brush behind, which would fill the next frame.
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell.adjusted(1, 1, -1, -1));
            drawCell(painter, raw, place.group->symbols.at(done + i), cell, labelFont);
        }
        done += count;
    }
    y += rows * (TitleHeight + CellHeight);

    // Whole notations as the program sets them: 16 pt in tables and fields, 24 pt in the large fields.
    y += 10;
    painter.setPen(Qt::black);
    painter.setFont(headingFont);
    painter.drawText(Margin, y + 18, QStringLiteral("Notations at 16 pt and 24 pt"));
    y += 30;
    int failures = 0;
    for (const QString &sample : samples) {
        QString unknown;
        const QString text = toText(sample, codes, &unknown);
        // Samples are trimmed and not blank, so each has a token and an empty text means one was
        // unknown. The sample is skipped without moving y, and the chart is still written.
        if (text.isEmpty()) {
            std::fprintf(stderr, "unknown token %s in sample\n", qPrintable(unknown));
            ++failures;
            continue;
        }
        QFont small(family);
        small.setPointSize(16);
        QFont large(family);
        large.setPointSize(24);
        painter.setPen(Qt::black);
        painter.setFont(small);
        painter.drawText(Margin, y + 18, text);
        painter.setFont(large);
        painter.drawText(Margin, y + 52, text);
        painter.setPen(QColor(110, 110, 110));
        painter.setFont(labelFont);
        // The tokens themselves, wrapped over at most 26 pixels, end at 88 of the 92 that
        // SampleHeight allows.
        painter.drawText(QRect(Margin, y + 62, width - 2 * Margin, 26), Qt::AlignLeft | Qt::TextWordWrap, sample);
        y += SampleHeight;
    }
    // The painter has to let go of the image before it is saved.
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[4]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[4]);
        return 1;
    }
    // A skipped sample fails the run even though the image was saved, so a build step can notice
    // it.
    return failures == 0 ? 0 : 1;
}
