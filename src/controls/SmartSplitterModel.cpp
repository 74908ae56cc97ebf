/*
 * Moves a splitter bar between two limits and lays out the controls attached on either side of it.
 * Opening settles the bar's axis, its limits, the attached controls and the bar's place as a
 * proportion, so it has to come before a drag or a call that moves the bar. Drags, set positions
 * and window changes all end in one move rule, which picks the distance the bar may really go,
 * moves it and hands that distance to the layout of the attached controls. The limits follow the
 * rectangles of the outermost attached controls, so they are worked out again before a press or a
 * proportional move relies on them.
 */
#include "controls/SmartSplitterModel.h"

#include "controls/SplitterWindow.h"
#include "platform/Numbers.h"
#include "platform/Prompter.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace {

// The grey tables of the large dimple, 25 numbers row after row, in
// hundredths; -1 marks a pixel that is not drawn.
const char *const DimpleTable = "-1,49, 9,48,-1,48, 2,22,29,56,11,37,64,75,65,57,64,100,100,83,-1,75,96,84,-1";
const char *const DimpleTableDisabled = "-1,62,42,62,-1,61,38,48,51,65,44,57,71,76,72,67,70,88,89,80,-1,77,87,81,-1";

// Row and column run from 1 to 5 and the table is indexed column first, so entries with index 0
// are left untouched. A cell of 49 with factor 1.1 becomes 0.539, while -1 stays below zero and so
// can still be told from a grey. A cell of 100 becomes 1.1, above the range of a colour value.
void fillDimple(double (&table)[6][6], const char *text, double factor)
{
    const QStringList cells = QString::fromLatin1(text).split(u',');
    for (int row = 1; row <= 5; ++row) {
        for (int column = 1; column <= 5; ++column) {
            const QString cell = cells.value((row - 1) * 5 + (column - 1)).trimmed();
            table[column][row] = Numbers::leadingNumber(cell) / 100.0 * factor;
        }
    }
}

// A proportion kept finite when the limits coincide.
double ratio(double part, double whole)
{
    return whole == 0.0 ? 0.0 : part / whole;
}

} // namespace

SmartSplitterModel::SmartSplitterModel(SplitterControl *bar, SplitterWindow *window)
    : colorLight(Qt::black)
    , colorDark(Qt::black)
    , colorMediumDisabled(Qt::black)
    , colorLightDisabled(Qt::black)
    , colorMedium(Qt::black)
    , colorDarkDisabled(Qt::black)
    , m_bar(bar)
    , m_window(window)
{ }

SmartSplitterModel::~SmartSplitterModel() = default;

QColor SmartSplitterModel::grey(double v)
{
    // Qt paints a value above 1 black.
    return QColor::fromHsvF(0.0, 0.0, std::clamp(v, 0.0, 1.0));
}

// Without a bar this is an empty rectangle, so code that only reads the geometry needs no null
// test of its own.
LogicalRect SmartSplitterModel::barRect() const
{
    return m_bar ? m_bar->rect() : LogicalRect();
}

// The size along the axis the bar travels: a vertical bar moves left and right, so the width
// counts.
int SmartSplitterModel::windowSize() const
{
    if (!m_window)
        return 0;
    return isVertical ? m_window->width() : m_window->height();
}

QString SmartSplitterModel::barName() const
{
    return m_bar ? m_bar->name() : QString();
}

int SmartSplitterModel::position() const
{
    return startOf(barRect());
}

int SmartSplitterModel::reachablePosition() const
{
    // As the move rule clamps: the max limit wins when the limits cross.
    return std::min(std::max(position(), MinLimit), MaxLimit);
}

void SmartSplitterModel::showWarning(const QString &text) const
{
    Prompter::instance().message(text);
}

// Opening

void SmartSplitterModel::handleOpen()
{
    // A bar 8 wide and 200 high is vertical. The axis has to be settled first, because the window
    // size read below depends on it.
    const LogicalRect r = barRect();
    isVertical = r.width < r.height;
    // Zero counts as not set. These flags are taken before opening fills in the limits and
    // offsets, since afterwards a computed value could not be told from one that was set.
    maxLimitPropSet = MaxLimit != 0;
    minLimitPropSet = MinLimit != 0;
    maxLimitOffsetPropSet = MaxLimitOffset != 0;
    minLimitOffsetPropSet = MinLimitOffset != 0;
    if (SwapOrientation)
        isVertical = r.width >= r.height;
    // The starting place and window size are what resetPosition returns to. The proportion can be
    // kept only after OpenSmartSplitter, which computes it.
    positionAtOpen = position();
    windowSizeAtOpen = windowSize();
    windowSizeLast = windowSizeAtOpen;
    OpenSmartSplitter();
    proportionAtOpen = proportionValue;
}

