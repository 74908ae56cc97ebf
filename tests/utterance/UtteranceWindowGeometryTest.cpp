// The utterance window's controls through window resizes and bar drags:
// every control keeps the rectangle the window's locks and the bar give it,
// whatever size Qt could hold on the way.

#include "UtteranceTestSupport.h"

#include "controls/FakeControls.h"
#include "controls/windows/SmartSplitter.h"
#include "controls/windows/SplitterWidgetControl.h"
#include "document/DocumentTestSupport.h"
#include "document/windows/TextWindow.h"
#include "notation/HamNoSysTokens.h"
#include "platform/windows/RecordingPrompter.h"
#include "support/TestFolder.h"
#include "utterance/windows/UtteranceWindow.h"

#include <QApplication>
#include <QMargins>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <random>
#include <vector>

using namespace DocumentTestSupport;
using namespace UtteranceTestSupport;

namespace {

const QString Sign = QStringLiteral(
    "<sign gloss=\"HOUSE\" signid=\"12\"><mouth>haus</mouth><src>12</src><gol>34</gol><loc/><hand/><limbs/>"
    "<facialexpression/><hamnosys>hamfist</hamnosys></sign>");

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

QString text(const LogicalRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.left).arg(r.top).arg(r.width).arg(r.height);
}

// What the window's controls must be: the bar's logic over controls that
// hold any size, never clamped, moved by the window's locks; and the link
// overlay over the table's rows.
class Reference : public SplitterWindow
{
public:
    explicit Reference(UtteranceWindow &real)
        : m_width(real.centralWidget()->width())
        , m_height(real.centralWidget()->height())
    {
        const auto rectOf = [](QWidget *w) { return SplitterWidgetControl::find(w)->rect(); };
        sourceText = add(QStringLiteral("sourceText"), ControlKind::EditField, rectOf(real.sourceText));
        sourceText->multi = true;
        sourceText->horizontalScrollBar = true;
        sourceText->lockFlags = { true, true, true, false };
        splitter = add(QStringLiteral("splitter"), ControlKind::SmartSplitter, rectOf(real.splitter));
        splitter->lockFlags = { true, false, true, false };
        splitter->model = &bar;
        signs = add(QStringLiteral("signs"), ControlKind::Listbox, rectOf(real.signs));
        signs->horizontalScrollBar = true;
        signs->verticalScrollBar = true;
        signs->lockFlags = { true, true, true, true };
        const QRect canvas = real.DragCanvas->geometry();
        m_overlayInTable = QMargins(canvas.left(), canvas.top(), real.signs->width() - canvas.left() - canvas.width(),
            real.signs->height() - canvas.top() - canvas.height());
        addButton1 = add(QStringLiteral("addButton1"), ControlKind::Other, rectOf(real.addButton1));
        deleteButton = add(QStringLiteral("deleteButton"), ControlKind::Other, rectOf(real.deleteButton));
        KelvoSiGML = add(QStringLiteral("KelvoSiGML"), ControlKind::Other, rectOf(real.KelvoSiGML));

        bar.setBarControl(splitter);
        bar.setSplitterWindow(this);
        bar.MinLimitOffset = 50;
        bar.MaxLimitOffset = 100;
        bar.onOpen = [this] {
            for (FakeControl *c : { addButton1, deleteButton, KelvoSiGML, signs, sourceText })
                bar.attach(c);
        };
        bar.handleOpen();
    }

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    QList<SplitterControl *> controls() const override
    {
        QList<SplitterControl *> list;
        for (const auto &c : m_controls)
            list.append(c.get());
        return list;
    }

    // The window's anchoring: a side locked keeps its distance to that side;
    // then the bar shows or hides its controls again.
    void resize(int width, int height)
    {
        const int dx = width - m_width;
        const int dy = height - m_height;
        m_width = width;
        m_height = height;
        for (const auto &c : m_controls) {
            LogicalRect r = c->rect();
            const ControlLocks locks = c->locks();
            if (locks.right)
                (locks.left ? r.width : r.left) += dx;
            if (locks.bottom)
                (locks.top ? r.height : r.top) += dy;
            c->setRect(r);
        }
        bar.windowResized();
    }

    // The overlay lies in the table at fixed distances to its sides; Qt
    // holds it, in the table's coordinates, with a height below 0 as 0.
    QRect overlay() const
    {
        const LogicalRect t = signs->rect();
        const QMargins &m = m_overlayInTable;
        return QRect(m.left(), m.top(), std::max(0, t.width - m.left() - m.right()),
            std::max(0, t.height - m.top() - m.bottom()));
    }

