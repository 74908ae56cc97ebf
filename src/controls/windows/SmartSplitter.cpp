/*
 * Joins the drag logic of SmartSplitterModel to a widget: mouse, paint, show and close events
 * become calls of the model's handlers, and what the model raises leaves as Qt signals. Pointer
 * positions are shifted by the drawn offset first, because a collapsed bar is drawn away from its
 * logical place. An event filter on the parent and the window places the bar again after a resize
 * and notices the close. Opening has to come before closing, and m_open and m_closed let each
 * happen once.
 */
#include "controls/windows/SmartSplitter.h"

#include "controls/windows/SplitterWidgetControl.h"
#include "platform/Guarded.h"
#include "platform/Numbers.h"
#include "platform/windows/Anchoring.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>

SmartSplitter::SmartSplitter(QWidget *parent)
    : QWidget(parent)
    , m_control(SplitterWidgetControl::of(this))
    , m_content(this)
{
    // The model reaches the bar and its surroundings through these two objects, so they are set
    // before any event can lead into it.
    setBarControl(m_control);
    setSplitterWindow(&m_content);
    // The bar takes no focus and so shows no focus ring.
    setFocusPolicy(Qt::NoFocus);
    watchSurroundings();
}

SmartSplitter::~SmartSplitter()
{
    // The window is going away: its handlers get no Close event any more.
    if (m_open && !m_closed)
        unAttachAllControls();
}

void SmartSplitter::open()
{
    if (m_open)
        return;
    // Set before handleOpen, so that an Open handler which shows the bar does not open it again.
    m_open = true;
    m_control->setKeptInsideParent(true);
    // A collapsed bar lies over its neighbours.
    raise();
    guarded([this] { handleOpen(); });
}

void SmartSplitter::attach(QWidget *control)
{
    SmartSplitterModel::attach(SplitterWidgetControl::of(control));
}

void SmartSplitter::placeBar()
{
    m_control->reapply();
}

// The model itself emits nothing; it calls these raise functions, and each passes its event on as
// the signal of the same name.
void SmartSplitter::raiseOpen()
{
    Q_EMIT Open();
}

void SmartSplitter::raiseMoved(int distance)
{
    Q_EMIT Moved(distance);
}

void SmartSplitter::raiseMouseDown(int x, int y)
{
    Q_EMIT MouseDown(x, y);
}

void SmartSplitter::raiseMouseUp(int x, int y)
{
    Q_EMIT MouseUp(x, y);
}

void SmartSplitter::raiseClose()
{
    Q_EMIT Close();
}

// Surroundings: the parent's size places the bar, the window's close closes it.

void SmartSplitter::watchSurroundings()
{
    // Runs again on every change of parent and moves a filter only when its target changed. The
    // QPointers turn null when a watched widget is destroyed, so no filter is removed from a dead
    // one.
    if (m_watchedParent != parentWidget()) {
        if (m_watchedParent)
            m_watchedParent->removeEventFilter(this);
        m_watchedParent = parentWidget();
        if (m_watchedParent)
            m_watchedParent->installEventFilter(this);
    }
    // A bar without a parent is its own window and has no other window to watch.
    QWidget *top = window() == this ? nullptr : window();
    if (m_watchedWindow != top) {
        // If the old window is now the watched parent, its filter has to stay, or the bar would
        // miss the resize events.
        if (m_watchedWindow && m_watchedWindow != m_watchedParent)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = top;
        if (m_watchedWindow)
            m_watchedWindow->installEventFilter(this);
    }
}

bool SmartSplitter::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends the resize event after the new geometry is set, so the bar is already placed by the
    // new size.
    if (watched == m_watchedParent && event->type() == QEvent::Resize) {
        guarded([this] {
            placeBar();
            // The window's anchoring hears of the resize after the bar: let
            // it move the controls first, then show or hide them again.
            if (Anchoring *anchoring = Anchoring::of(this))
                anchoring->update();
            windowResized();
        });
    }
    // The filter sees the event before the window has dealt with it, and the window may still
    // refuse. With this as its context the timer drops the call if the bar is destroyed first.
    if (watched == m_watchedWindow && event->type() == QEvent::Close && m_open && !m_closed) {
        // Only a close that the window accepted hides it; look once the
        // close has run.
        QTimer::singleShot(0, this, [this] { closeAfterWindowClosed(); });
    }
    return QWidget::eventFilter(watched, event);
}