void SmartSplitterModel::OpenSmartSplitter()
{
    showWarningsDialogs = false;
    MaxLimitOffset = std::max(0, MaxLimitOffset);
    MinLimitOffset = std::max(0, MinLimitOffset);
    atMaxLimit = false;
    atMinLimit = false;
    doNotAttachEmbeddedControls = false;
    // The marker stands until assignLimits or moveDistance turns it into 0.
    if (!minLimitPropSet)
        MinLimit = UnassignedLimit;

    // The background counts as dark in a metal window, except for a bar placed directly on a tab
    // panel. The greys and the factor of the dimple tables depend on this, so it is decided before
    // them.
    const SplitterControl *parent = m_bar ? m_bar->parentControl() : nullptr;
    backgroundDark = m_window && m_window->frame() == SplitterWindow::MetalFrame
        && !(parent && parent->isKind(ControlKind::TabPanel));
    colorLight = grey(backgroundDark ? 0.58 : 0.75);
    colorLightDisabled = grey(backgroundDark ? 0.63 : 0.87);
    colorMedium = grey(backgroundDark ? 0.50 : 0.62);
    colorMediumDisabled = grey(backgroundDark ? 0.55 : 0.82);
    colorDark = grey(backgroundDark ? 0.42 : 0.55);
    colorDarkDisabled = grey(backgroundDark ? 0.50 : 0.70);

    assignCursors();
    // The last position at which the whole bar is still inside the window: 792 for a window of 800
    // and a bar of 8. An attached control beyond the bar replaces it in assignLimits.
    if (!maxLimitPropSet)
        MaxLimit = windowSize() - thickness();
    setHandleType(HandleType);
    fillDimpleTables();
    // The list is emptied before the open event, so whatever is attached by the time the event
    // returns is kept. Nearby controls are looked for only if the list is still empty then.
    unAttachAllControls();
    raiseOpen();
    if (attached.isEmpty())
        attachNearbyControls();
    // The limits must be final before the proportion is taken. With limits 0 and 800, a bar at 200
    // gets 0.25.
    assignLimits();
    proportionValue = ratio(double(position()) - MinLimit, double(MaxLimit) - MinLimit);
}

void SmartSplitterModel::fillDimpleTables()
{
    const double factor = backgroundDark ? 1.0 : 1.1;
    fillDimple(dimplePixelValue, DimpleTable, factor);
    fillDimple(dimplePixelValueDisabled, DimpleTableDisabled, factor);
}

// Limits

void SmartSplitterModel::assignLimits()
{
    // Limits set before opening are not replaced by those of a control. The min limit lies one bar
    // thickness before the control's start: for a control at 100 and a bar of 8 it is 92, where
    // the bar ends just as the control begins.
    if (MinLimit == UnassignedLimit)
        MinLimit = 0;
    if (SplitterControl *c = minAttachedControl; c && !minLimitPropSet)
        MinLimit = Numbers::saturated(qint64(startOf(c->rect())) - thickness());
    // With a control beyond the bar, the limit is that control's far edge, read afresh on each
    // call.
    if (SplitterControl *c = maxAttachedControl) {
        if (!maxLimitPropSet)
            MaxLimit = farEdgeOf(c->rect());
    } else {
        // Without such a control the limit keeps its distance from the window's edge: when the
        // window grows from 800 to 900, a limit of 792 becomes 892. The last size is stored right
        // after, so that the same growth is not added twice.
        if (!maxLimitPropSet)
            MaxLimit = Numbers::saturated(qint64(MaxLimit) + windowSize() - windowSizeLast);
        windowSizeLast = windowSize();
    }
}

// The limit control is dropped too, or the next assignLimits could put that control's edge back in
// place of this value. Attaching another control beyond the bar names a limit control again.
void SmartSplitterModel::setMaxLimit(int n)
{
    MaxLimit = n;
    maxAttachedControl = nullptr;
}

void SmartSplitterModel::setMinLimit(int n)
{
    MinLimit = n;
    minAttachedControl = nullptr;
}

void SmartSplitterModel::setMaxLimitOffset(int n)
{
    MaxLimitOffset = std::max(n, 0);
}

void SmartSplitterModel::setMinLimitOffset(int n)
{
    MinLimitOffset = std::max(n, 0);
}

// The move rule