    // The bar where it is drawn: inside the window, at the edge it lies beyond.
    int drawnTop() const { return std::clamp(bar.position(), 0, std::max(0, m_height - splitter->rect().height)); }

    // A drag through the mouse positions given in window coordinates: the
    // bar hears each relative to its place at that moment.
    void drag(int x, const std::vector<int> &mouseTops)
    {
        bar.handleMouseDown(x, mouseTops.front() - bar.position());
        for (size_t i = 1; i < mouseTops.size(); ++i)
            bar.handleMouseDrag(x, mouseTops[i] - bar.position());
        bar.handleMouseUp(x, mouseTops.back() - bar.position());
    }

    TestSplitter bar;
    FakeControl *sourceText;
    FakeControl *splitter;
    FakeControl *signs;
    FakeControl *addButton1;
    FakeControl *deleteButton;
    FakeControl *KelvoSiGML;

private:
    FakeControl *add(const QString &name, ControlKind kind, const LogicalRect &rect)
    {
        m_controls.push_back(std::make_unique<FakeControl>(name, kind, rect));
        return m_controls.back().get();
    }

    int m_width;
    int m_height;
    QMargins m_overlayInTable;
    std::vector<std::unique_ptr<FakeControl>> m_controls;
};

class UtteranceWindowGeometryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens());
        father = openDocument(folder.write(QStringLiteral("story.orvik"),
            document(QStringLiteral("<utterance spoken=\"s\">") + Sign + Sign + Sign + "</utterance>")));
        ASSERT_TRUE(father);
    }
    void TearDown() override { closeAllWindows(); }

    UtteranceWindow *open()
    {
        UtteranceWindow *window = openRow(*father, 0);
        window->show();
        QApplication::processEvents();
        menuHeight = window->height() - window->centralWidget()->height();
        return window;
    }

    // Resizes the window so that its content gets this size.
    void resizeContent(UtteranceWindow *window, int width, int height)
    {
        window->resize(width, height + menuHeight);
        QApplication::processEvents();
    }

    // Presses the bar where it is drawn and moves the mouse through the
    // given window coordinates (the first is the press).
    static void drag(UtteranceWindow *window, int x, const std::vector<int> &mouseTops)
    {
        SmartSplitter *bar = window->splitter;
        const auto at = [bar, x](int top) { return QPoint(x, top - bar->geometry().top()); };
        sendMouse(bar, QEvent::MouseButtonPress, at(mouseTops.front()));
        for (size_t i = 1; i < mouseTops.size(); ++i)
            sendMouse(bar, QEvent::MouseMove, at(mouseTops[i]));
        sendMouse(bar, QEvent::MouseButtonRelease, at(mouseTops.back()));
        QApplication::processEvents();
    }

    static LogicalRect logical(QWidget *w) { return SplitterWidgetControl::find(w)->rect(); }

    TestFolder folder { TestFolder::Contents::ProgramData };
    RecordingPrompter prompter;
    TextWindow *father = nullptr;
    int menuHeight = 0;
};

// Where the real window differs from the reference; empty when it does not.
QStringList differences(UtteranceWindow *window, const Reference &reference)
{
    QStringList found;
    const struct
    {
        QWidget *widget;
        const FakeControl *expected;
    } pairs[] = {
        { window->sourceText, reference.sourceText },
        { window->splitter, reference.splitter },
        { window->signs, reference.signs },
        { window->addButton1, reference.addButton1 },
        { window->deleteButton, reference.deleteButton },
        { window->KelvoSiGML, reference.KelvoSiGML },
    };
    for (const auto &pair : pairs) {
        const SplitterWidgetControl *control = SplitterWidgetControl::find(pair.widget);
        const LogicalRect actual = control->rect();
        const LogicalRect expected = pair.expected->rect();
        const QString name = pair.widget->objectName();
        if (actual != expected)
            found.append(name + QStringLiteral(" is at ") + text(actual) + QStringLiteral(", not ") + text(expected));
        if (pair.widget->isHidden() == pair.expected->isVisible())
            found.append(name + (pair.widget->isHidden() ? QStringLiteral(" is hidden") : QStringLiteral(" shows")));
        // Qt holds the logical rectangle with sizes below 0 as 0.
        const LogicalRect local = control->localRect();
        const QRect held(local.left, local.top, std::max(0, local.width), std::max(0, local.height));
        if (pair.widget != window->splitter && pair.widget->geometry() != held)
            found.append(name + QStringLiteral(" is drawn at ")
                + text({ pair.widget->x(), pair.widget->y(), pair.widget->width(), pair.widget->height() }));
    }
    // The overlay is placed when the table hears of its new size, which a
    // hidden table does when it is shown again.
    if (!window->signs->isHidden()) {
        const QRect overlay = window->DragCanvas->geometry();
        if (overlay != reference.overlay())
            found.append(QStringLiteral("the overlay is at ")
                + text({ overlay.x(), overlay.y(), overlay.width(), overlay.height() })
                + QStringLiteral(" in the table"));
    }
    if (window->DragCanvas->isHidden())
        found.append(QStringLiteral("the overlay is hidden"));
    if (window->splitter->geometry().top() != reference.drawnTop())
        found.append(QStringLiteral("the bar is drawn at %1, not %2")
                         .arg(window->splitter->geometry().top())
                         .arg(reference.drawnTop()));
    // The table always ends at the window's bottom edge, its last rows and
    // its scroll bar within reach.
    const LogicalRect table = SplitterWidgetControl::find(window->signs)->rect();
    if (table.top + table.height != window->centralWidget()->height())
        found.append(QStringLiteral("the table ends at %1 in a window %2 high")
                         .arg(table.top + table.height)
                         .arg(window->centralWidget()->height()));
    return found;
}