void SmartSplitter::closeAfterWindowClosed()
{
    // A window still visible has refused the close. Two close events in a row start two timers,
    // and m_closed stops the second.
    if (m_closed || !m_watchedWindow || m_watchedWindow->isVisible())
        return;
    m_closed = true;
    guarded([this] { handleClose(); });
}

void SmartSplitter::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        // This event comes after the change, so parentWidget already gives the new parent.
        watchSurroundings();
        break;
    case QEvent::ActivationChange:
    case QEvent::EnabledChange:
        update(); // the lit look follows the window and the bar
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void SmartSplitter::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    open();
}

// Mouse

QPoint SmartSplitter::logicalPoint(const QPointF &widgetPoint) const
{
    // A pointer far outside the window gives the nearest Integer, not an overflow.
    const QPoint offset = m_control->drawnOffset();
    // The sum is taken in 64 bits, because the converted value may already be the largest int and
    // the offset would overflow it. A value of 12.6 with an offset of 4 gives 13 + 4 = 17.
    const auto coordinate = [](double value, int offset) {
        return Numbers::saturated(qint64(Numbers::toInteger(std::round(value))) + offset);
    };
    return QPoint(coordinate(widgetPoint.x(), offset.x()), coordinate(widgetPoint.y(), offset.y()));
}

void SmartSplitter::mousePressEvent(QMouseEvent *event)
{
    // A second press during a drag would start the drag anew, so it is left to the parent like a
    // press of another button.
    if (event->button() != Qt::LeftButton || mouseDownTriggered) {
        event->ignore();
        return;
    }
    bool taken = false;
    guarded([&] {
        const QPoint p = logicalPoint(event->position());
        taken = handleMouseDown(p.x(), p.y());
    });
    // A press that the model does not take is ignored and so goes on to the parent widget.
    event->setAccepted(taken);
    // A drag without live update shows its outline from the press on.
    if (taken && DisableLiveDrag)
        update();
}

void SmartSplitter::mouseMoveEvent(QMouseEvent *event)
{
    if (!mouseDownTriggered)
        return;
    guarded([&] {
        const QPoint p = logicalPoint(event->position());
        handleMouseDrag(p.x(), p.y());
    });
}

void SmartSplitter::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing another button does not end the drag.
    if (event->button() != Qt::LeftButton || !mouseDownTriggered)
        return;
    guarded([&] {
        const QPoint p = logicalPoint(event->position());
        handleMouseUp(p.x(), p.y());
    });
}

// Drawing

bool SmartSplitter::isLit() const
{
    return isActiveWindow() && isEnabled();
}

void SmartSplitter::drawPixel(int x, int y, const QColor &color)
{
    m_painter->fillRect(x, y, 1, 1, color);
}

