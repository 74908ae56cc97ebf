#pragma once

#include "windowkit/RuntimeMenuEntry.h"

#include <QAction>
#include <QPointer>

// One entry of the Window menu, standing for one open window. It follows its
// window's title, brings the window to the front when chosen and removes
// itself at the first enabling pass after its window has closed.
class WindowMenuItem
    : public QAction
    , public RuntimeMenuEntry
{
    Q_OBJECT
public:
    // Appends the entry at the end of the Window menu.
    explicit WindowMenuItem(QWidget *window);

    void Event_EnableMenu() override;
    bool Event_Action();

    QWidget *window() const { return mWindow; }

private:
    bool windowIsClosed() const;

    QPointer<QWidget> mWindow;
};