void SmartSplitterModel::moveDistance(int d, bool proportional)
{
    if (MinLimit == UnassignedLimit)
        MinLimit = 0;
    // The sums below are kept in 64 bits, because a position plus a requested distance can pass
    // the int range.
    const qint64 p = position();
    // Wide enough for any request; the clamp below brings it into range.
    qint64 e;
    // Here the distance is worked out from the stored proportion and d is not used: with limits 0
    // and 1000 and proportion 0.25, a bar at 200 gets 50.
    if (proportional && StayProportional) {
        e = Numbers::toInteger(MinLimit + (double(MaxLimit) - MinLimit) * proportionValue - double(p));
    } else {
        // In the other case the proportion is taken from the requested place, before the zones and
        // limits below change the distance. Equal limits give 0 through ratio.
        proportionValue = ratio(double(p) - MinLimit + d, double(MaxLimit) - MinLimit);
        e = d;
    }
    proportionValue = std::max(0.0, proportionValue);
    proportionValue = std::min(1.0, proportionValue);

    // Min zone: collapse onto the limit, or keep out of the zone.
    qint64 t = p + e;
    // With MinLimit 0 and an offset of 100, a request for 40 lies in the nearer half of the zone
    // and collapses to 0, while 70 is pushed out to 100. With StopAtMinOffset, 40 goes to 100 as
    // well. A collapsed bar stays collapsed through proportional moves, so resizing the window
    // does not open it again.
    if ((double(t) < MinLimit + MinLimitOffset / 2.0 || (atMinLimit && proportional)) && !StopAtMinOffset) {
        atMinLimit = true;
        e = MinLimit - p;
    } else {
        atMinLimit = false;
        if (t < qint64(MinLimit) + MinLimitOffset)
            e = qint64(MinLimit) + MinLimitOffset - p;
    }

    // Max zone, after the min zone.
    t = p + e;
    // The mirror of the min zone, starting from the place that zone chose, so it has the last word
    // where the two overlap. With MaxLimit 800 and an offset of 100, a request for 760 goes to 800
    // and one for 730 goes back to 700.
    if ((double(t) > MaxLimit - MaxLimitOffset / 2.0 || (atMaxLimit && proportional)) && !StopAtMaxOffset) {
        atMaxLimit = true;
        e = MaxLimit - p;
    } else {
        atMaxLimit = false;
        if (t > qint64(MaxLimit) - MaxLimitOffset)
            e = qint64(MaxLimit) - MaxLimitOffset - p;
    }

    // The limits themselves; the max limit wins when they cross.
    if (p + e < MinLimit)
        e = MinLimit - p;
    if (p + e > MaxLimit)
        e = MaxLimit - p;
    // Limits far apart near the ends of the Integer range: the bar goes as
    // far as one Integer distance takes it.
    e = Numbers::saturated(e);

    // A drag that gets nowhere ends here. A proportional move of 0 goes on, because the controls
    // still need centring and their visibility checked against the present limits.
    if (e == 0 && !proportional)
        return;

    // The bar moves before its controls, since centring and the visibility test read the bar's new
    // position.
    if (m_bar) {
        LogicalRect r = m_bar->rect();
        (isVertical ? r.left : r.top) += int(e);
        m_bar->setRect(r);
    }
    // With live drag off, a drag moves the bar alone and handleMouseUp or setPosition brings the
    // controls after it. Proportional moves have no such later step, so they lay out the controls
    // at once, without the moved event.
    if (!DisableLiveDrag) {
        adjustAttachedControls(int(e), proportional);
        raiseMoved(int(e));
    } else if (proportional) {
        adjustAttachedControls(int(e), true);
    }
}

// Mouse handling

bool SmartSplitterModel::handleMouseDown(int x, int y)
{
    // A concealed bar refuses the press, and neither the press point nor the limits change.
    if (conceal)
        return false;
    assignLimits();
    mouseDownTriggered = true;
    mouseDownX = x;
    mouseDownY = y;
    // A bar that the window left beyond a limit (made smaller than where the
    // bar stands) is drawn at the window's edge. Pressed there, it drags as
    // from the limit, so that the first pixels of the drag move what the
    // user sees instead of only bringing the bar back to its limit.
    const int beyond = position() - reachablePosition();
    (isVertical ? mouseDownX : mouseDownY) = Numbers::saturated(qint64(isVertical ? x : y) + beyond);
    // The real position, not the reachable one, so that the distance on release covers the whole
    // way the bar went.
    positionAtMouseDown = position();
    raiseMouseDown(x, y);
    return true;
}

// The difference is applied to the bar's current position and the press point stays as it was, so
// x and y have to be relative to the bar. For a bar at 540 with its limit at 500, a press at 3 is
// stored as 43. A drag to 1 then asks for -42, which is 498, two below the limit.
void SmartSplitterModel::handleMouseDrag(int x, int y)
{
    moveDistance(Numbers::saturated(isVertical ? qint64(x) - mouseDownX : qint64(y) - mouseDownY), false);
}

void SmartSplitterModel::handleMouseUp(int x, int y)
{
    // The bar has already moved during the drag, so the controls get the whole distance in one
    // step. Here the moved event comes before the layout; in a live drag it comes after.
    if (DisableLiveDrag) {
        const int m = Numbers::saturated(qint64(position()) - positionAtMouseDown);
        raiseMoved(m);
        adjustAttachedControls(m, false);
    }
    mouseDownTriggered = false;
    if (m_window)
        m_window->refresh();
    raiseMouseUp(x, y);
}

