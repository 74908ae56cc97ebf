#pragma once

#include "platform/windows/WindowRegistry.h"
#include "sigml/windows/sigmlWindow.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>

// The SiGML preview windows open now, front to back. They are no document
// windows, so closeAllWindows() leaves them: tests close them with
// closePreviewWindows().
inline QList<sigmlWindow *> previewWindows()
{
    QList<sigmlWindow *> windows;
    for (QWidget *window : WindowRegistry::instance().windows()) {
        if (auto *preview = qobject_cast<sigmlWindow *>(window))
            windows.append(preview);
    }
    return windows;
}

inline void closePreviewWindows()
{
    const QList<sigmlWindow *> windows = previewWindows();
    for (sigmlWindow *window : windows)
        delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
