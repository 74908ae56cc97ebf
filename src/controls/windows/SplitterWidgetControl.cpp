/*
 * Presents a widget to the splitter logic as a control with a logical rectangle, locks, a kind and
 * a visibility. The object is a direct child of its widget, which is how find gets it back and why
 * of makes no second one. WidgetPlacement holds the rectangle relative to the parent; rect and
 * setRect convert it to and from the coordinates of the content by adding or subtracting
 * parentOrigin. Locks are kept by the window's Anchoring where there is one and in m_locks
 * otherwise.
 */
#include "controls/windows/SplitterWidgetControl.h"

#include "controls/windows/SmartSplitter.h"
#include "platform/windows/Anchoring.h"
#include "platform/windows/WidgetPlacement.h"
#include "windowkit/ProgramResources.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

namespace {

ControlKind kindOfFrame(const QFrame *frame)
{
    switch (frame->frameShape()) {
    case QFrame::HLine:
    case QFrame::VLine:
        return ControlKind::Separator;
    case QFrame::Box:
        return ControlKind::Rectangle;
    case QFrame::NoFrame:
        return ControlKind::Canvas;
    default:
        return ControlKind::Placard;
    }
}

// The first match wins, and a cast also accepts subclasses, so an HTMLField counts as an edit
// field through QTextEdit. The edit fields, labels and item views are frames too and have to be
// recognised before the frame test.
ControlKind kindOfWidget(const QWidget *w)
{
    if (qobject_cast<const SmartSplitter *>(w))
        return ControlKind::SmartSplitter;
    if (qobject_cast<const QAbstractItemView *>(w))
        return ControlKind::Listbox;
    if (qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
        || qobject_cast<const QLineEdit *>(w))
        return ControlKind::EditField;
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text().isEmpty() && !label->pixmap().isNull() ? ControlKind::ImageWell : ControlKind::StaticText;
    if (qobject_cast<const QCheckBox *>(w))
        return ControlKind::CheckBox;
    if (qobject_cast<const QRadioButton *>(w))
        return ControlKind::RadioButton;
    if (qobject_cast<const QComboBox *>(w))
        return ControlKind::PopupMenu;
    if (qobject_cast<const QTabWidget *>(w))
        return ControlKind::TabPanel;
    if (qobject_cast<const QStackedWidget *>(w))
        return ControlKind::PagePanel;
    if (qobject_cast<const QGroupBox *>(w))
        return ControlKind::GroupBox;
    // Compares the exact class: a subclass of QFrame is not judged by its frame shape.
    if (w->metaObject() == &QFrame::staticMetaObject)
        return kindOfFrame(static_cast<const QFrame *>(w));
    // A class of our own that draws itself: its nearest Qt class is QWidget.
    const QMetaObject *qtClass = w->metaObject();
    // Climbs to the first class whose name begins with Q. An own class made directly from QWidget
    // ends as Canvas, one made from QFrame as Other, and so does a QPushButton.
    while (qtClass && qtClass->className()[0] != 'Q')
        qtClass = qtClass->superClass();
    return qtClass == &QWidget::staticMetaObject ? ControlKind::Canvas : ControlKind::Other;
}

Anchoring::Locks anchoringLocks(const ControlLocks &locks)
{
    Anchoring::Locks flags;
    flags.setFlag(Anchoring::LockLeft, locks.left);
    flags.setFlag(Anchoring::LockTop, locks.top);
    flags.setFlag(Anchoring::LockRight, locks.right);
    flags.setFlag(Anchoring::LockBottom, locks.bottom);
    return flags;
}

ControlLocks controlLocks(Anchoring::Locks flags)
{
    return { flags.testFlag(Anchoring::LockLeft), flags.testFlag(Anchoring::LockTop),
        flags.testFlag(Anchoring::LockRight), flags.testFlag(Anchoring::LockBottom) };
}

LogicalRect toLogicalRect(const QRect &r)
{
    return { r.x(), r.y(), r.width(), r.height() };
}

} // namespace

// Handing the widget to the base makes this object its child, so it is destroyed together with the
// widget.
SplitterWidgetControl::SplitterWidgetControl(QWidget *widget)
    : SplitterControl(widget)
    , m_widget(widget)
    , m_placement(WidgetPlacement::of(widget))
{ }

SplitterWidgetControl *SplitterWidgetControl::of(QWidget *widget)
{
    if (!widget)
        return nullptr;
    if (SplitterWidgetControl *existing = find(widget))
        return existing;
    return new SplitterWidgetControl(widget);
}