// Detaching comes first, so the close event finds no attached controls.
void SmartSplitterModel::handleClose()
{
    unAttachAllControls();
    raiseClose();
}

// Position and proportion

void SmartSplitterModel::setPosition(int pos)
{
    if (warningIfNonAttached(QStringLiteral("setPosition")))
        return;
    const int p0 = position();
    moveDistance(Numbers::saturated(qint64(pos) - p0), false);
    // With live drag off, moveDistance has moved only the bar. The controls follow by the distance
    // it really went: from 200, a request for 40 that collapses to 0 gives them -200, not -160.
    if (DisableLiveDrag)
        adjustAttachedControls(Numbers::saturated(qint64(position()) - p0), true);
}

void SmartSplitterModel::setProportion(const QVariant &v)
{
    if (warningIfNonAttached(QStringLiteral("setProportion")))
        return;
    const bool floating = v.typeId() == QMetaType::Float || v.typeId() == QMetaType::Double;
    // Whole numbers other than 0 and 1 are turned away only while warnings are on; otherwise the
    // value is converted as it is.
    if (showWarningsDialogs && !floating && v.toInt() != 0 && v.toInt() != 1) {
        showWarning(QStringLiteral("The value type passed to the SmartSplitter '") + barName()
            + QStringLiteral("' method 'setProportion' is not a single or double.\n\n")
            + QStringLiteral("Proportion must be referenced as a single or double - double is preferred as "
                             "that is how it is referenced internally."));
        return;
    }
    proportionValue = v.toDouble();
    // A bar marked as collapsed would stay at its limit in a proportional move, so both marks are
    // cleared first. StayProportional is switched on just for this move, because without it
    // moveDistance would ignore the new proportion, and the earlier setting is put back
    // afterwards.
    atMinLimit = false;
    atMaxLimit = false;
    const bool stayed = StayProportional;
    StayProportional = true;
    behave();
    StayProportional = stayed;
}

void SmartSplitterModel::resetPosition()
{
    if (StayProportional) {
        setProportion(proportionAtOpen);
        return;
    }
    const ControlLocks locks = m_bar ? m_bar->locks() : ControlLocks();
    const bool lockedAtFar = isVertical ? locks.right : locks.bottom;
    // A bar locked to the far side keeps its distance from that side: opened at 600 in a window of
    // 800, it goes back to 700 once the window is 900.
    setPosition(lockedAtFar ? positionAtOpen + windowSize() - windowSizeAtOpen : positionAtOpen);
}

// Attaching

void SmartSplitterModel::attach(SplitterControl *c)
{
    if (!c || c == m_bar || c->isKind(ControlKind::Line))
        return;
    SplitterControl *container = c->parentControl();
    bool embedded = false;
    // One pass does two jobs: it finds out whether the control's container is already attached,
    // and it stops on a duplicate, which would otherwise be moved and resized twice.
    for (const Attachment &a : std::as_const(attached)) {
        SplitterControl *e = a.control;
        if (!e)
            continue;
        if (container == e)
            embedded = true;
        if (c == e) {
            if (showWarningsDialogs)
                showWarning(QStringLiteral("The control '") + c->name()
                    + QStringLiteral("' is already attached to smartSplitter '") + barName()
                    + QStringLiteral("'.   This attach request will be ignored."));
            return;
        }
    }

    const LogicalRect r = c->rect();
    Attachment a;
    a.control = c;
    a.shouldCenter = false;
    a.minSizeVisible = suggestMinSizeControlShouldBeVisible(c);
    a.size = extentOf(r);
    // The side is decided once, by where the control starts at this moment, and is stored with the
    // attachment.
    a.behind = startOf(r) < position();

    const bool suggestion = suggestWhetherControlShouldResize(c);
    const ControlLocks locks = c->locks();
    if (a.behind) {
        if (!embedded) {
            a.shouldResize = suggestion;
        } else {
            const bool lockedNear = isVertical ? locks.left : locks.top;
            // The container can be used without a null test here, because embedded is set only
            // when it equals an attached control.
            const bool nearContainerEnd = std::abs(farEdgeOf(container->rect()) - farEdgeOf(r)) < 5;
            a.shouldResize = (lockedNear || nearContainerEnd) && suggestion;
        }
        setMinAttachedControl(c, true);
    } else {
        // Moving and shrinking together keep the far edge in place: when the bar goes 20 further,
        // a control at 208 with size 300 becomes 228 with size 280 and still ends at 508.
        if (!embedded) {
            a.shouldResize = suggestion;
            a.shouldMove = true;
        } else {
            const bool lockedFar = isVertical ? locks.right : locks.bottom;
            a.shouldResize = lockedFar && suggestion;
        }
        setMaxAttachedControl(c, true);
    }
    // The control has to be in the list before its children are attached below, as that is how
    // they are recognised as embedded.
    attached.append(a);

    // The largest suggestion on a side wins: with a vertical bar, a list box (86) and an edit
    // field without a vertical scroll bar (60) give 86. An offset set before opening is left
    // alone.
    const int n = suggestOffsetSizeForControl(c);
    if (a.behind) {
        if (!minLimitOffsetPropSet)
            MinLimitOffset = std::max(MinLimitOffset, n);
    } else if (!maxLimitOffsetPropSet) {
        MaxLimitOffset = std::max(MaxLimitOffset, n);
    }

    if (!doNotAttachEmbeddedControls && controlCommonlyHasEmbeddedControls(c) && m_window) {
        const QList<SplitterControl *> controls = m_window->controls();
        for (SplitterControl *e : controls) {
            if (e && e->isRectControl() && e->parentControl() == c)
                attach(e);
        }
    }
}

