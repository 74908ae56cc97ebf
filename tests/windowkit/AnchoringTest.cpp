#include "platform/windows/Anchoring.h"
#include "platform/windows/WidgetPlacement.h"

#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {
using Locks = Anchoring::Locks;

// A 300 x 200 container with one control per case at (50, 40, 100 x 60).
// Containers are shown: a hidden widget hears of its new size only when shown.
struct Case
{
    const char *what;
    Locks locks;
    QRect grown; // after growing the container to 400 x 250
};
} // namespace

TEST(Anchoring, EachSideKeepsItsDistanceByTheLocks)
{
    const Case cases[] = {
        { "none", Locks(), QRect(50, 40, 100, 60) },
        { "top left", Anchoring::TopLeft(), QRect(50, 40, 100, 60) },
        { "right", Anchoring::LockRight, QRect(150, 40, 100, 60) },
        { "bottom", Anchoring::LockBottom, QRect(50, 90, 100, 60) },
        { "left right", Anchoring::LockLeft | Anchoring::LockRight, QRect(50, 40, 200, 60) },
        { "top bottom", Anchoring::LockTop | Anchoring::LockBottom, QRect(50, 40, 100, 110) },
        { "right bottom", Anchoring::LockRight | Anchoring::LockBottom, QRect(150, 90, 100, 60) },
        { "all sides", Anchoring::AllSides(), QRect(50, 40, 200, 110) },
    };
    for (const Case &c : cases) {
        QWidget container;
        container.resize(300, 200);
        container.show();
        auto *control = new QWidget(&container);
        Anchoring anchoring(&container);
        anchoring.add(control, c.locks, QRect(50, 40, 100, 60));
        EXPECT_EQ(control->geometry(), QRect(50, 40, 100, 60)) << c.what;
        container.resize(400, 250);
        EXPECT_EQ(control->geometry(), c.grown) << c.what;
        EXPECT_EQ(anchoring.logicalGeometry(control), c.grown) << c.what;
        container.resize(300, 200);
        EXPECT_EQ(control->geometry(), QRect(50, 40, 100, 60)) << c.what;
    }
}

TEST(Anchoring, SizesBelowZeroAreKeptAndComeBackExactly)
{
    QWidget container;
    container.resize(659, 189);
    container.show();
    auto *list = new QWidget(&container);
    Anchoring anchoring(&container);
    anchoring.add(list, Anchoring::AllSides(), QRect(-2, 49, 661, 140));

    container.resize(300, 40);
    EXPECT_EQ(anchoring.logicalGeometry(list), QRect(-2, 49, 302, -9));
    EXPECT_EQ(list->geometry(), QRect(-2, 49, 302, 0));
    container.resize(700, 300);
    EXPECT_EQ(list->geometry(), QRect(-2, 49, 702, 251));

    // A splitter that moves the control changes the same rectangle.
    anchoring.setLogicalGeometry(list, QRect(-2, 80, 702, -5));
    EXPECT_EQ(list->geometry(), QRect(-2, 80, 702, 0));
    container.resize(700, 320);
    EXPECT_EQ(list->geometry(), QRect(-2, 80, 702, 15));
    EXPECT_EQ(anchoring.locks(list), Anchoring::AllSides());
}

TEST(Anchoring, TheDesignSizeCountsUntilTheContainerHasItsOwn)
{
    // A container not yet laid out: the rectangles are for the design size.
    QWidget container;
    container.resize(100, 30);
    auto *button = new QWidget(&container);
    Anchoring anchoring(&container, QSize(659, 189));
    anchoring.add(button, Anchoring::LockRight, QRect(601, 6, 38, 38));
    EXPECT_EQ(anchoring.size(), QSize(659, 189));
    EXPECT_EQ(button->geometry(), QRect(601, 6, 38, 38));
    // Its size comes when it is shown.
    container.resize(700, 189);
    container.show();
    EXPECT_EQ(button->geometry(), QRect(642, 6, 38, 38));
}

