#pragma once

#include "controls/SmartSplitterModel.h"
#include "controls/windows/SplitterContent.h"

#include <QPointer>
#include <QWidget>

class QPainter;
class SplitterWidgetControl;

// A bar that the user drags to share a window between the controls on its
// two sides; the controls attached to it move, resize, centre and hide as it
// moves (SmartSplitterModel). The widget draws the bar's handle, shows the
// resize cursor and turns mouse presses into the bar's drags.
//
// The bar and its controls sit by absolute geometry on a content widget
// without a layout. A collapsed bar keeps its logical place (which may lie
// outside the content) but is drawn and hit inside the content, at the edge
// it collapsed to; a drag from there works as from its logical place.
class SmartSplitter
    : public QWidget
    , public SmartSplitterModel
{
    Q_OBJECT
public:
    explicit SmartSplitter(QWidget *parent = nullptr);
    ~SmartSplitter() override;

    // Opens the bar: colours, handle, the window's Open handler attaching its
    // controls, limits. The window calls it once its controls exist; a bar
    // shown before it was opened opens then.
    void open();
    bool isOpen() const { return m_open; }

    using SmartSplitterModel::attach;
    // Attaches a widget of the same content, making it a splitter control.
    void attach(QWidget *control);

    // The bar as a control of its window (its logical rectangle and locks).
    SplitterWidgetControl *barWidgetControl() const { return m_control; }
    // Places the bar again inside its parent; runs on every resize of the
    // parent, and after the window's anchoring changed the bar.
    void placeBar();

Q_SIGNALS:
    void Open();
    void Moved(int distance);
    void MouseDown(int x, int y);
    void MouseUp(int x, int y);
    void Paint(QPainter *g);
    void Close();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    void drawDimple(int x, int y);
    void drawBar(int x, int y);

    void raiseOpen() override;
    void raiseMoved(int distance) override;
    void raiseMouseDown(int x, int y) override;
    void raiseMouseUp(int x, int y) override;
    void raiseClose() override;

private:
    // The window is active and the bar enabled.
    bool isLit() const;
    void drawLine(int x1, int y1, int x2, int y2, const QColor &color);
    void drawPixel(int x, int y, const QColor &color);
    QPoint logicalPoint(const QPointF &widgetPoint) const;
    void watchSurroundings();
    void closeAfterWindowClosed();

    SplitterWidgetControl *m_control;
    SplitterContent m_content;
    QPainter *m_painter = nullptr;
    bool m_open = false;
    bool m_closed = false;
    QPointer<QWidget> m_watchedParent;
    QPointer<QWidget> m_watchedWindow;
};
