/*
 * Drives the HTML text field and checks what a user would notice: text, character formats,
 * palette, caret, scroll position and signals. The tests work through Field, which opens the
 * record lists and can read one character's format and place the caret. Most of them call Render
 * with a piece of HTML; one fills the record lists by hand, calls DoStyles and compares the
 * outcome with a document styled one record at a time. Offsets are 0-based positions in the shown
 * text, and records are strings with tab-separated parts.
 */
#include "controls/windows/HTMLField.h"

#include "support/CpuTimer.h"

#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace {

// The field with its records open to the tests.
class Field : public HTMLField
{
public:
    // Fixes the font at 12 points and the widget at 300 by 120 pixels, so that geometry does not
    // depend on the platform's defaults. The scroll test needs the small height: its roughly 120
    // lines cannot fit.
    Field()
    {
        QFont own = font();
        own.setPointSize(12);
        setFont(own);
        resize(300, 120);
    }

    using HTMLField::anchors;
    using HTMLField::bolds;
    using HTMLField::colors;
    using HTMLField::DoStyles;
    using HTMLField::headers;
    using HTMLField::italics;
    using HTMLField::linkColor;
    using HTMLField::links;
    using HTMLField::sizes;

    // The format of the character at a 0-based offset of the shown text.
    QTextCharFormat formatAt(int offset) const
    {
        // charFormat() reports the character before the cursor's position, so the position goes
        // one past the wanted character. After a line break it would report the next block's first
        // character instead, so pass offsets of visible characters.
        QTextCursor cursor(document());
        cursor.setPosition(offset);
        cursor.setPosition(offset + 1, QTextCursor::KeepAnchor);
        return cursor.charFormat();
    }

    // Without a position this sets a bare caret; a position below anchor gives a backward
    // selection. The moves happen on a separate cursor that is handed over once, so the field sees
    // a single change.
    void placeCaret(int anchor, int position = -1)
    {
        QTextCursor cursor(document());
        cursor.setPosition(anchor);
        if (position >= 0)
            cursor.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
    }
};

// Takes the first argument of each recorded emission, in order, so that one comparison checks both
// how many signals came and what they carried.
QStringList targets(const QSignalSpy &spy)
{
    QStringList list;
    for (const QList<QVariant> &call : spy)
        list.append(call.at(0).toString());
    return list;
}