// Attaches the bar's siblings that lie against it, with less than 5 pixels of slack. For a bar
// from 200 to 208, a control ending at 196 touches and one ending at 195 does not. On a tab or
// page panel the control must also be on the bar's own page.
void SmartSplitterModel::attachNearbyControls()
{
    if (!m_window || !m_bar)
        return;
    const SplitterControl *barParent = m_bar->parentControl();
    const bool onPanel
        = barParent && (barParent->isKind(ControlKind::TabPanel) || barParent->isKind(ControlKind::PagePanel));
    const QList<SplitterControl *> controls = m_window->controls();
    for (SplitterControl *c : controls) {
        if (!c || !c->isRectControl())
            continue;
        if (c->parentControl() != barParent)
            continue;
        if (onPanel && c->tabPanelIndex() != m_bar->tabPanelIndex())
            continue;
        const LogicalRect b = barRect();
        const LogicalRect r = c->rect();
        const int s0 = spanStartOf(b);
        const int s1 = s0 + spanExtentOf(b);
        const int c0 = spanStartOf(r);
        const int c1 = c0 + spanExtentOf(r);
        // The third case is for a control longer than the bar, whose two ends both lie outside the
        // bar's span.
        const bool overlaps
            = (s0 - 5 < c0 && c0 < s1 + 5) || (s0 - 5 < c1 && c1 < s1 + 5) || (c0 - 5 < s0 && s1 < c1 + 5);
        const bool touches = std::abs(startOf(b) - farEdgeOf(r)) < 5 || std::abs(farEdgeOf(b) - startOf(r)) < 5;
        if (overlaps && touches)
            attach(c);
    }
}

int SmartSplitterModel::indexOfAttached(const SplitterControl *c) const
{
    if (!c)
        return -1;
    for (int i = 0; i < attached.size(); ++i) {
        if (attached.at(i).control == c)
            return i;
    }
    return -1;
}

// With b true a control that is not attached is passed over in silence. The recursion uses this,
// since not every child of a container need be attached.
void SmartSplitterModel::unAttach(SplitterControl *c, bool b)
{
    const int i = indexOfAttached(c);
    if (i < 0) {
        if (!b)
            warningForControlNotAttached(c, QStringLiteral("unAttach"));
        return;
    }
    attached.removeAt(i);
    if (controlCommonlyHasEmbeddedControls(c) && m_window) {
        const QList<SplitterControl *> controls = m_window->controls();
        for (SplitterControl *e : controls) {
            if (e && e->isRectControl() && e->parentControl() == c)
                unAttach(e, true);
        }
    }
}

// The limit controls are cleared along with the list, so assignLimits stops reading their
// rectangles; the limits keep their last values.
void SmartSplitterModel::unAttachAllControls()
{
    attached.clear();
    minAttachedControl = nullptr;
    maxAttachedControl = nullptr;
}

// The tables of defaults by kind of control

int SmartSplitterModel::suggestMinSizeControlShouldBeVisible(SplitterControl *c) const
{
    if (c->isKind(ControlKind::Listbox))
        return 20;
    if (isVertical && (c->isKind(ControlKind::CheckBox) || c->isKind(ControlKind::RadioButton)))
        return 18;
    if (isVertical && c->isKind(ControlKind::EditField))
        return 20;
    if (isVertical && c->isKind(ControlKind::PopupMenu))
        return 18;
    if (c->isKind(ControlKind::GroupBox) || c->isKind(ControlKind::PagePanel) || c->isKind(ControlKind::TabPanel))
        return 28;
    return 2;
}

