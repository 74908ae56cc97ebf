#pragma once

#include "windowkit/MenuCommandTarget.h"

#include <QMainWindow>

// Base class of the document-like windows (document, utterance and signs
// maintenance windows). Each has the shared menu bar, is listed in the Window
// menu from its opening on, and takes "Minimise Window" and "Zoom Window"
// while it is in front.
//
// A subclass does its opening in Open() and its menu enabling in
// EnableMenuItems(); the base class's own handling runs first in both. The
// subclass binds WindowMinimize and WindowZoom to the base handlers with
// bindWindowMenuHandlers() (or by name with bindMenuHandler) and binds its
// own items likewise. The window is deleted when it closes.
class WindowMenuWindow
    : public QMainWindow
    , public MenuCommandTarget
{
    Q_OBJECT
public:
    explicit WindowMenuWindow(QWidget *parent = nullptr);
    ~WindowMenuWindow() override;

    // Makes a window of class T, opens it (Window-menu entry, then T's Open())
    // and shows it, as a window that is visible from its creation.
    template<typename T, typename... Args>
    static T *create(Args &&...args)
    {
        auto *window = new T(std::forward<Args>(args)...);
        window->Event_Open();
        window->show();
        return window;
    }

    // The opening: adds the window to the Window menu, then raises Open().
    // Runs once; a window that was not opened before its first show is
    // opened then.
    void Event_Open();
    // The enabling while this window is in front: WindowMinimize always,
    // WindowZoom when the window has a zoom box, then EnableMenuItems().
    void Event_EnableMenuItems();
    bool _WindowMinimize_Action();
    bool _WindowZoom_Action();

    // Binds the two Window-menu commands to the base handlers.
    void bindWindowMenuHandlers();

    // Whether the window has a zoom (maximise) box.
    bool hasZoomBox() const;
    // True once the window has been closed.
    bool isClosed() const { return m_closed; }
    bool isOpened() const { return m_opened; }

    void runMenuEnabling() override { Event_EnableMenuItems(); }

    bool IsZoomed = false;
    int OldWidth = 0;
    int OldHeight = 0;
    int OldLeft = 0;
    int OldTop = 0;

protected:
    // The subclass's own opening and menu enabling.
    virtual void Open() { }
    virtual void EnableMenuItems() { }

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_opened = false;
    bool m_closed = false;
};
