/*
 * Shows a fixed picture and leaves marks and clicks to its owner through two optional callbacks,
 * both of them run inside guarded().
 */
#include "choosers/windows/PictureCanvas.h"

#include "platform/Guarded.h"

#include <QMouseEvent>
#include <QPainter>

PictureCanvas::PictureCanvas(const QPixmap &backdrop, QWidget *parent)
    : QWidget(parent)
    , m_backdrop(backdrop)
{
    setFocusPolicy(Qt::NoFocus);
}

void PictureCanvas::drawDot(QPainter &painter, QPoint corner)
{
    // The saved state keeps this pen, brush and antialiasing out of whatever the owner draws next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0));
    painter.drawEllipse(QRectF(corner, QSizeF(10, 10)));
    painter.restore();
}

void PictureCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_backdrop);
    if (onPaint)
        guarded([&] { onPaint(painter); });
}

void PictureCanvas::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void PictureCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // The point can be negative or beyond the widget's size, since a drag may end outside.
    if (onRelease)
        guarded([&] { onRelease(event->position().toPoint()); });
}
