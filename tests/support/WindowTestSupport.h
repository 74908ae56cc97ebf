#pragma once

#include "support/QtPrinters.h"
#include "windowkit/Menu.h"
#include "windowkit/WindowMenuWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <functional>

// A window of the window base class whose opening and enabling a test can
// watch and extend.
class ProbeWindow : public WindowMenuWindow
{
public:
    explicit ProbeWindow(const QString &title = QStringLiteral("Probe"))
    {
        setWindowTitle(title);
        resize(300, 200);
        bindWindowMenuHandlers();
    }

    std::function<void()> onOpen;
    std::function<void()> onEnable;
    int opens = 0;

protected:
    void Open() override
    {
        ++opens;
        if (onOpen)
            onOpen();
    }
    void EnableMenuItems() override
    {
        if (onEnable)
            onEnable();
    }
};

// Shows and activates a window, as a person bringing it to the front would.
inline bool activate(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The captions of a menu's items, "-" for a separator.
inline QStringList captions(QMenu *menu)
{
    QStringList result;
    for (QAction *action : menu->actions())
        result.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

// Deletes every window of the base class without asking (a document's
// unsaved changes included), then lets the Window menu drop their entries.
void closeAllWindows();

class RecordingPrompter;
// Answers the next save-changes question by pressing a button ("DoSave",
// "DontSave", "CancelClose") or, with an empty name, by dismissing it.
// The question's text is stored in *question when given.
void queueSaveChangesAnswer(RecordingPrompter &prompter, const QString &button, QString *question = nullptr);

// The one-line texts of a window that a person would not see whole: every
// visible label, check box, radio button, push button and text-showing tool
// button that is narrower than its size hint and its text in its font (a
// tool button: than its text),
// or whose text reaches past the window's right edge. Each entry names the control
// and its text; an empty list means every text is shown whole.
QStringList cutOffTexts(QWidget *window);
