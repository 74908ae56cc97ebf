/*
 * Shows rendered text in a read-only text edit. Render takes plain text and lists of style records
 * from HTMLRenderer, and DoStyles turns the records into character formats over ranges of that
 * text. A record is a string whose numbered fields hold a range and mostly a value, read through
 * StyleRange. The lists outlive the rendering, because every caret or selection change walks the
 * link and anchor records again and either scrolls or raises LinkClicked. Signals and selection
 * handling run through guarded.
 */
#include "controls/windows/HTMLField.h"

#include "controls/HTMLRenderer.h"
#include "controls/StyleRange.h"
#include "platform/Guarded.h"
#include "platform/Numbers.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

HTMLField::HTMLField(QWidget *parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setAutoFormatting(QTextEdit::AutoNone);
    // A plain caret move and a changed selection are reported by different signals, and one user
    // action can raise both. selectionMayHaveChanged drops the report that brings nothing new.
    connect(this, &QTextEdit::cursorPositionChanged, this, &HTMLField::selectionMayHaveChanged);
    connect(this, &QTextEdit::selectionChanged, this, &HTMLField::selectionMayHaveChanged);
}

void HTMLField::open()
{
    if (m_opened)
        return;
    // Set before the signal goes out, so a handler that shows the field does not open it a second
    // time.
    m_opened = true;
    nowRendering = false;
    guarded([this] { Q_EMIT Open(); });
}

void HTMLField::showEvent(QShowEvent *event)
{
    QTextEdit::showEvent(event);
    open();
}

// pointSizeF gives -1 for a font whose size was set in pixels; QFontInfo then supplies the size in
// points of the font in use.
double HTMLField::ownTextSize() const
{
    const double points = font().pointSizeF();
    return points > 0 ? points : QFontInfo(font()).pointSizeF();
}

// The palette and linkColor are not touched here; Render sets both right after calling this.
void HTMLField::ClearAll()
{
    bolds.clear();
    italics.clear();
    headers.clear();
    fonts.clear();
    colors.clear();
    sizes.clear();
    links.clear();
    anchors.clear();
    clear();
    // The field's own size, font and colour, nothing switched on.
    setCurrentCharFormat(QTextCharFormat());
}

void HTMLField::Render(const QString &html)
{
    // While this is set, caret moves caused by replacing the text raise no LinkClicked.
    nowRendering = true;
    // Nothing of the styling is drawn until the text stands.
    setUpdatesEnabled(false);
    const HTMLRenderer::Result rendering = HTMLRenderer::Render(html, ownTextSize());
    // The title goes out before ClearAll, so a handler still finds the previous text and records
    // in the field.
    Q_EMIT GotTitle(rendering.title);
    // This also empties the record lists, so it has to come before they are filled below.
    ClearAll();

    bolds = rendering.bolds;
    italics = rendering.italics;
    headers = rendering.headers;
    fonts = rendering.fonts;
    colors = rendering.colors;
    sizes = rendering.sizes;
    links = rendering.links;
    anchors = rendering.anchors;
    linkColor = rendering.linkColor;
    QPalette colours = palette();
    colours.setColor(QPalette::Base, rendering.backgroundColor);
    colours.setColor(QPalette::Text, rendering.textColor);
    setPalette(colours);

    // The records count positions in exactly this text, so it must stand before DoStyles, which
    // cuts every range to its length.
    setPlainText(rendering.text);
    DoStyles();

    setTextCursor(QTextCursor(document()));
    // Moving the caret can scroll the view, so the scroll bar is set after it.
    verticalScrollBar()->setValue(0);
    m_lastSelectionStart = 0;
    m_lastSelectionLength = 0;
    setUpdatesEnabled(true);
    nowRendering = false;
}