TEST(Anchoring, TextsThatDoNotFitGrowAndPushTheControlsRightOfThem)
{
    QWidget window;
    window.resize(300, 120);
    auto *shortLabel = new QLabel(QStringLiteral("Name:"), &window);
    shortLabel->setGeometry(10, 10, 80, 20);
    auto *longLabel = new QLabel(QStringLiteral("A label far longer than its place"), &window);
    longLabel->setGeometry(10, 40, 40, 20);
    auto *check = new QCheckBox(QStringLiteral("A check box with a long text"), &window);
    check->setGeometry(10, 70, 30, 20);
    auto *first = new QLineEdit(&window);
    first->setGeometry(95, 10, 150, 22);
    auto *second = new QLineEdit(&window);
    second->setGeometry(95, 40, 150, 22);
    auto *button = new QPushButton(QStringLiteral("OK"), &window);
    button->setGeometry(150, 90, 100, 24);
    auto *wrapped = new QLabel(QStringLiteral("A wrapped label keeps its width however long it is"), &window);
    wrapped->setWordWrap(true);
    wrapped->setGeometry(260, 10, 30, 60);

    Anchoring anchoring(&window);
    for (QWidget *control : window.findChildren<QWidget *>())
        anchoring.add(control, Anchoring::TopLeft());
    const int shortWidth = shortLabel->width();
    const int longGrowth = longLabel->sizeHint().width() - 40;
    const int checkGrowth = check->sizeHint().width() - 30;
    ASSERT_GT(longGrowth, 0);
    ASSERT_GT(checkGrowth, 0);
    ASSERT_LE(shortLabel->sizeHint().width(), 80);
    ASSERT_LE(button->sizeHint().width(), 100);

    anchoring.fitTexts();
    EXPECT_EQ(shortLabel->width(), shortWidth);
    EXPECT_EQ(longLabel->width(), longLabel->sizeHint().width());
    EXPECT_EQ(check->width(), check->sizeHint().width());
    // Everything that starts right of the grown controls moves by the larger
    // growth, so the fields stay aligned.
    const int push = std::max(longGrowth, checkGrowth);
    EXPECT_EQ(first->x(), 95 + push);
    EXPECT_EQ(second->x(), 95 + push);
    EXPECT_EQ(button->geometry(), QRect(150 + push, 90, 100, 24));
    EXPECT_EQ(wrapped->geometry(), QRect(260 + push, 10, 30, 60));
    // The window grows by as much, so the right margin stays.
    EXPECT_EQ(window.width(), 300 + push);
    EXPECT_EQ(anchoring.size(), window.size());
}

TEST(Anchoring, AControlInsideAnotherKeepsItsDistancesToThatOnesSides)
{
    QWidget container;
    container.resize(300, 200);
    container.show();
    auto *box = new QWidget(&container);
    auto *inner = new QWidget(box);
    Anchoring anchoring(&container);
    // The inner control is registered first: its box is worked out before it all the same.
    anchoring.add(inner, Anchoring::LockRight | Anchoring::LockTop | Anchoring::LockBottom, QRect(60, 10, 20, 30));
    anchoring.add(box, Anchoring::LockRight | Anchoring::LockTop | Anchoring::LockBottom, QRect(200, 20, 90, 50));

    container.resize(400, 250);
    // The box moves right and grows; the inner control stays at its right distance in it and grows with it.
    EXPECT_EQ(box->geometry(), QRect(300, 20, 90, 100));
    EXPECT_EQ(inner->geometry(), QRect(60, 10, 20, 80));
    container.resize(300, 200);
    EXPECT_EQ(inner->geometry(), QRect(60, 10, 20, 30));
}

TEST(Anchoring, OneRectanglePerControlAndDirectChangesAreTakenOver)
{
    QWidget container;
    container.resize(300, 200);
    container.show();
    auto *control = new QWidget(&container);
    EXPECT_EQ(Anchoring::of(control), nullptr);
    // Something kept a rectangle below 0 for the control before it was registered.
    WidgetPlacement::of(control)->setLogical(QRect(10, 20, 100, -30));
    Anchoring anchoring(&container);
    anchoring.add(control, Anchoring::AllSides());
    EXPECT_EQ(Anchoring::of(control), &anchoring);
    EXPECT_EQ(anchoring.logicalGeometry(control), QRect(10, 20, 100, -30));
    EXPECT_EQ(control->geometry(), QRect(10, 20, 100, 0));

    // A move made to the widget directly changes the place, not the height below 0.
    control->move(15, 25);
    EXPECT_EQ(anchoring.logicalGeometry(control), QRect(15, 25, 100, -30));
    container.resize(300, 240);
    EXPECT_EQ(control->geometry(), QRect(15, 25, 100, 10));

    anchoring.remove(control);
    EXPECT_EQ(Anchoring::of(control), nullptr);
    {
        Anchoring other(&container);
        other.add(control, Anchoring::Locks());
        EXPECT_EQ(Anchoring::of(control), &other);
    }
    EXPECT_EQ(Anchoring::of(control), nullptr);
}

