/*
 * Lets the splitter logic treat a QWidget as a control, with sizes and positions that Qt itself
 * would not keep. m_local holds the logical rectangle, m_applied the geometry the widget had at
 * the last exchange with Qt. A read first compares the widget with m_applied to take over changes
 * made by others; a write stores m_local, gives Qt a fitted version and notes what came of it. The
 * adapter is a child object of its widget, which is how it is found again and why it is deleted
 * with it.
 */
#include "controls/SplitterWidgetControl.h"

#include "controls/SmartSplitter.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>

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
    // An exact match, not qobject_cast: a subclass of QFrame goes on to the walk below instead of
    // being judged by its shape.
    if (w->metaObject() == &QFrame::staticMetaObject)
        return kindOfFrame(static_cast<const QFrame *>(w));
    // A class of our own that draws itself: its nearest Qt class is QWidget.
    const QMetaObject *qtClass = w->metaObject();
    // Climbs past classes whose name does not begin with Q: one derived straight from QWidget ends
    // as Canvas, one derived from QPushButton as Other.
    while (qtClass && qtClass->className()[0] != 'Q')
        qtClass = qtClass->superClass();
    return qtClass == &QWidget::staticMetaObject ? ControlKind::Canvas : ControlKind::Other;
}

QCursor resizeCursor(const QString &name)
{
    const QPixmap picture(QStringLiteral(":/orvik/cursors/") + name + QStringLiteral(".svg"));
    return picture.isNull() ? QCursor() : QCursor(picture);
}

} // namespace

SplitterWidgetControl::SplitterWidgetControl(QWidget *widget)
    : SplitterControl(widget)
    , m_widget(widget)
{
    m_applied = widget->geometry();
    m_local = { m_applied.x(), m_applied.y(), m_applied.width(), m_applied.height() };
}

SplitterWidgetControl *SplitterWidgetControl::of(QWidget *widget)
{
    if (!widget)
        return nullptr;
    // A second adapter would keep rectangles of its own, and the two would take each other's moves
    // for changes from outside.
    if (SplitterWidgetControl *existing = find(widget))
        return existing;
    return new SplitterWidgetControl(widget);
}