void HTMLField::DoStyles()
{
    // characterCount includes the final paragraph separator: an empty document counts 1, which
    // gives length 0.
    const int length = document()->characterCount() - 1;
    // Every record as the format it merges over its range, in the order in
    // which they apply: where two set the same property the later one wins.
    struct Styled
    {
        int start;
        int end;
        QTextCharFormat format;
    };
    std::vector<Styled> styled;
    using Style = std::function<void(const QString &record, QTextCharFormat &format)>;
    const auto add = [&](const QStringList &records, const Style &style) {
        for (const QString &record : records) {
            // Only the part inside the text is styled; an empty or reversed
            // range styles nothing.
            const int start = std::clamp(Numbers::toInteger(StyleRange::number(record, 1)), 0, length);
            // With a length of 10, a record 5 to 40 becomes 5 to 10, while 12 to 20 becomes 10 to
            // 10 and is dropped.
            const int end = std::clamp(Numbers::toInteger(StyleRange::number(record, 2)), 0, length);
            if (end <= start)
                continue;
            QTextCharFormat format;
            style(record, format);
            // A style that set nothing, such as a font without a name, adds no bounds to the
            // sweep.
            if (!format.properties().isEmpty())
                styled.push_back({ start, end, format });
        }
    };
    add(bolds, [](const QString &, QTextCharFormat &format) { format.setFontWeight(QFont::Bold); });
    add(italics, [](const QString &, QTextCharFormat &format) { format.setFontItalic(true); });
    // A level other than 1, 2 or 3 is bold in the size it already has. Sizes are added later, so a
    // size record inside a header wins over these.
    add(headers, [](const QString &record, QTextCharFormat &format) {
        format.setFontWeight(QFont::Bold);
        const double level = StyleRange::number(record, 3);
        if (level == 1.0)
            format.setFontPointSize(24);
        else if (level == 2.0)
            format.setFontPointSize(18);
        else if (level == 3.0)
            format.setFontPointSize(16);
    });
    add(fonts, [](const QString &record, QTextCharFormat &format) {
        // A face without a name leaves the font as it is.
        const QString face = StyleRange::field(record, 3);
        if (!face.isEmpty())
            format.setFontFamilies({ face });
    });
    add(sizes, [](const QString &record, QTextCharFormat &format) {
        // Qt shows no text below 1 point; such a size leaves the size as it is.
        const int points = Numbers::toInteger(StyleRange::number(record, 3));
        if (points >= 1)
            format.setFontPointSize(points);
    });
    add(colors, [](const QString &record, QTextCharFormat &format) {
        format.setForeground(HTMLRenderer::ColorFromHex(StyleRange::field(record, 3)));
    });
    // Added last, so linkColor wins over a colour record inside the link.
    add(links, [this](const QString &, QTextCharFormat &format) {
        format.setForeground(linkColor);
        format.setFontUnderline(true);
    });
    if (styled.empty())
        return;

    // One sweep over the places where a range begins or ends: between two of
    // them every property comes from the last record that sets it there, and
    // the piece is merged once, all in one edit.
    std::vector<std::pair<int, int>> bounds; // position, record (negative: its end)
    bounds.reserve(styled.size() * 2);
    for (int i = 0; i < int(styled.size()); ++i) {
        bounds.emplace_back(styled[size_t(i)].start, i);
        // The extra 1 keeps the end of record 0 apart from its beginning: record 0 ends as -1 and
        // record 2 as -3, which the sweep turns back into 0 and 2.
        bounds.emplace_back(styled[size_t(i)].end, -i - 1);
    }
    // The order among equal positions does not matter: the sweep applies all bounds at a position
    // before it formats anything, and a record's two bounds never share a position.
    std::sort(bounds.begin(), bounds.end(),
        [](const std::pair<int, int> &a, const std::pair<int, int> &b) { return a.first < b.first; });
    std::map<int, std::set<int>> setters; // property: the records that set it here
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    // With bold over 0 to 10 and a size over 4 to 6, the bounds 0, 4, 6 and 10 give three merges:
    // bold, bold with the size, and bold again.
    for (size_t b = 0; b < bounds.size();) {
        const int at = bounds[b].first;
        for (; b < bounds.size() && bounds[b].first == at; ++b) {
            const int record = bounds[b].second >= 0 ? bounds[b].second : -bounds[b].second - 1;
            const auto properties = styled[size_t(record)].format.properties();
            for (auto property = properties.cbegin(); property != properties.cend(); ++property) {
                std::set<int> &records = setters[property.key()];
                if (bounds[b].second >= 0)
                    records.insert(record);
                else
                    records.erase(record);
            }
        }
        // Past the last bound no range is open, and there is no next position to read below.
        if (b == bounds.size())
            break;
        QTextCharFormat format;
        for (const auto &[property, records] : setters) {
            // The highest index is the record added last. When it ends, the next lower one that
            // still covers the text takes over the property.
            if (!records.empty())
                format.setProperty(property, styled[size_t(*records.rbegin())].format.property(property));
        }
        // A gap between ranges, where no record is open.
        if (format.properties().isEmpty())
            continue;
        cursor.setPosition(at);
        cursor.setPosition(bounds[b].first, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
}

void HTMLField::selectionMayHaveChanged()
{
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int length = cursor.selectionEnd() - start;
    if (start == m_lastSelectionStart && length == m_lastSelectionLength)
        return;
    // Stored before the handler runs, so a selection change made by the handler is compared with
    // the new values.
    m_lastSelectionStart = start;
    m_lastSelectionLength = length;
    guarded([this] { Event_SelChange(); });
}

void HTMLField::Event_SelChange()
{
    const int caret = textCursor().selectionStart();
    // A handler may render another text meanwhile: walk what was there.
    const QStringList records = links;
    const QStringList names = anchors;
    for (const QString &record : records) {
        const int start = Numbers::toInteger(StyleRange::number(record, 1));
        const int end = Numbers::toInteger(StyleRange::number(record, 2));
        // Both ends count: a link from 3 to 7 is hit by carets 3 up to and including 7, so two
        // links that meet at 7 are both followed there.
        if (caret < start || end < caret)
            continue;
        const QString target = StyleRange::field(record, 3);
        if (target.startsWith(u'#')) {
            // Letter case is ignored, and the walk does not stop at a match: of several anchors
            // with one name the last decides the place.
            for (const QString &anchor : names) {
                if (target.compare(u'#' + StyleRange::field(anchor, 2), Qt::CaseInsensitive) == 0)
                    scrollToOffset(Numbers::toInteger(StyleRange::number(anchor, 1)));
            }
        } else if (!nowRendering) {
            Q_EMIT LinkClicked(target);
        }
    }
}

void HTMLField::scrollToOffset(int offset)
{
    // An offset behind the end of the text finds no block and leaves the view where it is.
    const QTextBlock block = document()->findBlock(std::max(0, offset));
    if (!block.isValid())
        return;
    // Asking for the block's rectangle lays it out.
    qreal y = document()->documentLayout()->blockBoundingRect(block).top();
    // In a wrapped paragraph the block's top may lie far above the offset, so the height of the
    // line that holds it is added.
    if (const QTextLayout *layout = block.layout()) {
        const QTextLine line = layout->lineForTextPosition(offset - block.position());
        if (line.isValid())
            y += line.y();
    }
    verticalScrollBar()->setValue(int(y));
}
