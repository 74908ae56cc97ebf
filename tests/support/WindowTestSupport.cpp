#include "support/WindowTestSupport.h"

#include "platform/RecordingPrompter.h"
#include "platform/WindowRegistry.h"

#include <QPointer>

void closeAllWindows()
{
    RecordingPrompter quiet;
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : WindowRegistry::instance().windows()) {
        if (qobject_cast<WindowMenuWindow *>(window))
            windows.append(window);
    }
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Menu::instance().enableMenuItems();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}