bool SmartSplitterModel::suggestWhetherControlShouldResize(SplitterControl *c) const
{
    if (c->isKind(ControlKind::SmartSplitter)) {
        const LogicalRect r = c->rect();
        // A splitter parallel to this bar must not be resized, as that would change its thickness.
        // One lying across it goes on to the lock test.
        if ((r.width < r.height) == isVertical)
            return false;
    }
    const ControlLocks locks = c->locks();
    if (isVertical ? (locks.left && locks.right) : (locks.top && locks.bottom))
        return true;
    if (c->isKind(ControlKind::Separator) || c->isKind(ControlKind::Rectangle) || c->isKind(ControlKind::Placard))
        return true;
    if (c->isKind(ControlKind::ImageWell) || c->isKind(ControlKind::Canvas) || c->isKind(ControlKind::Listbox))
        return true;
    if (c->isKind(ControlKind::EditField) && (isVertical || c->multiLine()))
        return true;
    if (c->isKind(ControlKind::StaticText) && !isVertical && c->multiLine())
        return true;
    if (isVertical && c->isKind(ControlKind::PopupMenu))
        return true;
    if (c->isKind(ControlKind::GroupBox) || c->isKind(ControlKind::PagePanel) || c->isKind(ControlKind::TabPanel))
        return true;
    return false;
}

// The first match decides, so the order matters: a list box beside a horizontal bar gets 66 with a
// horizontal scroll bar and otherwise falls through to 30.
int SmartSplitterModel::suggestOffsetSizeForControl(SplitterControl *c) const
{
    if (c->isKind(ControlKind::TabPanel))
        return 140;
    if (c->isKind(ControlKind::GroupBox) || c->isKind(ControlKind::PagePanel))
        return 100;
    if (c->isKind(ControlKind::Listbox) && isVertical)
        return 86;
    if (c->isKind(ControlKind::Listbox) && c->scrollBarHorizontal())
        return 66;
    if (c->isKind(ControlKind::EditField) && isVertical)
        return c->scrollBarVertical() ? 80 : 60;
    if (c->isKind(ControlKind::EditField) && c->multiLine() && c->scrollBarHorizontal())
        return 46;
    if (isVertical && (c->isKind(ControlKind::CheckBox) || c->isKind(ControlKind::RadioButton)))
        return 60;
    if (isVertical && (c->isKind(ControlKind::PopupMenu) || c->isKind(ControlKind::StaticText)))
        return 40;
    return 30;
}

bool SmartSplitterModel::controlCommonlyHasEmbeddedControls(SplitterControl *c) const
{
    if (!c)
        return false;
    return c->isKind(ControlKind::TabPanel) || c->isKind(ControlKind::PagePanel) || c->isKind(ControlKind::GroupBox)
        || c->isKind(ControlKind::Canvas) || c->isKind(ControlKind::Rectangle) || c->isKind(ControlKind::EditField)
        || c->isKind(ControlKind::Listbox);
}

// Layout of the attached controls after a move

int SmartSplitterModel::centredPosition(bool behind, int size) const
{
    const double p = position();
    const double t = thickness();
    if (behind)
        return Numbers::toInteger(MinLimit + t / 2.0 + (p - MinLimit) / 2.0 - size / 2.0);
    return Numbers::toInteger((p + t) + (MaxLimit - p - t) / 2.0 - size / 2.0);
}

// Reads the control's current rectangle, so callers must have placed the control first.
bool SmartSplitterModel::qualifiesToShow(const Attachment &a, int size) const
{
    SplitterControl *c = a.control;
    if (a.minSizeVisible > size || size < 1)
        return false;
    // A control that neither moves nor resizes is hidden once the bar covers it. With a vertical
    // bar at 200, a control behind it that ends at 201 stays shown and one that ends at 202 is
    // hidden.
    if (!a.shouldMove && !a.shouldResize) {
        const LogicalRect now = c->rect();
        const int tolerance = isVertical ? 1 : 2;
        const long long at = position();
        if (a.behind ? at + tolerance < farEdgeOf(now) : startOf(now) < at + thickness() - tolerance)
            return false;
    }
    // A control that sticks out of its parent on some side is hidden; nested splitters are exempt.
    if (const SplitterControl *p = c->parentControl(); p && !c->isKind(ControlKind::SmartSplitter)) {
        const LogicalRect inner = c->rect();
        const LogicalRect outer = p->rect();
        // Wide sums: rectangles may lie near the ends of the Integer range.
        const auto end = [](int start, int size) { return static_cast<long long>(start) + size; };
        if (inner.left < outer.left || end(outer.left, outer.width) < end(inner.left, inner.width)
            || inner.top < outer.top || end(outer.top, outer.height) < end(inner.top, inner.height))
            return false;
    }
    return true;
}