SplitterWidgetControl *SplitterWidgetControl::find(const QWidget *widget)
{
    // Without the restriction to direct children a container would be taken for a control as soon
    // as a widget inside it is one.
    return widget ? widget->findChild<SplitterWidgetControl *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QWidget *SplitterWidgetControl::contentOf(const QWidget *widget)
{
    // The nearest ancestor that is no control and lies in no control.
    QWidget *content = nullptr;
    // For a bar in a plain widget inside a group box that is a control, the plain widget is noted
    // first, dropped at the group box, and the next plain ancestor becomes the content.
    for (QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (find(w))
            content = nullptr;
        else if (!content)
            content = w;
        // Tested after the window itself was considered, so a window can be the content.
        if (w->isWindow())
            break;
    }
    return content;
}

void SplitterWidgetControl::setLocks(const ControlLocks &locks)
{
    if (Anchoring *anchoring = Anchoring::of(m_widget))
        anchoring->add(m_widget, anchoringLocks(locks));
    else
        m_locks = locks;
}

ControlLocks SplitterWidgetControl::locks() const
{
    const Anchoring *anchoring = Anchoring::of(m_widget);
    // Reads from the same place that setLocks writes to; m_locks counts only while no Anchoring is
    // found.
    return anchoring ? controlLocks(anchoring->locks(m_widget)) : m_locks;
}

LogicalRect SplitterWidgetControl::localRect() const
{
    return toLogicalRect(m_placement->logical());
}

void SplitterWidgetControl::setLocalRect(const LogicalRect &rect)
{
    // QRect keeps a width or height below 1 as given (it is never normalised).
    m_placement->setLogical(QRect(rect.left, rect.top, rect.width, rect.height));
}

void SplitterWidgetControl::reapply()
{
    m_placement->reapply();
}

void SplitterWidgetControl::setKeptInsideParent(bool kept)
{
    m_placement->setKeptInsideParent(kept);
}

QPoint SplitterWidgetControl::drawnOffset() const
{
    return m_placement->drawnOffset();
}

QPoint SplitterWidgetControl::parentOrigin() const
{
    QPoint origin;
    const QWidget *content = contentOf(m_widget);
    // The content is the zero point and adds nothing itself. Without a content the walk ends at
    // the window.
    for (const QWidget *w = m_widget->parentWidget(); w && w != content && !w->isWindow(); w = w->parentWidget()) {
        if (const SplitterWidgetControl *control = find(w)) {
            // A control may be drawn away from its logical place, so the logical one is added; a
            // plain container has only its position.
            const LogicalRect r = control->localRect();
            origin += QPoint(r.left, r.top);
        } else {
            origin += w->pos();
        }
    }
    return origin;
}

// A control at (3, 4) in a plain container at (10, 5) of the content gives (13, 9); setRect takes
// the same origin off again. Width and height pass unchanged both ways.
LogicalRect SplitterWidgetControl::rect() const
{
    LogicalRect r = localRect();
    const QPoint origin = parentOrigin();
    r.left += origin.x();
    r.top += origin.y();
    return r;
}

void SplitterWidgetControl::setRect(const LogicalRect &rect)
{
    const QPoint origin = parentOrigin();
    setLocalRect({ rect.left - origin.x(), rect.top - origin.y(), rect.width, rect.height });
}

QString SplitterWidgetControl::name() const
{
    return m_widget->objectName();
}

ControlKind SplitterWidgetControl::kind() const
{
    // A kind set in m_kind goes first. Otherwise it is worked out on each call, so a label that
    // gets a picture in place of its text changes its kind.
    return m_kind ? *m_kind : kindOfWidget(m_widget);
}

SplitterControl *SplitterWidgetControl::parentControl() const
{
    const QWidget *content = contentOf(m_widget);
    // Plain containers on the way up are skipped, and a control directly in the content has no
    // parent control.
    for (const QWidget *w = m_widget->parentWidget(); w && w != content && !w->isWindow(); w = w->parentWidget()) {
        if (SplitterWidgetControl *control = find(w))
            return control;
    }
    return nullptr;
}

int SplitterWidgetControl::tabPanelIndex() const
{
    // The walk starts at the widget itself, so a page is found as well as anything inside it, and
    // the innermost stack decides. Qt keeps the pages of a QTabWidget in such a stack too. Outside
    // any stack the result is 0, the same as on a first page.
    for (const QWidget *w = m_widget; w && !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        if (const auto *pages = qobject_cast<const QStackedWidget *>(w->parentWidget()))
            return pages->indexOf(const_cast<QWidget *>(w));
    }
    return 0;
}

bool SplitterWidgetControl::multiLine() const
{
    if (qobject_cast<const QTextEdit *>(m_widget) || qobject_cast<const QPlainTextEdit *>(m_widget))
        return true;
    if (const auto *label = qobject_cast<const QLabel *>(m_widget))
        return label->wordWrap();
    return false;
}

bool SplitterWidgetControl::scrollBarVertical() const
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(m_widget);
    // Goes by the policy, not by whether the bar shows at the moment: a scroll bar that appears
    // only when needed counts as present.
    return area && area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

bool SplitterWidgetControl::scrollBarHorizontal() const
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(m_widget);
    return area && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

bool SplitterWidgetControl::isVisible() const
{
    // isHidden tells whether the widget itself was hidden. isVisible would also be false for a
    // control on a page or in a window that is not shown.
    return !m_widget->isHidden();
}

void SplitterWidgetControl::setVisible(bool visible)
{
    m_widget->setVisible(visible);
}

SmartSplitterModel *SplitterWidgetControl::splitterModel() const
{
    // Null for a control whose widget is no splitter bar.
    return qobject_cast<SmartSplitter *>(m_widget);
}

void SplitterWidgetControl::setMouseCursor(Cursor cursor)
{
    switch (cursor) {
    case Cursor::Standard:
        // Without a cursor of its own the widget shows its parent's again.
        m_widget->unsetCursor();
        break;
    case Cursor::HorizontalAdjust:
        m_widget->setCursor(ProgramResources::cursorHorizontalAdjust());
        break;
    case Cursor::VerticalAdjust:
        m_widget->setCursor(ProgramResources::cursorVerticalAdjust());
        break;
    }
}

void SplitterWidgetControl::refresh()
{
    m_widget->update();
}