SplitterWidgetControl *SplitterWidgetControl::find(const QWidget *widget)
{
    // A recursive search could return the adapter of a control embedded in this widget.
    return widget ? widget->findChild<SplitterWidgetControl *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QWidget *SplitterWidgetControl::contentOf(const QWidget *widget)
{
    // The nearest ancestor that is no control and lies in no control.
    QWidget *content = nullptr;
    // Goes on after finding a candidate, because a control further up rules it out. For a widget
    // on a plain page in a group box control on a plain window, the page is noted, dropped at the
    // group box, and the window is returned.
    for (QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (find(w))
            content = nullptr;
        else if (!content)
            content = w;
        if (w->isWindow())
            break;
    }
    return content;
}

// With m_local at left 10 and width -5, drawn at x 10 and width 0, a move to x 30 from outside
// sets left to 30 and keeps the width of -5.
void SplitterWidgetControl::takeOverWidgetChanges() const
{
    const QRect actual = m_widget->geometry();
    if (actual == m_applied)
        return;
    // Someone else moved or resized the widget: take over what changed and
    // keep the rest, a size below 1 included.
    if (actual.x() != m_applied.x())
        m_local.left = actual.x();
    if (actual.y() != m_applied.y())
        m_local.top = actual.y();
    if (actual.width() != m_applied.width())
        m_local.width = actual.width();
    if (actual.height() != m_applied.height())
        m_local.height = actual.height();
    m_applied = actual;
}

QRect SplitterWidgetControl::qtGeometry(const LogicalRect &local) const
{
    const int width = std::max(0, local.width);
    const int height = std::max(0, local.height);
    int x = local.left;
    int y = local.top;
    if (m_keptInsideParent && m_widget->parentWidget()) {
        const QSize room = m_widget->parentWidget()->size();
        // The inner max keeps the upper bound from falling below 0, as std::clamp needs; a widget
        // wider than its parent sits at 0. In a parent 200 wide, left 180 with width 50 gives x
        // 150.
        x = std::clamp(x, 0, std::max(0, room.width() - width));
        y = std::clamp(y, 0, std::max(0, room.height() - height));
    }
    return QRect(x, y, width, height);
}

LogicalRect SplitterWidgetControl::localRect() const
{
    takeOverWidgetChanges();
    return m_local;
}

void SplitterWidgetControl::setLocalRect(const LogicalRect &rect)
{
    m_local = rect;
    apply();
}

void SplitterWidgetControl::reapply()
{
    // Must come before apply, which would otherwise put the widget back to the old m_local and
    // lose a move made from outside.
    takeOverWidgetChanges();
    apply();
}

// Notes the geometry Qt reached, not the one wanted; otherwise a size held at the widget's minimum
// would look like a change from outside at the next read and overwrite m_local.
void SplitterWidgetControl::apply()
{
    const QRect wanted = qtGeometry(m_local);
    if (m_widget->geometry() != wanted)
        m_widget->setGeometry(wanted);
    // Qt may hold the widget to its minimum or maximum size.
    m_applied = m_widget->geometry();
}

void SplitterWidgetControl::setKeptInsideParent(bool kept)
{
    m_keptInsideParent = kept;
    reapply();
}

// Drawn place minus logical place: left 180 drawn at x 150 gives -30.
QPoint SplitterWidgetControl::drawnOffset() const
{
    const LogicalRect local = localRect();
    return m_widget->pos() - QPoint(local.left, local.top);
}

QPoint SplitterWidgetControl::parentOrigin() const
{
    QPoint origin;
    const QWidget *content = contentOf(m_widget);
    for (const QWidget *w = m_widget->parentWidget(); w && w != content && !w->isWindow(); w = w->parentWidget()) {
        // A control on the way counts with its logical place, so that one drawn elsewhere to stay
        // inside its parent does not shift the window coordinates of what it holds.
        if (const SplitterWidgetControl *control = find(w)) {
            const LogicalRect r = control->localRect();
            origin += QPoint(r.left, r.top);
        } else {
            origin += w->pos();
        }
    }
    return origin;
}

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
    // Takes off the origin that rect() adds, so both use the same coordinates.
    const QPoint origin = parentOrigin();
    setLocalRect({ rect.left - origin.x(), rect.top - origin.y(), rect.width, rect.height });
}

QString SplitterWidgetControl::name() const
{
    return m_widget->objectName();
}

ControlKind SplitterWidgetControl::kind() const
{
    return m_kind ? *m_kind : kindOfWidget(m_widget);
}

SplitterControl *SplitterWidgetControl::parentControl() const
{
    const QWidget *content = contentOf(m_widget);
    for (const QWidget *w = m_widget->parentWidget(); w && w != content && !w->isWindow(); w = w->parentWidget()) {
        if (SplitterWidgetControl *control = find(w))
            return control;
    }
    return nullptr;
}

int SplitterWidgetControl::tabPanelIndex() const
{
    // Climbs until the parent is a QStackedWidget; w is then the page, and its index counts from
    // 0. QTabWidget keeps its pages in such a stack too. Outside a stack the result is 0, the same
    // as on the first page.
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
    // Goes by the policy, so a bar that appears only when needed counts even while it is not
    // shown.
    return area && area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

bool SplitterWidgetControl::scrollBarHorizontal() const
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(m_widget);
    return area && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

bool SplitterWidgetControl::isVisible() const
{
    // The widget's own flag: QWidget::isVisible would also be false while the window or page
    // around it is hidden.
    return !m_widget->isHidden();
}

void SplitterWidgetControl::setVisible(bool visible)
{
    m_widget->setVisible(visible);
}

SmartSplitterModel *SplitterWidgetControl::splitterModel() const
{
    // Null unless the widget is a SmartSplitter, which is itself the model.
    return qobject_cast<SmartSplitter *>(m_widget);
}

void SplitterWidgetControl::setMouseCursor(Cursor cursor)
{
    switch (cursor) {
    case Cursor::Standard:
        m_widget->unsetCursor();
        break;
    case Cursor::HorizontalAdjust:
        m_widget->setCursor(resizeCursor(QStringLiteral("cursorHorizontalAdjust")));
        break;
    case Cursor::VerticalAdjust:
        m_widget->setCursor(resizeCursor(QStringLiteral("cursorVerticalAdjust")));
        break;
    }
}

void SplitterWidgetControl::refresh()
{
    m_widget->update();
}