// What a person must never see, whatever came before: two shown controls
// lying over each other (the bar may cover the table's first row, as the
// layout has it), or a control shown without room. Rectangles are the
// logical ones: a bar beyond the window is drawn at its edge on purpose.
QStringList clashes(UtteranceWindow *window)
{
    QStringList found;
    QWidget *const widgets[] = { window->sourceText, window->splitter, window->signs, window->addButton1,
        window->deleteButton, window->KelvoSiGML };
    const auto name = [](const QWidget *w) { return w->objectName(); };
    for (const QWidget *w : widgets) {
        const LogicalRect r = SplitterWidgetControl::find(w)->rect();
        if (!w->isHidden() && (r.width < 1 || r.height < 1 || w->width() < 1 || w->height() < 1))
            found.append(name(w) + QStringLiteral(" shows at ") + text(r));
    }
    for (size_t i = 0; i < std::size(widgets); ++i) {
        for (size_t j = i + 1; j < std::size(widgets); ++j) {
            if (widgets[i]->isHidden() || widgets[j]->isHidden())
                continue;
            const LogicalRect a = SplitterWidgetControl::find(widgets[i])->rect();
            const LogicalRect b = SplitterWidgetControl::find(widgets[j])->rect();
            // Wide sums: a squeezed control may lie far outside.
            const qint64 across
                = std::min(qint64(a.left) + a.width, qint64(b.left) + b.width) - std::max(a.left, b.left);
            const qint64 down = std::min(qint64(a.top) + a.height, qint64(b.top) + b.height) - std::max(a.top, b.top);
            const qint64 seam = widgets[i] == window->splitter || widgets[j] == window->splitter ? 1 : 0;
            if (across > 0 && down > seam)
                found.append(name(widgets[i]) + QStringLiteral(" at ") + text(a) + QStringLiteral(" overlaps ")
                    + name(widgets[j]) + QStringLiteral(" at ") + text(b));
        }
    }
    return found;
}

} // namespace

TEST_F(UtteranceWindowGeometryTest, TheTableStaysInTheWindowAfterTheWindowSqueezedItBelowNothing)
{
    UtteranceWindow *window = open();
    ASSERT_EQ(window->centralWidget()->size(), QSize(802, 292));
    const int x = window->splitter->width() / 2;

    resizeContent(window, 802, 981);
    drag(window, x, { 46, 646 });
    ASSERT_EQ(window->splitter->position(), 640);
    resizeContent(window, 802, 292);
    ASSERT_EQ(window->centralWidget()->height(), 292);
    // The table is 360 pixels shorter than nothing; Qt holds it 0 high,
    // and it is hidden.
    EXPECT_EQ(logical(window->signs), (LogicalRect { 59, 652, 743, -360 }));
    EXPECT_EQ(window->signs->height(), 0);
    EXPECT_TRUE(window->signs->isHidden());
    // The bar lies below the window and is drawn at its bottom edge.
    EXPECT_EQ(window->splitter->geometry().top(), 279);

    // A short drag up from where the bar is drawn moves it at once.
    drag(window, x, { 285, 225 });
    EXPECT_EQ(window->splitter->position(), 192);
    EXPECT_EQ(window->signs->geometry(), QRect(59, 204, 743, 88));

    // Again below the window, and a long drag up: the bar collapses at the
    // top and the table fills the window below it.
    resizeContent(window, 802, 981);
    drag(window, x, { 198, 646 });
    ASSERT_EQ(window->splitter->position(), 640);
    resizeContent(window, 802, 292);
    drag(window, x, { 285, -215 });
    EXPECT_EQ(window->splitter->position(), -13);
    EXPECT_EQ(window->signs->geometry(), QRect(59, -1, 743, 293));
    EXPECT_FALSE(window->signs->isHidden());
}

