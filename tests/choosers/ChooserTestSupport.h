#pragma once

#include "platform/Prompter.h"
#include "platform/windows/RecordingPrompter.h"
#include "support/QtPrinters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// Answers the next modal dialog as the real modal show would meet it: the
// window is shown and painted once, then the test acts on it through real
// events. The dialog must be of class Window.
template<typename Window>
void whenShown(RecordingPrompter &prompter, std::function<void(Window &)> actions)
{
    prompter.queueModal([actions = std::move(actions)](QDialog *dialog) {
        auto *window = qobject_cast<Window *>(dialog);
        EXPECT_NE(window, nullptr) << (dialog ? dialog->metaObject()->className() : "no dialog");
        if (!window)
            return 0;
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        window->grab();
        actions(*window);
        return dialog->result();
    });
}

// Runs a chooser as its opener does, through the modal seam: the recorder
// shows it and hands it to the person's part, which ends it with one of the
// chooser's own ways out. Returns whether the chooser hid itself.
template<typename Chooser>
bool runChooser(RecordingPrompter &prompter, Chooser &chooser, std::function<void(Chooser &)> person)
{
    whenShown<Chooser>(prompter, std::move(person));
    Prompter::instance().runModal(&chooser);
    return !chooser.isVisible();
}

// The keyboard's cancel key, typed where the focus is.
inline void escape(QWidget *window)
{
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key_Escape);
}

inline void click(QWidget *widget, QPoint at = QPoint())
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
}

enum class Way { Select, Cancel, Escape, CloseBox, Delete };

// Leaves a chooser by one of its ways out.
inline void leave(
    QDialog &chooser, Way way, QAbstractButton *select, QAbstractButton *cancel, QAbstractButton *remove = nullptr)
{
    switch (way) {
    case Way::Select:
        click(select);
        break;
    case Way::Cancel:
        click(cancel);
        break;
    case Way::Escape:
        escape(&chooser);
        break;
    case Way::CloseBox:
        chooser.close();
        break;
    case Way::Delete:
        click(remove);
        break;
    }
}

// Top-level windows of the class still there, visible or hidden.
template<typename Window>
int windowsLeft()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<Window *>(widget) ? 1 : 0;
    return count;
}