// A 1-pixel line that includes both end points, without smoothing.
void SmartSplitter::drawLine(int x1, int y1, int x2, int y2, const QColor &color)
{
    // Straight lines are one filled rectangle: x from 3 to 7 covers 7 - 3 + 1 = 5 pixels. A single
    // point also ends here, with a width of 1.
    if (y1 == y2) {
        m_painter->fillRect(std::min(x1, x2), y1, std::abs(x2 - x1) + 1, 1, color);
        return;
    }
    if (x1 == x2) {
        m_painter->fillRect(x1, std::min(y1, y2), 1, std::abs(y2 - y1) + 1, color);
        return;
    }
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        drawPixel(x1, y1, color);
        if (x1 == x2 && y1 == y2)
            return;
        // Both tests use the error from before the step, so x and y can advance together. From (0,
        // 1) to (1, 0) the error is 0, both tests pass, and just the two end pixels are drawn.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

void SmartSplitter::paintEvent(QPaintEvent *)
{
    if (conceal)
        return;
    QPainter g(this);
    // Points to the local painter for the length of this call only; drawBar and drawDimple do
    // nothing while it is null.
    m_painter = &g;
    guarded([&] {
        const LogicalRect r = barRect();
        const int cx = Numbers::toInteger(r.width / 2.0);
        const int cy = Numbers::toInteger(r.height / 2.0);

        if (DisableLiveDrag && mouseDownTriggered && r.width > 0 && r.height > 0) {
            // The outline of the bar's bounds, inside them.
            g.fillRect(0, 0, r.width, 1, colorDark);
            g.fillRect(0, r.height - 1, r.width, 1, colorDark);
            g.fillRect(0, 0, 1, r.height, colorDark);
            g.fillRect(r.width - 1, 0, 1, r.height, colorDark);
        }

        // Half the distance between two marks, which centres them. Three small dimples have step
        // 3, so i starts at 3 - 9 = -6 and the marks lie at -6, 0 and 6; the next, 12, is past the
        // limit of 9.
        const double step = handleDimple ? (handleLarge ? 5.0 : 3.0) : (handleLarge ? 1.5 : 1.0);
        const double n = handleCount;
        const double limit = n * step;
        // Marks further out than the bar is long fall outside it: skip them,
        // so that any count ends at once.
        const int reach = std::abs(r.width) + std::abs(r.height);
        int i = Numbers::toInteger(step - n * step);
        if (i < -reach) {
            // Skips whole distances only, so the remaining marks keep their places. With reach
            // 100, step 3 and 101 marks, i is -300, 33 distances of 6 are skipped, and drawing
            // starts at -102.
            const double skipped = std::floor((double(-reach) - i) / (2.0 * step));
            i = Numbers::toInteger(i + skipped * 2.0 * step);
        }
        while (double(i) <= limit && i <= reach) {
            if (!handleDimple) {
                // With isVertical set, bars are upright strokes side by side in x, while dimples
                // follow one another in y.
                if (isVertical)
                    drawBar(cx + i, cy);
                else
                    drawBar(cx, cy + i);
            } else {
                if (isVertical)
                    drawDimple(cx, cy - i);
                else
                    drawDimple(cx - i, cy);
            }
            const int next = Numbers::toInteger(i + 2.0 * step);
            // Ends the loop should the conversion to int fail to move i forward.
            if (next <= i)
                break;
            i = next;
        }
        // Raised last, so a handler draws over the handle. The painter is valid only during the
        // signal.
        Q_EMIT Paint(&g);
    });
    m_painter = nullptr;
}

void SmartSplitter::drawBar(int x, int y)
{
    if (!m_painter)
        return;
    // The reach to each side of the centre: a mark is 2 * 9 + 1 = 19 or 2 * 5 + 1 = 11 pixels
    // long.
    const int h = handleLarge ? 9 : 5;
    const bool lit = isLit();
    const QColor light = lit ? colorLight : colorLightDisabled;
    const QColor medium = lit ? colorMedium : colorMediumDisabled;
    const QColor dark = lit ? colorDark : colorDarkDisabled;
    if (!isVertical) {
        if (!handleLarge) {
            drawLine(x - h, y, x + h, y, dark);
            return;
        }
        // The order matters: the two short lines paint over the ends of the light line, which
        // leaves 17 of its 19 pixels light inside a medium edge.
        drawLine(x - h, y, x + h, y, light);
        drawLine(x - h, y - 1, x + h, y - 1, medium);
        drawLine(x - h, y - 1, x - h, y, medium);
        drawLine(x + h, y - 1, x + h, y, medium);
        return;
    }
    if (!handleLarge) {
        drawLine(x, y - h, x, y + h, dark);
        return;
    }
    // The same mark with x and y exchanged.
    drawLine(x, y - h, x, y + h, light);
    drawLine(x - 1, y - h, x - 1, y + h, medium);
    drawLine(x - 1, y - h, x, y - h, medium);
    drawLine(x - 1, y + h, x, y + h, medium);
}

void SmartSplitter::drawDimple(int x, int y)
{
    if (!m_painter)
        return;
    // Single pixels, never smoothed.
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    if (!handleLarge) {
        // Not the lit test of the bars: an inactive window lightens them, a
        // disabled bar does not.
        const double l = !isActiveWindow() && isEnabled() ? 0.2 : 0.0;
        // The ground comes first. The two diagonals and the centre then cover a plus shape, so
        // only the four corners keep this grey.
        m_painter->fillRect(x - 1, y - 1, 3, 3, grey((backgroundDark ? 0.68 : 0.8) + l));
        drawLine(x - 1, y, x, y - 1, grey(0.44 + l));
        drawLine(x, y + 1, x + 1, y, grey(0.6 + l));
        drawPixel(x, y, grey(0.3 + l));
        return;
    }
    // Both tables are read as [column][row] from 1 to 5, with column 3 and row 3 falling on (x,
    // y). A negative entry leaves the pixel beneath as it is.
    const auto &table = isLit() ? dimplePixelValue : dimplePixelValueDisabled;
    for (int row = 1; row <= 5; ++row) {
        for (int column = 1; column <= 5; ++column) {
            const double v = table[column][row];
            if (v >= 0.0)
                drawPixel(x - 3 + column, y - 3 + row, grey(v));
        }
    }
}
