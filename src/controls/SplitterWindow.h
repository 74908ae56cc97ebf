#pragma once

#include <QList>

class SplitterControl;

// What a splitter needs of its window: its size, its frame and its list of
// controls in the window's own order.
class SplitterWindow
{
public:
    // The framework's metal frame: bars on it get dimples and darker greys.
    static constexpr int MetalFrame = 9;

    virtual ~SplitterWindow() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual int frame() const { return 0; }
    // Every control of the window, embedded ones and the bar included.
    virtual QList<SplitterControl *> controls() const = 0;
    // Repaints the whole window, its background erased.
    virtual void refresh() { }
};
