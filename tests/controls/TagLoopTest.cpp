/*
 * Checks TagLoop against a plain reference class that edits one QString in place. The template
 * trace() drives either class through the same calls: the tag just taken decides whether text is
 * inserted at the front or an end tag is found, measured and removed. It records the results as
 * strings, so a difference shows up at the step where it arises and not just in the final text.
 * The test compares both traces for fixed inputs first and then for random ones.
 */
#include "controls/TagLoop.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>

namespace {

// The same operations done literally on one string, each in time of the whole
// text: what the tag loop must agree with.
class LiteralTagLoop
{
public:
    explicit LiteralTagLoop(const QString &text)
        : m_text(text)
    { }

    std::optional<QString> takeFirstTag()
    {
        // The search starts at the front, so text already passed is not looked at again. With
        // "ab<b>c" the front becomes 2 and q is 4; the tag is "b", three characters go, and the
        // front stays at 2 in "abc".
        m_front = m_text.indexOf(u'<', m_front);
        if (m_front < 0) {
            m_front = m_text.size();
            return std::nullopt;
        }
        const qsizetype q = m_text.indexOf(u'>', m_front);
        // An unclosed '<' leaves the text as it is and the front on that '<', so offset() differs
        // here from the case without any '<'.
        if (q < 0)
            return std::nullopt;
        const QString tag = m_text.mid(m_front + 1, q - m_front - 1);
        m_text.remove(m_front, q - m_front + 1);
        return tag;
    }
    int offset() const { return int(m_front); }
    // The front stays before the inserted text, so a '<' inside it is found by the next
    // takeFirstTag().
    void insertAtFront(const QString &text) { m_text.insert(m_front, text); }
    qsizetype findEndTag(const QString &name) const
    {
        for (qsizetype at = m_text.indexOf(QLatin1String("</"), m_front); at >= 0;
             at = m_text.indexOf(QLatin1String("</"), at + 1)) {
            // Only the beginning of the name is compared, so "b" also matches "</body>".
            if (QStringView(m_text).mid(at + 2, name.size()).compare(name, Qt::CaseInsensitive) == 0)
                return at;
        }
        return -1;
    }
    qsizetype strippedLengthUpTo(qsizetype at) const
    {
        // Counts what lies outside the <...> pairs. For "x <i>y</i>" it adds 2, then 1, and the
        // rest is empty, giving 3. A '<' with no '>' before the limit counts as text, with all
        // that follows it.
        const QStringView content = QStringView(m_text).mid(m_front, at - m_front);
        qsizetype length = 0;
        for (qsizetype from = 0;;) {
            const qsizetype p = content.indexOf(u'<', from);
            const qsizetype q = p < 0 ? -1 : content.indexOf(u'>', p);
            if (q < 0)
                return length + content.size() - from;
            length += p - from;
            from = q + 1;
        }
    }
    void removeEndTag(qsizetype at)
    {
        const qsizetype close = m_text.indexOf(u'>', at);
        if (close >= 0)
            m_text.remove(at, close - at + 1);
    }
    QString finish() const { return m_text; }

private:
    QString m_text;
    qsizetype m_front = 0;
};

// Runs the renderer's loop on either and writes down everything it learns.
template<typename Loop>
QStringList trace(const QString &text)
{
    Loop loop(text);
    QStringList steps;
    while (const std::optional<QString> tag = loop.takeFirstTag()) {
        steps << QStringLiteral("tag %1 at %2").arg(*tag).arg(loop.offset());
        if (tag->startsWith(QLatin1String("img"))) {
            loop.insertAtFront(QStringLiteral("[IMAGE: ") + tag->mid(3) + u']');
            continue;
        }
        if (tag->isEmpty() || tag->startsWith(u'/'))
            continue;
        const qsizetype c = loop.findEndTag(tag->section(u' ', 0, 0));
        if (c < 0)
            continue;
        // Measured before removeEndTag(), while the end tag is still at c.
        steps << QStringLiteral("content %1").arg(loop.strippedLengthUpTo(c));
        loop.removeEndTag(c);
    }
    steps << loop.finish();
    return steps;
}

QString randomText(QRandomGenerator &random, int pieces)
{
    // Tags cut in two, such as "</bo" and "dy>", can join up again or be parted by other pieces.
    static const char *const parts[] = { "<", ">", "/", "</", "<b>", "</b>", "<B>", "</bo", "dy>", "<i>", "</i>",
        "<img", "<img <", "<img </b", " ", "x", "yz", "<a href=#x>", "</a>", "<body>", "</body>" };
    QString text;
    for (int i = 0; i < pieces; ++i)
        text += QLatin1String(parts[random.bounded(int(std::size(parts)))]);
    return text;
}

TEST(TagLoop, AgreesWithTheLiteralLoop)
{
    // Some of these build a tag by removing another: in the second, taking out "<i>" and "</i>"
    // leaves "</b>" at the front.
    const QString fixed[] = {
        QStringLiteral("<b>x <i>y</i></b>"),
        QStringLiteral("<i><</i>/b>z</b>"),
        QStringLiteral("<b>a <c </b> d> e</b>f>"),
        QStringLiteral("<body>x</bo</b>dy>"),
        QStringLiteral("<img <x>a</x>"),
        QStringLiteral("<img><img><b>q</b><img </b>r"),
        QStringLiteral("<b>unclosed < tail"),
    };
    for (const QString &text : fixed)
        EXPECT_EQ(trace<TagLoop>(text), trace<LiteralTagLoop>(text)) << text.toStdString();

    // A fixed seed gives the same texts in each run; the lengths go round from 1 to 40 pieces.
    QRandomGenerator random(28);
    for (int round = 0; round < 4000; ++round) {
        const QString text = randomText(random, 1 + round % 40);
        const QStringList expected = trace<LiteralTagLoop>(text);
        ASSERT_EQ(trace<TagLoop>(text), expected) << text.toStdString();
    }
}

} // namespace
