#pragma once

#include "controls/SplitterControl.h"
#include "platform/Numbers.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

class SplitterWindow;

// The logic of a splitter bar, without widgets: opening, the move rule with
// its limits and snap zones, attaching controls, laying them out after a
// move, the per-control settings, the warnings and the choice of handle.
// It works on its own bar and on the other controls through SplitterControl
// and on its window through SplitterWindow. SmartSplitter is the widget that
// draws it; tests drive it with fake controls.
class SmartSplitterModel
{
public:
    // One attached control with its settings; the list keeps the order of
    // attaching.
    struct Attachment
    {
        QPointer<SplitterControl> control;
        bool behind = false; // on the min side of the bar
        bool shouldMove = false;
        bool shouldResize = false;
        bool shouldCenter = false;
        int minSizeVisible = 0;
        int size = 0; // the extent on the movement axis when attached
    };

    // The bar and the window are not owned; set them before opening.
    explicit SmartSplitterModel(SplitterControl *bar = nullptr, SplitterWindow *window = nullptr);
    virtual ~SmartSplitterModel();

    void setBarControl(SplitterControl *bar) { m_bar = bar; }
    SplitterControl *barControl() const { return m_bar; }
    void setSplitterWindow(SplitterWindow *window) { m_window = window; }
    SplitterWindow *splitterWindow() const { return m_window; }

    // The framework's event handlers of the bar.
    void handleClose();
    void handleMouseUp(int x, int y);
    void handleMouseDrag(int x, int y);
    bool handleMouseDown(int x, int y);
    void handleOpen();

    void attachNearbyControls();
    void attach(SplitterControl *c);
    void setMaxLimit(int n);
    void setMinLimit(int n);
    void setMaxLimitOffset(int n);
    void setMinLimitOffset(int n);
    void resetPosition();
    void setPosition(int pos);
    void moveDistance(int d, bool proportional);
    void setMaxAttachedControl(SplitterControl *c, bool b);
    void setMinAttachedControl(SplitterControl *c, bool b);
    void setAttachedControlMinSizeVisible(SplitterControl *c, int n);
    int suggestMinSizeControlShouldBeVisible(SplitterControl *c) const;
    void setAttachedControlShouldResize(SplitterControl *c, bool b);
    bool suggestWhetherControlShouldResize(SplitterControl *c) const;
    void setAttachedControlShouldMove(SplitterControl *c, bool b);
    void behave();
    // The window was resized and its locks moved the attached controls:
    // shows and hides them again by the rules of a move, moving nothing.
    void windowResized();
    void unAttach(SplitterControl *c, bool b);
    void setProportion(const QVariant &v);
    void setAttachedControlShouldCenter(SplitterControl *c, bool b);
    void unAttachAllControls();
    int suggestOffsetSizeForControl(SplitterControl *c) const;
    void setMinLimitOffset(SplitterControl *c);
    double proportion() const { return proportionValue; }
    int position() const;
    void OpenSmartSplitter();
    void setConceal(bool b);
    void setMaxLimitOffset(SplitterControl *c);
    void setHandleType(int n);

    // Read access to the state, for the window and for tests.
    bool vertical() const { return isVertical; }
    int minLimit() const { return MinLimit; }
    int maxLimit() const { return MaxLimit; }
    bool collapsedAtMin() const { return atMinLimit; }
    bool collapsedAtMax() const { return atMaxLimit; }
    bool concealed() const { return conceal; }
    bool dragging() const { return mouseDownTriggered; }
    const QList<Attachment> &attachments() const { return attached; }
    SplitterControl *minLimitControl() const { return minAttachedControl; }
    SplitterControl *maxLimitControl() const { return maxAttachedControl; }

    // Public properties, set in a window's layout or from outside.
    QColor colorLight;
    QColor colorDark;
    bool handleLarge = false;
    int MaxLimitOffset = 0;
    int MinLimitOffset = 0;
    bool StayProportional = false;
    bool handleDimple = false;
    int handleCount = 0;
    QColor colorMediumDisabled;
    QColor colorLightDisabled;
    QColor colorMedium;
    QColor colorDarkDisabled;
    bool doNotAttachEmbeddedControls = false;
    bool StopAtMinOffset = false;
    bool StopAtMaxOffset = false;
    bool showWarningsDialogs = false;
    bool DisableLiveDrag = false;

    // The value that marks a min limit not yet assigned.
    static constexpr int UnassignedLimit = 9999;

protected:
    void adjustAttachedControls(int distance, bool proportional);
    void assignLimits();
    bool controlCommonlyHasEmbeddedControls(SplitterControl *c) const;
    void warningForControlNotAttached(SplitterControl *c, const QString &m) const;
    bool warningIfNonAttached(const QString &m) const;
    void assignCursors();

    // The events of the class; a subclass raises them to its window.
    virtual void raiseOpen() { }
    virtual void raiseMoved(int) { }
    virtual void raiseMouseDown(int, int) { }
    virtual void raiseMouseUp(int, int) { }
    virtual void raiseClose() { }

    // The grey of value v (hue 0, saturation 0), v clamped to 0...1.
    static QColor grey(double v);

    bool isVertical = false;
    int mouseDownX = 0;
    int mouseDownY = 0;
    QList<Attachment> attached;
    int MaxLimit = 0;
    int MinLimit = 0;
    int positionAtOpen = 0;
    int windowSizeAtOpen = 0;
    int windowSizeLast = 0;
    QPointer<SplitterControl> maxAttachedControl;
    QPointer<SplitterControl> minAttachedControl;
    bool atMinLimit = false;
    bool atMaxLimit = false;
    double proportionValue = 0.0;
    double proportionAtOpen = 0.0;
    // Element [column][row], 1 to 5 each; index 0 is never used.
    double dimplePixelValue[6][6] = {};
    double dimplePixelValueDisabled[6][6] = {};
    int positionAtMouseDown = 0;
    bool mouseDownTriggered = false;
    bool conceal = false;
    bool SwapOrientation = false;
    bool minLimitOffsetPropSet = false;
    bool maxLimitOffsetPropSet = false;
    bool maxLimitPropSet = false;
    bool minLimitPropSet = false;
    int HandleType = 0;
    bool backgroundDark = false;

    // Geometry along the movement axis (start, extent) and across it (span).
    int startOf(const LogicalRect &r) const { return isVertical ? r.left : r.top; }
    int extentOf(const LogicalRect &r) const { return isVertical ? r.width : r.height; }
    int spanStartOf(const LogicalRect &r) const { return isVertical ? r.top : r.left; }
    int spanExtentOf(const LogicalRect &r) const { return isVertical ? r.height : r.width; }
    int farEdgeOf(const LogicalRect &r) const { return Numbers::saturated(qint64(startOf(r)) + extentOf(r)); }
    LogicalRect barRect() const;
    int thickness() const { return extentOf(barRect()); }
    int windowSize() const;
    // The bar's position brought inside its limits.
    int reachablePosition() const;
    QString barName() const;

private:
    int indexOfAttached(const SplitterControl *c) const;
    bool findAttached(SplitterControl *c, const QString &operation, int &index) const;
    int centredPosition(bool behind, int size) const;
    // Whether an attached control of this size is shown after a move.
    bool qualifiesToShow(const Attachment &a, int size) const;
    void fillDimpleTables();
    void showWarning(const QString &text) const;

    SplitterControl *m_bar = nullptr;
    SplitterWindow *m_window = nullptr;
};
