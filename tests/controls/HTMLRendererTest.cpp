/*
 * Checks how HTML text is turned into plain text plus lists of ranges, without a widget. Most
 * cases go through Render with a base size of 12, and the helpers for colours, sizes, entities and
 * blanks are also called directly. A range record holds start, exclusive end and, for some kinds,
 * a value, separated by tabs; an anchor has one offset and a name. Many expectations pin down how
 * incomplete or unusual markup comes out, so a change to the order of the conversion steps shows
 * up here.
 */
#include "controls/HTMLRenderer.h"

#include <gtest/gtest.h>

#include <limits>

using namespace HTMLRenderer;

namespace {

// Renders content as the body of a page; 12 is the size that relative font sizes start from.
HTMLRenderer::Result body(const QString &content)
{
    return Render(QStringLiteral("<html><body>") + content + QStringLiteral("</body></html>"), 12);
}

TEST(HTMLRender, ElementsBecomeRangesOfTheShownText)
{
    Result r = body(QStringLiteral("<b>Hi</b> there"));
    EXPECT_EQ(r.text, QStringLiteral("Hi there"));
    EXPECT_EQ(r.bolds, QStringList { QStringLiteral("0\t2") });

    r = body(QStringLiteral("<b>x <i>y</i></b>"));
    EXPECT_EQ(r.text, QStringLiteral("x y"));
    EXPECT_EQ(r.bolds, QStringList { QStringLiteral("0\t3") });
    EXPECT_EQ(r.italics, QStringList { QStringLiteral("2\t3") });

    // The first end tag closes the outer element.
    r = body(QStringLiteral("<font color=#ff0000>a<font face=Courier>b</font>c</font>"));
    // The first end tag closes the outer element after "b", at 2. The inner one then runs from 1
    // to the last end tag at 3, so the ranges overlap instead of nesting.
    EXPECT_EQ(r.text, QStringLiteral("abc"));
    EXPECT_EQ(r.colors, QStringList { QStringLiteral("0\t2\t#ff0000") });
    EXPECT_EQ(r.fonts, QStringList { QStringLiteral("1\t3\tCourier") });

    for (const char *level : { "1", "2", "3" }) {
        r = body(QStringLiteral("<h%1>Lips</h%1>").arg(QLatin1String(level)));
        EXPECT_EQ(r.text, QStringLiteral("\rLips\r")) << level;
        // The range starts after the leading line break and takes in the closing one: "Lips" is 1
        // to 5 and the break after it ends at 6.
        EXPECT_EQ(r.headers, QStringList { QStringLiteral("1\t6\t") + QLatin1String(level) });
    }

    r = body(QStringLiteral("<ul><li>One</li><li>Two</li></ul>"));
    EXPECT_EQ(r.text, QStringLiteral("\r\r   \u2022 One\r   \u2022 Two\r"));

    r = body(QStringLiteral("<small>s</small><font size=+2>a</font><font size=-2>b</font><font size=14>c</font>"
                            "<font size=3>d</font><font size=>e</font>"));
    EXPECT_EQ(r.text, QStringLiteral("sabcde"));
    // From the base of 12, +2 gives 14 and -2 gives 10, while 14 and 3 are taken as they are. An
    // empty size is recorded as 0.
    EXPECT_EQ(r.sizes,
        (QStringList { QStringLiteral("0\t1\t10"), QStringLiteral("1\t2\t14"), QStringLiteral("2\t3\t10"),
            QStringLiteral("3\t4\t14"), QStringLiteral("4\t5\t3"), QStringLiteral("5\t6\t0") }));
}

TEST(HTMLRender, ImagesBecomeTextThatCanCarryALink)
{
    Result r = body(QStringLiteral("see <img src=m.gif alt=Lips> here"));
    EXPECT_EQ(r.text, QStringLiteral("see [IMAGE: Lips] here"));
    // The image's source becomes the target of a link over the inserted text, whose 13 characters
    // from offset 4 end at 17.
    EXPECT_EQ(r.links, QStringList { QStringLiteral("4\t17\tm.gif") });

    r = body(QStringLiteral("<IMAGE src=m.gif>"));
    EXPECT_EQ(r.text, QStringLiteral("[IMAGE]"));
    EXPECT_EQ(r.links, QStringList { QStringLiteral("0\t7\tm.gif") });

    r = body(QStringLiteral("<img alt=\"open jaw\">"));
    // The value of an attribute ends at the first blank, even inside quotes.
    EXPECT_EQ(r.text, QStringLiteral("[IMAGE: open]"));
    EXPECT_TRUE(r.links.isEmpty());

    // The image text is not counted in the length of the element around it.
    r = body(QStringLiteral("<b>x<img alt=y>z</b>"));
    EXPECT_EQ(r.text, QStringLiteral("x[IMAGE: y]z"));
    EXPECT_EQ(r.bolds, QStringList { QStringLiteral("0\t2") });
}

TEST(HTMLRender, LinksAndAnchors)
{
    Result r = body(QStringLiteral("<a name=top>Top</a> see <a href=x.html>here</a> <A HREF=#top>up</A>"));
    EXPECT_EQ(r.text, QStringLiteral("Top see here up"));
    EXPECT_EQ(r.anchors, QStringList { QStringLiteral("0\ttop") });
    // The "#" stays in the target; the field needs it to tell a jump within the text from a link
    // that raises an event.
    EXPECT_EQ(r.links, (QStringList { QStringLiteral("8\t12\tx.html"), QStringLiteral("13\t15\t#top") }));
}

TEST(HTMLRender, LineBreaksSpacesAndUnknownTags)
{
    // "<br/>" does not count as a break and drops out like an unknown tag, so "c" and "d" meet.
    EXPECT_EQ(body(QStringLiteral("a<br>b<BR>c<br/>d")).text, QStringLiteral("a\rb\rcd"));
    EXPECT_EQ(body(QStringLiteral("a\r\nb    c")).text, QStringLiteral("a b c"));
    EXPECT_EQ(body(QStringLiteral("<p>x</p>")).text, QStringLiteral("\rx\r"));

    Result r = body(QStringLiteral("x <i></i> y"));
    // Blanks are merged before the tags go, so the two that meet around the vanished element both
    // stay. The empty element still leaves a record of length 0.
    EXPECT_EQ(r.text, QStringLiteral("x  y"));
    EXPECT_EQ(r.italics, QStringList { QStringLiteral("2\t2") });

    r = body(QStringLiteral("<u>a</u><em>b</em><h4>T</h4>"));
    // Unknown tags drop out and their text stays. The h4 keeps the line breaks of a heading but
    // gets no record.
    EXPECT_EQ(r.text, QStringLiteral("ab\rT\r"));
    EXPECT_TRUE(r.bolds.isEmpty() && r.headers.isEmpty() && r.italics.isEmpty());

    // A bare "<" is taken for a tag up to the next ">".
    EXPECT_EQ(body(QStringLiteral("1 < 2 and 3 > 2")).text, QStringLiteral("1  2"));
    // End tags are matched by their beginning.
    r = body(QStringLiteral("<b>x</bx>y</b>"));
    EXPECT_EQ(r.text, QStringLiteral("xy"));
    EXPECT_EQ(r.bolds, QStringList { QStringLiteral("0\t1") });
    // No end tag: only the start tag goes, nothing is recorded.
    r = body(QStringLiteral("<b>open"));
    EXPECT_EQ(r.text, QStringLiteral("open"));
    EXPECT_TRUE(r.bolds.isEmpty());
}

TEST(HTMLRender, LessThanWithoutGreaterThanEndsTheTagLoop)
{
    Result r = body(QStringLiteral("a <b>b</b> c < d"));
    // The last "<" has no ">" after it, so it and the rest are shown as they stand, while the tags
    // before it are handled as usual.
    EXPECT_EQ(r.text, QStringLiteral("a b c < d"));
    EXPECT_EQ(r.bolds, QStringList { QStringLiteral("2\t3") });
    r = body(QStringLiteral("<i>e</i> x < y <b"));
    EXPECT_EQ(r.text, QStringLiteral("e x < y <b"));
    EXPECT_EQ(r.italics, QStringList { QStringLiteral("0\t1") });
    EXPECT_EQ(StripHTML(QStringLiteral("a<b>c<d")), QStringLiteral("ac<d"));
    // A tag runs from the first "<" to the first ">", so "<<>" goes and the second ">" stays.
    EXPECT_EQ(StripHTML(QStringLiteral("<<>>x</b>")), QStringLiteral(">x"));
}

TEST(HTMLRender, Entities)
{
    // Angle brackets that come from entities are shown and not taken for tags, which requires the
    // replacement to follow the tag loop.
    EXPECT_EQ(body(QStringLiteral("&lt;b&gt; &LT;i&GT;")).text, QStringLiteral("<b> <i>"));
    // The "&" made from "&amp;" can begin another entity, so "&amp;lt;" ends as "<". Letter names
    // depend on case, and numeric entities stay as written.
    EXPECT_EQ(body(QStringLiteral("&amp;eacute; &EACUTE; &#233; &aelig; &amp;lt;")).text,
        QStringLiteral("\u00E9 &EACUTE; &#233; &aelig; <"));
    EXPECT_EQ(ReplaceEntities(QStringLiteral("&copy;&reg;&cent;&yen;&pound;&euro;&trade;&quot;&apos;&amp;&deg;&nbsp;"
                                             "&Yuml;&yuml;&szlig;&Eacute;&eacute;&Ntilde;&uuml;")),
        QStringLiteral("\u00A9\u00AE\u00A2\u00A5\u00A3\u20AC\u2122\"'&\u00B0\u00A0\u0178\u00FF\u00DF\u00C9\u00E9"
                       "\u00D1\u00FC"));
}

TEST(HTMLRender, TitleIsReportedAndTakenOut)
{
    Result r = Render(QStringLiteral("<html><head><title>Lips</title></head><body>x</body></html>"), 12);
    EXPECT_EQ(r.title, QStringLiteral("Lips"));
    EXPECT_EQ(r.text, QStringLiteral("x"));
    EXPECT_EQ(Render(QStringLiteral("<body>x</body>"), 12).title, QString());
    // A title that is not closed drops the rest of the text.
    r = Render(QStringLiteral("abc<title>T"), 12);
    EXPECT_EQ(r.title, QString());
    EXPECT_EQ(r.text, QStringLiteral("abc"));
}

TEST(HTMLRender, BodyCutAndColours)
{
    Result r = Render(QStringLiteral("head<body>x</body>tail"), 12);
    EXPECT_EQ(r.text, QStringLiteral("x"));
    // A body tag without attributes sets no colours, and the defaults are reported.
    EXPECT_FALSE(r.bodyColours);
    EXPECT_EQ(r.linkColor, QColor(0, 0, 255));
    EXPECT_EQ(r.backgroundColor, QColor(255, 255, 255));
    EXPECT_EQ(r.textColor, QColor(0, 0, 0));

    // A body start tag with attributes: the text after it up to "</body>",
    // in its colours.
    r = Render(QStringLiteral("<html><BODY bgcolor=#FFFF00 link=#00ff00 text=#112233><b>hi</b></body>tail</html>"), 12);
    EXPECT_EQ(r.text, QStringLiteral("hi"));
    EXPECT_EQ(r.bolds, QStringList { QStringLiteral("0\t2") });
    EXPECT_TRUE(r.bodyColours);
    EXPECT_EQ(r.backgroundColor, QColor(255, 255, 0));
    EXPECT_EQ(r.linkColor, QColor(0, 255, 0));
    EXPECT_EQ(r.textColor, QColor(0x11, 0x22, 0x33));
    // "<body" and a tab cut as "<body" and a blank do.
    r = Render(QStringLiteral("head<body\ttext=#ff0000><i>in</i></body>tail"), 12);
    EXPECT_EQ(r.text, QStringLiteral("in"));
    EXPECT_EQ(r.italics, QStringList { QStringLiteral("0\t2") });
    r = Render(QStringLiteral("<body text=#ff0000>unclosed"), 12);
    // Without an end tag the body runs to the end of the text, and a colour that is not given
    // keeps its default.
    EXPECT_EQ(r.text, QStringLiteral("unclosed"));
    EXPECT_EQ(r.textColor, QColor(255, 0, 0));
    EXPECT_EQ(r.backgroundColor, QColor(255, 255, 255));

    // No body tag at all: the whole text after the title.
    r = Render(QStringLiteral("<title>T</title><b>hi</b> there"), 12);
    EXPECT_EQ(r.text, QStringLiteral("hi there"));
    EXPECT_EQ(r.bolds, QStringList { QStringLiteral("0\t2") });
}

TEST(HTMLRender, ColoursAreReadByPosition)
{
    EXPECT_EQ(ColorFromHex(QStringLiteral("#ff0000")), QColor(255, 0, 0));
    EXPECT_EQ(ColorFromHex(QStringLiteral("#FF8000")), QColor(255, 128, 0));
    // Red is read from the second and third characters, green from the next two and blue from the
    // last two. Without the "#" red is therefore "f0", or 240; in "#abc" green has just "c" left
    // and blue is "bc". Characters that are not hex digits add nothing.
    EXPECT_EQ(ColorFromHex(QStringLiteral("ff0000")), QColor(240, 0, 0));
    EXPECT_EQ(ColorFromHex(QStringLiteral("#abc")), QColor(0xab, 0xc, 0xbc));
    EXPECT_EQ(ColorFromHex(QStringLiteral("red")), QColor(0xed, 0, 0xed));
    EXPECT_EQ(ColorFromHex(QStringLiteral("#zz1234")), QColor(0, 0x12, 0x34));
    EXPECT_EQ(ColorFromHex(QStringLiteral("#f")), QColor(15, 0, 15));
    EXPECT_EQ(ColorFromHex(QString()), QColor(0, 0, 0));
    // A component such as 1 needs its leading zero, or the later digits would shift and be read as
    // other components.
    for (const QColor &c : { QColor(0, 0, 0), QColor(255, 255, 255), QColor(1, 16, 171), QColor(15, 200, 9) }) {
        const QString hex = HexFromColor(c);
        EXPECT_EQ(hex.size(), 7);
        EXPECT_EQ(ColorFromHex(hex), c) << qPrintable(hex);
    }
    EXPECT_EQ(HexFromColor(QColor(1, 16, 171)), QStringLiteral("#0110AB"));
}

TEST(HTMLRender, SizesAndSpaces)
{
    EXPECT_EQ(GetSizeFromParam(QStringLiteral("+2"), 12), 14);
    EXPECT_EQ(GetSizeFromParam(QStringLiteral("-2"), 12), 10);
    EXPECT_EQ(GetSizeFromParam(QStringLiteral("14"), 12), 14);
    EXPECT_EQ(GetSizeFromParam(QStringLiteral("3"), 12), 3);
    EXPECT_EQ(GetSizeFromParam(QString(), 12), 0);
    // The fraction is cut off, so 12 and +1.5 give 13. The two huge inputs below must not
    // overflow: the exponent is not applied, and 400 nines end at the largest int.
    EXPECT_EQ(GetSizeFromParam(QStringLiteral("+1.5"), 12), 13);
    EXPECT_EQ(GetSizeFromParam(QStringLiteral("1e999999999999"), 12), 1);
    EXPECT_EQ(GetSizeFromParam(QString(400, u'9'), 12), std::numeric_limits<int>::max());
    EXPECT_EQ(RemoveExcessSpace(QStringLiteral("a     b\t\t c")), QStringLiteral("a b\t\t c"));
}

} // namespace

namespace {

// Texts that make a careless tag loop run long or forever; each ends at once.
TEST(HTMLRender, PathologicalTextsEnd)
{
    // The texts strain different steps: start tags without ends, deep nesting, "<" without ">",
    // tags inside image texts, end tags that borrow the next tag's ">", and long runs of blanks
    // and entities.
    const QString texts[] = {
        QStringLiteral("<a>").repeated(20000),
        QStringLiteral("<b>").repeated(10000) + QStringLiteral("x") + QStringLiteral("</b>").repeated(10000),
        QStringLiteral("<").repeated(60000),
        QStringLiteral("<img alt=<<<<<<<<<<>").repeated(3000),
        QStringLiteral("<b>x</b").repeated(10000),
        QStringLiteral("  ").repeated(30000) + QStringLiteral("&amp;").repeated(10000),
    };
    for (const QString &text : texts) {
        const Result r = Render(text, 12);
        // No time is measured, so an endless loop shows as a hanging test. The bound catches
        // output that grows out of proportion to its input.
        EXPECT_LE(r.text.size(), text.size() * 10);
    }
}

} // namespace
