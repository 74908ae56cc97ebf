#pragma once

// A menu entry added while the program runs (a window of the Window menu, a
// document of Open Recent). It takes part in every enabling pass and may
// remove itself from its menu there.
class RuntimeMenuEntry
{
public:
    virtual ~RuntimeMenuEntry() = default;
    virtual void Event_EnableMenu() = 0;
};