void SmartSplitterModel::adjustAttachedControls(int distance, bool proportional)
{
    // Controls may go away while others are laid out: walk by index.
    for (int i = 0; i < attached.size(); ++i) {
        // A copy, so the values stay good even if the list changes while the control is being laid
        // out.
        const Attachment a = attached.at(i);
        SplitterControl *c = a.control;
        if (!c)
            continue;
        const LogicalRect r = c->rect();
        int pos = startOf(r);
        int size = extentOf(r);
        if (a.shouldCenter) {
            pos = centredPosition(a.behind, size);
        } else {
            if (a.shouldMove)
                pos = Numbers::saturated(qint64(pos) + distance);
            // The size may go below zero and is kept that way: 30 less 50 gives -20, and moving
            // the bar back by 50 gives 30 again. Stopping at 0 would lose the original size.
            if (a.shouldResize)
                size = Numbers::saturated(a.behind ? qint64(size) + distance : qint64(size) - distance);
        }

        // Hidden before it shrinks below 1, so it never shows at that size.
        if (size < 1 && c->isVisible())
            c->setVisible(false);
        LogicalRect moved = r;
        (isVertical ? moved.width : moved.height) = size;
        (isVertical ? moved.left : moved.top) = pos;
        if (moved != r)
            c->setRect(moved);

        const bool show = qualifiesToShow(a, size);
        if (c->isVisible() != show)
            c->setVisible(show);
    }

    // Nested splitters are told only after a direct move. Their own behave is proportional and
    // ends here, so two splitters attached to each other cannot call back and forth without end.
    if (proportional)
        return;
    for (int i = 0; i < attached.size(); ++i) {
        SplitterControl *c = attached.at(i).control;
        if (!c || !c->isKind(ControlKind::SmartSplitter))
            continue;
        SmartSplitterModel *nested = c->splitterModel();
        // Only a nested splitter on the same axis is told, since this bar's move changes the room
        // along that axis.
        if (nested && nested != this && nested->isVertical == isVertical)
            nested->behave();
    }
}

void SmartSplitterModel::windowResized()
{
    // The window's locks moved and resized the controls, not the bar:
    // without this, a control squeezed below nothing would stay shown, and
    // one that has room again would stay hidden until the bar moves.
    for (int i = 0; i < attached.size(); ++i) {
        const Attachment a = attached.at(i);
        SplitterControl *c = a.control;
        if (!c)
            continue;
        const bool show = qualifiesToShow(a, extentOf(c->rect()));
        if (c->isVisible() != show)
            c->setVisible(show);
    }
}

// The limits come first, because the move computes its target from them. With StayProportional the
// bar goes to its stored proportion; without it, it stays where it is unless a zone or limit
// pushes it.
void SmartSplitterModel::behave()
{
    assignLimits();
    moveDistance(0, true);
}

// Per-control settings, limit controls and warnings

bool SmartSplitterModel::findAttached(SplitterControl *c, const QString &operation, int &index) const
{
    // On failure the index is -1, so callers must test the result before using it. A found index
    // holds only until the list changes.
    index = indexOfAttached(c);
    if (index < 0)
        warningForControlNotAttached(c, operation);
    return index >= 0;
}

void SmartSplitterModel::setAttachedControlMinSizeVisible(SplitterControl *c, int n)
{
    int i;
    if (findAttached(c, QStringLiteral("setAttachedControlMinSizeVisible"), i))
        attached[i].minSizeVisible = n;
}

void SmartSplitterModel::setAttachedControlShouldResize(SplitterControl *c, bool b)
{
    int i;
    if (!findAttached(c, QStringLiteral("setAttachedControlShouldResize"), i))
        return;
    attached[i].shouldResize = b;
    if (b)
        attached[i].shouldCenter = false;
}

void SmartSplitterModel::setAttachedControlShouldMove(SplitterControl *c, bool b)
{
    int i;
    if (findAttached(c, QStringLiteral("setAttachedControlShouldMove"), i))
        attached[i].shouldMove = b;
}

void SmartSplitterModel::setAttachedControlShouldCenter(SplitterControl *c, bool b)
{
    int i;
    if (!findAttached(c, QStringLiteral("setAttachedControlShouldCenter"), i))
        return;
    // Centring and resizing exclude each other, so switching one on clears the other; switching
    // one off leaves the other as it is.
    attached[i].shouldCenter = b;
    if (b)
        attached[i].shouldResize = false;
    assignLimits();
    // A distance of 0 leaves the other controls in place but centres this one at once, which is
    // why the limits are brought up to date first.
    adjustAttachedControls(0, false);
}

// With b false the control is taken as given, null included. With b true it replaces the present
// one only if it starts nearer the min end, so attaching in any order leaves the outermost one.
void SmartSplitterModel::setMinAttachedControl(SplitterControl *c, bool b)
{
    if (!b) {
        minAttachedControl = c;
        return;
    }
    if (!c)
        return;
    if (!minAttachedControl)
        minAttachedControl = c;
    if (startOf(c->rect()) < startOf(minAttachedControl->rect()))
        minAttachedControl = c;
}

