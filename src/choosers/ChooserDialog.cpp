/*
 * Builds a chooser's window frame and controls from design coordinates. Subclasses add controls
 * through the helpers, which register them with the anchoring of the window or of a panel, and
 * call finishLayout() once the texts are set. The panels are fitted first and the window after
 * them. The first show centres the dialog over the window that was active when it was constructed.
 */
#include "choosers/ChooserDialog.h"

#include "windowkit/ProgramResources.h"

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
    // CustomizeWindowHint drops the default title bar buttons, so the window asks just for the
    // boxes named in the frame flags.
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
    if (m_fixed)
        setFixedSize(size);
    setSizeGripEnabled(false);
    m_anchoring = new Anchoring(this, size);
}

void ChooserDialog::reject()
{
    // QDialog::reject() is not called here, so Cancel_Action() has to close the dialog itself.
    // Calling the virtual reject() from it would lead straight back here.
    guarded([this] { Cancel_Action(); });
}

void ChooserDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_placed)
        return;
    // Set on the first show, so that a dialog hidden and shown again stays where the user moved
    // it.
    m_placed = true;
    // Centred over the window it was opened from; the window manager places
    // a chooser opened with no window in front.
    if (m_opener && m_opener != this && m_opener->isVisible()) {
        const QRect over = m_opener->frameGeometry();
        QRect mine = frameGeometry();
        mine.moveCenter(over.center());
        move(mine.topLeft());
    }
}

QPushButton *ChooserDialog::addButton(const QString &name, const QString &caption, const QRect &where)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setFont(sizedFont(12));
    // Push buttons in a QDialog are auto-default otherwise, and Enter in a field could press one.
    button->setAutoDefault(false);
    place(button, where);
    return button;
}

QToolButton *ChooserDialog::addArrowButton(const QString &name, const QRect &where, const Panel *panel)
{
    auto *button = new QToolButton(parentFor(panel));
    button->setObjectName(name);
    button->setIcon(QIcon(ProgramResources::arrowdown()));
    button->setIconSize(QSize(16, 16));
    place(button, where, panel);
    return button;
}

QLabel *ChooserDialog::addLabel(const QString &caption, const QRect &where, const Panel *panel)
{
    auto *label = new QLabel(caption, parentFor(panel));
    label->setFont(sizedFont(9));
    place(label, where, panel);
    return label;
}

QLineEdit *ChooserDialog::addField(const QString &name, const QRect &where, const Panel *panel)
{
    auto *field = new QLineEdit(parentFor(panel));
    field->setObjectName(name);
    field->setFont(sizedFont(9));
    place(field, where, panel);
    return field;
}

void ChooserDialog::place(QWidget *control, const QRect &where, const Panel *panel)
{
    if (!panel) {
        m_anchoring->add(control, Anchoring::TopLeft(), where);
        return;
    }
    if (control->parentWidget() != panel->widget)
        control->setParent(panel->widget);
    // Places are given in window coordinates, but a child is positioned within its parent: in a
    // panel at (20, 40), a control meant for (30, 60) goes to (10, 20).
    panel->anchoring->add(control, Anchoring::TopLeft(), where.translated(-panel->widget->pos()));
}

QWidget *ChooserDialog::parentFor(const Panel *panel)
{
    return panel ? panel->widget : this;
}

ChooserDialog::Panel ChooserDialog::addPanel(const QString &name, const QRect &area)
{
    auto *widget = new QWidget(this);
    widget->setObjectName(name);
    place(widget, area);
    const Panel panel { widget, new Anchoring(widget, area.size()) };
    m_panels.append(panel);
    return panel;
}

void ChooserDialog::finishLayout()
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
        // Puts back the window's size in case fitting the panel changed it; the overflow below
        // decides how much the window grows.
        resize(before);
        int reach = 0;
        for (const QWidget *control : panel.widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            reach = std::max(reach, control->geometry().left() + control->geometry().width());
        // In a panel 300 wide, a control at 250 that grew to 80 reaches 330, so the panel and the
        // window both widen by 30. Without overflow neither changes.
        if (const int overflow = reach - panel.widget->width(); overflow > 0) {
            m_anchoring->setLogicalGeometry(
                panel.widget, m_anchoring->logicalGeometry(panel.widget).adjusted(0, 0, overflow, 0));
            resize(width() + overflow, height());
        }
    }
    // Runs after the panels, so that the window is fitted with their final widths; the size is
    // fixed again only once this is done.
    m_anchoring->fitTexts();
    if (m_fixed)
        setFixedSize(size());
}

QFont ChooserDialog::sizedFont(int pointSize) const
{
    QFont sized = font();
    sized.setPointSize(pointSize);
    return sized;
}
