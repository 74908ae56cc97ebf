#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

// A picture to click on: the backdrop picture first, then what the owner
// paints over it. The canvas takes every press so that the release comes
// back to it, also when it lies outside; it never takes the focus.
class PictureCanvas : public QWidget
{
    Q_OBJECT
public:
    PictureCanvas(const QPixmap &backdrop, QWidget *parent);

    std::function<void(QPainter &)> onPaint;
    // The release's position relative to the canvas's top-left corner.
    std::function<void(QPoint)> onRelease;

    // The red dot that marks a choice: 10 pixels across, its bounding square's
    // top-left corner at the point given.
    static void drawDot(QPainter &painter, QPoint corner);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_backdrop;
};