TEST(HTMLFieldRender, ShowsTheTextWithItsStyles)
{
    Field field;
    QSignalSpy titles(&field, &HTMLField::GotTitle);
    field.Render(QStringLiteral("<html><head><title>Lips</title></head><body><h2>Lips <small>s</small></h2>"
                                "<b>x</b> <i>y</i> <font color=#ff0000 face=Courier>r <a href=u>l</a></font>"
                                "</body></html>"));
    // The offsets used below follow from this text: 0 is the heading's line break, 1 to 4 "Lips",
    // 6 the small "s", 8 "x", 10 "y", 12 "r" and 14 the link's "l".
    EXPECT_EQ(field.toPlainText(), QStringLiteral("\nLips s\nx y r l"));
    EXPECT_EQ(targets(titles), QStringList { QStringLiteral("Lips") });

    EXPECT_EQ(field.formatAt(1).fontWeight(), QFont::Bold);
    EXPECT_EQ(field.formatAt(1).fontPointSize(), 18);
    // A size of its own beats the heading's size.
    EXPECT_EQ(field.formatAt(6).fontPointSize(), 10);
    EXPECT_EQ(field.formatAt(6).fontWeight(), QFont::Bold);
    EXPECT_EQ(field.formatAt(8).fontWeight(), QFont::Bold);
    EXPECT_NE(field.formatAt(9).fontWeight(), QFont::Bold);
    EXPECT_TRUE(field.formatAt(10).fontItalic());
    EXPECT_EQ(field.formatAt(12).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(field.formatAt(12).fontFamilies().toStringList(), QStringList { QStringLiteral("Courier") });
    // The link colour beats the font colour.
    EXPECT_EQ(field.formatAt(14).foreground().color(), QColor(0, 0, 255));
    EXPECT_TRUE(field.formatAt(14).fontUnderline());
    EXPECT_FALSE(field.formatAt(12).fontUnderline());

    EXPECT_EQ(field.palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(field.palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(field.textCursor().position(), 0);
    EXPECT_FALSE(field.textCursor().hasSelection());

    // Nothing of the text is rich: no anchor, no image for Qt to load.
    for (QTextBlock block = field.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            EXPECT_FALSE(it.fragment().charFormat().isAnchor());
            EXPECT_FALSE(it.fragment().charFormat().isImageFormat());
        }
    }
}

TEST(HTMLFieldRender, BodyColoursAndClearAll)
{
    Field field;
    field.Render(QStringLiteral("<body bgcolor=#000000 text=#ffffff link=#ff0000><a href=u>l</a></body>"));
    EXPECT_EQ(field.palette().color(QPalette::Base), QColor(0, 0, 0));
    EXPECT_EQ(field.palette().color(QPalette::Text), QColor(255, 255, 255));
    EXPECT_EQ(field.formatAt(0).foreground().color(), QColor(255, 0, 0));

    field.ClearAll();
    EXPECT_TRUE(field.toPlainText().isEmpty());
    EXPECT_TRUE(field.links.isEmpty());
    // ClearAll drops the text and the records but keeps the link colour of the last body tag; the
    // next Render decides it anew.
    EXPECT_EQ(field.linkColor, QColor(255, 0, 0));

    // A text without body colours puts the defaults back.
    field.Render(QStringLiteral("plain"));
    EXPECT_EQ(field.palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(field.linkColor, QColor(0, 0, 255));
}

TEST(HTMLFieldLinks, CaretInALinkRaisesItsEvent)
{
    Field field;
    QSignalSpy clicked(&field, &HTMLField::LinkClicked);
    field.Render(QStringLiteral("<body><a href=first.html>one</a><a href=second.html>two</a> end</body>"));
    // The end offset is exclusive for the text, "one" being 0 to 3, but the caret test includes
    // it. That is why position 3 raises both events below.
    ASSERT_EQ(field.links, (QStringList { QStringLiteral("0\t3\tfirst.html"), QStringLiteral("3\t6\tsecond.html") }));
    EXPECT_TRUE(clicked.isEmpty()); // rendering put the caret into the first link

    field.placeCaret(1);
    EXPECT_EQ(targets(clicked), QStringList { QStringLiteral("first.html") });
    clicked.clear();
    field.placeCaret(3); // on the border: in both
    EXPECT_EQ(targets(clicked), (QStringList { QStringLiteral("first.html"), QStringLiteral("second.html") }));
    clicked.clear();
    field.placeCaret(8);
    EXPECT_TRUE(clicked.isEmpty());

    // A selection counts by its start, whatever its length and direction.
    field.placeCaret(4, 9);
    // The caret itself stands at 9, outside both links; the selection's start at 4 decides. The
    // backward selection below has its start at 5.
    EXPECT_EQ(targets(clicked), QStringList { QStringLiteral("second.html") });
    clicked.clear();
    field.placeCaret(9, 5);
    EXPECT_EQ(targets(clicked), QStringList { QStringLiteral("second.html") });
}

TEST(HTMLFieldLinks, ClickInALinkRaisesItsEvent)
{
    Field field;
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    QSignalSpy clicked(&field, &HTMLField::LinkClicked);
    field.Render(QStringLiteral("<body>see <a href=mouth.html>there</a></body>"));

    QTextCursor inLink(field.document());
    inLink.setPosition(6);
    // Position 6 lies between the "h" and the "e" of a link that spans 4 to 9. A click three
    // pixels to the right falls on the letter, and the positions on both sides of it are inside
    // the link.
    const QPoint at = field.cursorRect(inLink).center() + QPoint(3, 0);
    QTest::mouseClick(field.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(targets(clicked), QStringList { QStringLiteral("mouth.html") });
}

TEST(HTMLFieldLinks, HashLinkScrollsToItsAnchorWithoutAnEvent)
{
    Field field;
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    QString html = QStringLiteral("<body><a href=#END>go</a><br>");
    for (int i = 0; i < 100; ++i)
        html += QStringLiteral("line %1<br>").arg(i);
    html += QStringLiteral("<a name=end>end</a> after");
    // Text after the anchor lets its line reach the top: a scroll bar stops once the last line is
    // in view, so an anchor near the end could not become the first line.
    for (int i = 0; i < 20; ++i)
        html += QStringLiteral("<br>more %1").arg(i);
    html += QStringLiteral("</body>");
    QSignalSpy clicked(&field, &HTMLField::LinkClicked);
    field.Render(html);
    ASSERT_EQ(field.verticalScrollBar()->value(), 0);

    field.placeCaret(1);
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_GT(field.verticalScrollBar()->value(), 0);
    // The anchor's line is the first one shown.
    QTextCursor anchor(field.document());
    // An anchor record holds the offset, a tab and the name; the link's "#END" finds the name
    // "end" whatever the case.
    anchor.setPosition(field.anchors.first().section(u'\t', 0, 0).toInt());
    EXPECT_NEAR(field.cursorRect(anchor).top(), 0, 6);
}

TEST(HTMLFieldOpen, OpensOnceWhenFirstShown)
{
    Field field;
    QSignalSpy opened(&field, &HTMLField::Open);
    field.show();
    field.hide();
    field.show();
    field.open();
    EXPECT_EQ(opened.count(), 1);
}

} // namespace

namespace {

// Ranges that reach past the text (an image text inside an element, a "<"
// whose ">" lies after the element's end tag) style only what is there.
TEST(HTMLFieldRender, RangesPastTheTextStyleWhatIsThere)
{
    Field field;
    field.Render(QStringLiteral("<body><b><img alt=<>xxxxxxxxxx></b> y</body>"));
    EXPECT_EQ(field.toPlainText(), QStringLiteral("[IMAGE:  y"));
    // The record's length of 11 is the ten "x" and the ">" that follow the first tag end, but only
    // 10 characters are shown. Offset 9, the "y", is the last of them and falls inside the range.
    ASSERT_EQ(field.bolds, QStringList { QStringLiteral("0\t11") });
    EXPECT_EQ(field.formatAt(9).fontWeight(), QFont::Bold);
}

} // namespace

namespace {

// Texts that took the field minutes when each record was merged on its own and
// the tag loop looked again from its first tag; now each takes a moment (the
// bound is on the thread's processor time and leaves room for sanitizers).
TEST(HTMLFieldRender, LargeStyledTextsRenderAtOnce)
{
    struct Case
    {
        const char *what;
        QString html;
        // One record for each closed pair; tags without an end tag leave none.
        qsizetype bolds;
    };
    QString runs;
    for (int i = 0; i < 10000; ++i)
        runs += QStringLiteral("<b>bold %1</b> <i>italic</i> ").arg(i);
    const Case cases[] = {
        { "20 000 runs", runs, 10000 },
        { "100 000 nested", QStringLiteral("<b>").repeated(100000) + u'x' + QStringLiteral("</b>").repeated(100000),
            100000 },
        { "100 000 unclosed", QStringLiteral("<b>x <i>y ").repeated(50000), 0 },
    };
    for (const Case &c : cases) {
        Field field;
        CpuTimer timer;
        timer.start();
        field.Render(c.html);
        // Painting into a pixmap forces the layout, so its cost counts in the measured time too.
        field.grab();
        EXPECT_LT(timer.elapsed(), 15000) << c.what;
        EXPECT_EQ(field.bolds.size(), c.bolds) << c.what;
    }
}

} // namespace

namespace {

// Overlapping records of every kind styled at once come out as when each
// record is merged on its own, one after the other in the order of the kinds.
TEST(HTMLFieldRender, OverlappingRecordsStyleAsMergedOneByOne)
{
    // The fixed seed makes a failing round and offset repeatable.
    QRandomGenerator random(106);
    for (int round = 0; round < 20; ++round) {
        Field field;
        field.setPlainText(QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(2));
        QTextDocument expected;
        expected.setPlainText(field.toPlainText());
        QTextCursor cursor(&expected);
        const auto add = [&](QStringList &records, const QString &value, const QTextCharFormat &format) {
            for (int n = 0; n < 6; ++n) {
                // The upper bound is exclusive: starts run from -2 to 53 and ends from -2 to 57
                // over 52 characters, so ranges before, beyond and against the text can occur.
                const int start = random.bounded(-2, 54);
                const int end = random.bounded(-2, 58);
                records.append(QStringLiteral("%1\t%2\t%3").arg(start).arg(end).arg(value));
                // The record is already in the field's list, so DoStyles has to ignore an empty or
                // reversed range as this branch does. A range from 50 to 57 is clamped to 50 to 52
                // and still counts.
                if (std::clamp(end, 0, 52) <= std::clamp(start, 0, 52))
                    continue;
                cursor.setPosition(std::clamp(start, 0, 52));
                cursor.setPosition(std::clamp(end, 0, 52), QTextCursor::KeepAnchor);
                cursor.mergeCharFormat(format);
            }
        };
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        // The order of these calls is the order of precedence: a later kind overwrites what it
        // shares with an earlier one, as size 9 does with the heading's 18 and the link's blue
        // with the font colour.
        add(field.bolds, QString(), bold);
        QTextCharFormat italic;
        italic.setFontItalic(true);
        add(field.italics, QString(), italic);
        QTextCharFormat header = bold;
        header.setFontPointSize(18);
        add(field.headers, QStringLiteral("2"), header);
        QTextCharFormat size;
        size.setFontPointSize(9);
        add(field.sizes, QStringLiteral("9"), size);
        QTextCharFormat colour;
        colour.setForeground(QColor(0x11, 0x22, 0x33));
        add(field.colors, QStringLiteral("#112233"), colour);
        field.linkColor = QColor(0, 0, 255);
        QTextCharFormat link;
        link.setForeground(field.linkColor);
        link.setFontUnderline(true);
        add(field.links, QStringLiteral("x"), link);

        field.DoStyles();
        for (int offset = 0; offset < 52; ++offset) {
            QTextCursor at(&expected);
            at.setPosition(offset);
            at.setPosition(offset + 1, QTextCursor::KeepAnchor);
            // Comparing the whole property maps also catches a property set where none belongs.
            ASSERT_EQ(field.formatAt(offset).properties(), at.charFormat().properties())
                << "round " << round << " offset " << offset;
        }
    }
}

} // namespace