TEST_F(UtteranceWindowGeometryTest, TheTableHidesWhenTheWindowShrinksOntoTheBarAndShowsWithRoomAgain)
{
    UtteranceWindow *window = open();
    const int x = window->splitter->width() / 2;
    resizeContent(window, 802, 400);
    drag(window, x, { 46, 207 });
    ASSERT_EQ(window->splitter->position(), 201);

    // The content ends where the bar begins: the table has 12 pixels less
    // than nothing, as when the bar collapses onto its max limit.
    resizeContent(window, 802, 201);
    ASSERT_EQ(window->centralWidget()->height(), 201);
    EXPECT_EQ(logical(window->signs), (LogicalRect { 59, 213, 743, -12 }));
    EXPECT_TRUE(window->signs->isHidden());
    EXPECT_EQ(window->splitter->geometry().top(), 188); // drawn at the window's edge
    EXPECT_EQ(clashes(window), QStringList());

    // A drag down from there moves nothing and leaves the table hidden.
    drag(window, x, { 194, 260 });
    EXPECT_EQ(window->splitter->position(), 201);
    EXPECT_TRUE(window->signs->isHidden());

    resizeContent(window, 802, 400);
    EXPECT_EQ(logical(window->signs), (LogicalRect { 59, 213, 743, 187 }));
    EXPECT_FALSE(window->signs->isHidden());
    EXPECT_EQ(clashes(window), QStringList());
}

// Random sequences of window sizes and drags, each step compared with the
// reference and checked for clashing controls. ORVIK_SPLITTER_SEED=n runs
// sequence n alone.
TEST_F(UtteranceWindowGeometryTest, EveryControlFollowsTheReferenceThroughRandomResizesAndDrags)
{
    const bool one = qEnvironmentVariableIsSet("ORVIK_SPLITTER_SEED");
    const unsigned first = one ? unsigned(qEnvironmentVariableIntValue("ORVIK_SPLITTER_SEED")) : 1;
    const unsigned count = one ? 1 : 24;
    const int steps = 10;
    for (unsigned seed = first; seed < first + count; ++seed) {
        UtteranceWindow *window = open();
        Reference reference(*window);
        ASSERT_EQ(reference.bar.attachments().size(), window->splitter->attachments().size());
        for (qsizetype i = 0; i < reference.bar.attachments().size(); ++i) {
            const auto &expected = reference.bar.attachments().at(i);
            const auto &actual = window->splitter->attachments().at(i);
            ASSERT_EQ(expected.control->name(), actual.control->name());
            ASSERT_EQ(expected.shouldMove, actual.shouldMove) << expected.control->name().toStdString();
            ASSERT_EQ(expected.shouldResize, actual.shouldResize) << expected.control->name().toStdString();
        }

        std::mt19937 random(seed);
        const auto between = [&random](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
        const int x = window->splitter->width() / 2;
        QString step;
        QStringList found = differences(window, reference) + clashes(window);
        for (int n = 1; n <= steps && found.isEmpty(); ++n) {
            if (between(0, 1) == 0) {
                const int width = between(220, 1300);
                const int height = between(220 - menuHeight, 1000);
                step = QStringLiteral("window to %1 x %2").arg(width).arg(height);
                resizeContent(window, width, height);
                const QSize content = window->centralWidget()->size();
                reference.resize(content.width(), content.height());
            } else {
                std::vector<int> tops { window->splitter->geometry().top() + 6 };
                const int moves = between(1, 3);
                for (int m = 0; m < moves; ++m)
                    tops.push_back(tops.back() + between(-700, 700));
                step = QStringLiteral("drag through");
                for (const int top : tops)
                    step += QStringLiteral(" %1").arg(top);
                drag(window, x, tops);
                reference.drag(x, tops);
            }
            found = differences(window, reference) + clashes(window);
            if (!found.isEmpty())
                ADD_FAILURE() << "seed " << seed << ", step " << n << " (" << step.toStdString()
                              << "): " << found.join(QStringLiteral("; ")).toStdString();
        }
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
