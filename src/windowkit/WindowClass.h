#pragma once

#include <QWidget>

#include <functional>

// How the shell's helpers recognise a window class that the window kit only
// names (WindowGlobals::CastToUtteranceWindow and the like). The class's own
// code registers it, where the class is complete:
//     WindowClass<UtteranceWindow>::registerClass();
// Until then no window counts as one of that class.
template<typename T>
class WindowClass
{
public:
    static void registerClass()
    {
        s_cast = [](QWidget *window) -> T * { return dynamic_cast<T *>(window); };
    }
    // Forgets the class again (a probe class that a test registered).
    static void unregisterClass() { s_cast = nullptr; }
    static bool isRegistered() { return bool(s_cast); }
    // The window as T (a subclass counts), or null.
    static T *tryCast(QWidget *window) { return window && s_cast ? s_cast(window) : nullptr; }

private:
    inline static std::function<T *(QWidget *)> s_cast;
};