void SmartSplitterModel::setMaxAttachedControl(SplitterControl *c, bool b)
{
    if (!b) {
        maxAttachedControl = c;
        return;
    }
    if (!c)
        return;
    if (!maxAttachedControl)
        maxAttachedControl = c;
    if (farEdgeOf(maxAttachedControl->rect()) < farEdgeOf(c->rect()))
        maxAttachedControl = c;
}

void SmartSplitterModel::setMinLimitOffset(SplitterControl *c)
{
    if (!c)
        return;
    assignLimits();
    // Chosen so that the bar's start stops at the control's far edge: with MinLimit 92 and a
    // control ending at 180, the offset is 88.
    MinLimitOffset = Numbers::saturated(qint64(farEdgeOf(c->rect())) - MinLimit);
}

void SmartSplitterModel::setMaxLimitOffset(SplitterControl *c)
{
    if (!c)
        return;
    assignLimits();
    // The thickness is added so that the bar's far edge, not its start, meets the control: with
    // MaxLimit 800, a control at 600 and a bar of 8, the offset is 208 and the bar stops at 592.
    MaxLimitOffset = Numbers::saturated(qint64(MaxLimit) - startOf(c->rect()) + thickness());
}

void SmartSplitterModel::warningForControlNotAttached(SplitterControl *c, const QString &m) const
{
    if (!showWarningsDialogs)
        return;
    if (!c) {
        showWarning(QStringLiteral("The control passed to the SmartSplitter '") + barName()
            + QStringLiteral("' method '") + m + QStringLiteral("' is NIL.\n\n")
            + QStringLiteral("Don't go calling this method with nonexistent controls!"));
        return;
    }
    showWarning(QStringLiteral("The control '") + c->name() + QStringLiteral("' passed to the SmartSplitter '")
        + barName() + QStringLiteral("' method '") + m + QStringLiteral("' has not been attached.\n\n")
        + QStringLiteral("Control must be attached BEFORE calling this method."));
}

// True tells the caller to give up, whether or not a message was shown.
bool SmartSplitterModel::warningIfNonAttached(const QString &m) const
{
    if (!attached.isEmpty())
        return false;
    if (showWarningsDialogs)
        showWarning(QStringLiteral("SmartSplitter '") + barName() + QStringLiteral("' method '") + m
            + QStringLiteral("' WARNING:\n\n")
            + QStringLiteral("All controls should be attached BEFORE calling this method.   Call will be "
                             "ignored."));
    return true;
}

// Handle style, conceal and cursors

void SmartSplitterModel::setHandleType(int n)
{
    switch (n) {
    case 0: {
        const SplitterControl *parent = m_bar ? m_bar->parentControl() : nullptr;
        handleDimple = m_window && m_window->frame() == SplitterWindow::MetalFrame
            && !(parent && parent->isKind(ControlKind::TabPanel));
        handleLarge = false;
        const LogicalRect r = barRect();
        const int t = extentOf(r);
        const int l = spanExtentOf(r);
        handleCount = 3;
        // Without dimples, a bar 15 thick and 200 long gets two large marks, one 11 thick three
        // small ones and one 8 thick two small ones. With dimples, one 8 thick and 50 long gets a
        // single large one.
        if (!handleDimple) {
            if (t > 12 && l > 120) {
                handleLarge = true;
                handleCount = 2;
            } else if (t < 10) {
                handleCount = 2;
            }
        } else if (t > 5 && l > 20) {
            handleLarge = true;
            handleCount = 1;
        }
        break;
    }
    case 1:
        handleDimple = false;
        handleLarge = false;
        handleCount = 3;
        break;
    case 2:
        handleDimple = false;
        handleLarge = true;
        handleCount = 2;
        break;
    case 3:
        handleDimple = true;
        handleLarge = false;
        handleCount = 3;
        break;
    case 4:
        handleDimple = true;
        handleLarge = true;
        handleCount = 1;
        break;
    default:
        // An unknown number sets the count to 0 and leaves the dimple and size flags as they were.
        handleCount = 0;
        break;
    }
    if (m_bar)
        m_bar->refresh();
}

void SmartSplitterModel::setConceal(bool b)
{
    conceal = b;
    assignCursors();
    if (m_bar)
        m_bar->refresh();
}

// Depends on both isVertical and conceal, so it has to run again after either changes.
void SmartSplitterModel::assignCursors()
{
    if (!m_bar)
        return;
    if (conceal)
        m_bar->setMouseCursor(SplitterControl::Cursor::Standard);
    else
        m_bar->setMouseCursor(
            isVertical ? SplitterControl::Cursor::HorizontalAdjust : SplitterControl::Cursor::VerticalAdjust);
}