// Calls back on every resize event of the widget it watches.
class ResizeListener : public QObject
{
public:
    ResizeListener(QWidget *watched, std::function<void()> heard)
        : m_heard(std::move(heard))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            m_heard();
        return false;
    }

private:
    std::function<void()> m_heard;
};

TEST(Anchoring, WhoHearsOfAControlsNewSizeReadsItsRectangleBelowZero)
{
    QWidget container;
    container.resize(300, 200);
    container.show();
    auto *table = new QWidget(&container);
    Anchoring anchoring(&container);
    anchoring.add(table, Anchoring::AllSides(), QRect(10, 150, 200, 40));
    table->show();
    // Qt tells of the new size from inside setGeometry(); an overlay kept
    // over the table reads the table's rectangle right then.
    QList<QRect> heard;
    ResizeListener listener(table, [&] { heard.append(anchoring.logicalGeometry(table)); });

    container.resize(300, 100);
    EXPECT_EQ(heard, (QList<QRect> { QRect(10, 150, 200, -60) }));
    EXPECT_EQ(anchoring.logicalGeometry(table), QRect(10, 150, 200, -60));
    EXPECT_EQ(table->geometry(), QRect(10, 150, 200, 0));
    container.resize(300, 200);
    EXPECT_EQ(table->geometry(), QRect(10, 150, 200, 40));

    // A change made to the widget directly while nobody places it is still taken over.
    table->resize(120, 40);
    EXPECT_EQ(anchoring.logicalGeometry(table), QRect(10, 150, 120, 40));
}

TEST(Anchoring, AFixedSizeWindowStaysFixedAtItsFittedWidth)
{
    QWidget window;
    window.setFixedSize(200, 80);
    auto *label = new QLabel(QStringLiteral("A label far longer than its place"), &window);
    label->setGeometry(10, 10, 40, 20);
    auto *buttons = new QDialogButtonBox(&window);
    buttons->addButton(QStringLiteral("Save"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Don't Save"), QDialogButtonBox::DestructiveRole);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    buttons->setGeometry(10, 40, 50, 30);
    Anchoring anchoring(&window);
    anchoring.add(label, Anchoring::TopLeft());
    anchoring.add(buttons, Anchoring::TopLeft());
    // The right margin of the widest control stays.
    const int extent = 10 + std::max(label->sizeHint().width(), buttons->sizeHint().width());
    ASSERT_GT(extent, 60);

    anchoring.fitTexts();
    EXPECT_EQ(buttons->width(), buttons->sizeHint().width());
    EXPECT_EQ(window.size(), QSize(200 + extent - 60, 80));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
}

TEST(Anchoring, AToolButtonGrowsOnlyWhenItsTextNeedsIt)
{
    QWidget window;
    window.resize(200, 60);
    const auto toolButton = [&window](const QString &text, int left) {
        auto *button = new QToolButton(&window);
        button->setText(text);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setGeometry(left, 10, 38, 38);
        return button;
    };
    QToolButton *info = toolButton(QStringLiteral("i"), 10);
    QToolButton *wide = toolButton(QStringLiteral("Specifies metadata"), 60);
    Anchoring anchoring(&window);
    anchoring.add(info, Anchoring::TopLeft());
    anchoring.add(wide, Anchoring::TopLeft());
    anchoring.fitTexts();
    EXPECT_EQ(info->size(), QSize(38, 38));
    const int margin = wide->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, wide);
    EXPECT_EQ(wide->width(), wide->fontMetrics().horizontalAdvance(wide->text()) + 2 * margin);
}

TEST(Anchoring, APushButtonGrowsOnlyWhenItsCaptionNeedsIt)
{
    QWidget window;
    window.resize(300, 60);
    auto *ok = new QPushButton(QStringLiteral("OK"), &window);
    ok->setGeometry(10, 10, 50, 24);
    auto *save = new QPushButton(QStringLiteral("Save Changes to the Lexicon"), &window);
    save->setGeometry(70, 10, 50, 24);
    Anchoring anchoring(&window);
    anchoring.add(ok, Anchoring::TopLeft());
    anchoring.add(save, Anchoring::TopLeft());
    // The style's minimum button width is wider than the short caption needs.
    ASSERT_GT(ok->sizeHint().width(), 50);

    anchoring.fitTexts();
    EXPECT_EQ(ok->geometry(), QRect(10, 10, 50, 24));
    EXPECT_GT(save->width(), save->fontMetrics().horizontalAdvance(save->text()));
    EXPECT_LE(save->width(), save->sizeHint().width());
    EXPECT_EQ(window.width(), 300 + save->width() - 50);
}
