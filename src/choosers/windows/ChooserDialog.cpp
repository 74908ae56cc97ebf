/*
 * Sets up the frame, fonts and layout that the choosers share. A subclass creates its controls
 * through the add helpers and place, which hand their positions to the anchoring of the window or
 * of a panel, and calls fitTexts once the texts are set. The first show centres the window over
 * its opener. Escape and the close button go through reject to the subclass's Cancel_Action, and
 * hideWindow ends the modal call.
 */
#include "choosers/windows/ChooserDialog.h"

#include "choosers/windows/CodeMenuButton.h"
#include "windowkit/ProgramResources.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

ChooserDialog::ChooserDialog(const QString &title, QSize size, Frames frame)
    : QDialog(nullptr)
    , m_opener(QApplication::activeWindow())
{
    // CustomizeWindowHint drops the default title bar buttons, so just those asked for below
    // appear.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frame & CloseBox)
        flags |= Qt::WindowCloseButtonHint;
    if (frame & MinimiseBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (frame & ZoomBox)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(title);
    setObjectName(QString::fromLatin1(metaObject()->className()));
    resize(size);
    m_fixed = !(frame & Resizable);
    if (m_fixed) {
        setFixedSize(size);
    } else {
        setMinimumSize(64, 64);
        setMaximumSize(32000, 32000);
    }
    setSizeGripEnabled(false);
    m_anchoring = new Anchoring(this, size);
}

void ChooserDialog::reject()
{
    // QDialog's own reject is not called: the modal call ends when Cancel_Action hides the window.
    guarded([this] { Cancel_Action(); });
}

void ChooserDialog::hideWindow()
{
    done(QDialog::Accepted);
}

void ChooserDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_placed)
        return;
    // Set on the first show, so a window hidden and shown again is not centred a second time.
    m_placed = true;
    // Centred over the window it was opened from, unless its opener placed
    // it; the window manager places a chooser opened with no window in front.
    if (!testAttribute(Qt::WA_Moved) && m_opener && m_opener != this && m_opener->isVisible()) {
        const QRect over = m_opener->frameGeometry();
        QRect mine = frameGeometry();
        // An opener centred at (500, 400) puts a 300 by 200 window at about (350, 300).
        mine.moveCenter(over.center());
        move(mine.topLeft());
    }
}

QPushButton *ChooserDialog::addButton(
    const QString &name, const QString &caption, const QRect &where, Anchoring::Locks locks)
{
    auto *button = place(new QPushButton(caption, this), where, locks);
    button->setObjectName(name);
    button->setFont(systemFont());
    // Return presses the window's default button, whichever button has the focus.
    button->setAutoDefault(false);
    return button;
}

QToolButton *ChooserDialog::addArrowButton(const QString &name, const QRect &where, const Panel *panel)
{
    auto *button = place(new QToolButton(parentFor(panel)), where, panel);
    button->setObjectName(name);
    button->setIcon(QIcon(ProgramResources::arrowdown()));
    button->setIconSize(QSize(16, 16));
    return button;
}

QLabel *ChooserDialog::addLabel(const QString &caption, const QRect &where, const Panel *panel)
{
    auto *label = place(new QLabel(caption, parentFor(panel)), where, panel);
    label->setFont(smallFont());
    return label;
}

QLineEdit *ChooserDialog::addField(const QString &name, const QRect &where, const Panel *panel)
{
    auto *field = place(new QLineEdit(parentFor(panel)), where, panel);
    field->setObjectName(name);
    field->setFont(smallFont());
    return field;
}

CodeMenuButton *ChooserDialog::addCodeMenu(
    const QString &name, const QStringList &items, QLineEdit *field, const QRect &where)
{
    auto *button = place(new CodeMenuButton(items, field, this), where);
    button->setObjectName(name);
    button->setFont(smallFont());
    return button;
}

void ChooserDialog::placeControl(QWidget *control, const QRect &where, Anchoring::Locks locks, const Panel *panel)
{
    if (!panel) {
        m_anchoring->add(control, locks, where);
        return;
    }
    // A control made as a child of the window has to move into the panel first, or its panel place
    // would count from the window's corner.
    if (control->parentWidget() != panel->widget)
        control->setParent(panel->widget);
    // Window places become panel places: with the panel at (20, 30), a control at (35, 50) goes to
    // (15, 20).
    panel->anchoring->add(control, Anchoring::TopLeft(), where.translated(-panel->widget->pos()));
}

QWidget *ChooserDialog::parentFor(const Panel *panel)
{
    return panel ? panel->widget : this;
}

ChooserDialog::Panel ChooserDialog::addPanel(const QString &name, const QRect &area)
{
    auto *widget = place(new QWidget(this), area);
    widget->setObjectName(name);
    const Panel panel { widget, new Anchoring(widget, area.size()) };
    m_panels.append(panel);
    return panel;
}

void ChooserDialog::setUpPickList(QAbstractItemView *list)
{
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void ChooserDialog::fitTexts()
{
    if (m_fixed) {
        // A window of fixed size still grows where a text needs room.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    for (const Panel &panel : std::as_const(m_panels)) {
        // A panel's controls need room in the panel, not in the window: the
        // two grow only where the controls reach past the panel.
        const QSize before = size();
        panel.anchoring->fitTexts();
        // Undoes any change the panel's own fitting made to the window's size.
        resize(before);
        int reach = 0;
        for (const QWidget *control : panel.widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            reach = std::max(reach, control->geometry().left() + control->geometry().width());
        // Controls reaching to 230 in a panel 200 wide give an overflow of 30, which widens both
        // the panel and the window.
        if (const int overflow = reach - panel.widget->width(); overflow > 0) {
            m_anchoring->setLogicalGeometry(
                panel.widget, m_anchoring->logicalGeometry(panel.widget).adjusted(0, 0, overflow, 0));
            resize(width() + overflow, height());
        }
    }
    // Runs after the panels, so the window's own controls are fitted with the panels already
    // widened.
    m_anchoring->fitTexts();
    // Fixed again, now at the size the texts needed.
    if (m_fixed)
        setFixedSize(size());
}

QFont ChooserDialog::systemFont(int size)
{
    // The platform's own font stands for the 12 point system font; smaller
    // sizes shrink it in proportion.
    QFont font = QApplication::font();
    // With a 13 point platform font, size 9 gives 13 * 9 / 12 = 9.75 points. A font set in pixels
    // reports -1 and is left as it is.
    if (size < 12 && font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * size / 12.0);
    return font;
}

QFont ChooserDialog::smallFont(int size)
{
    return QFont(QStringLiteral("Geneva"), size);
}
