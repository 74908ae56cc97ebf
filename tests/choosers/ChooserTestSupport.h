#pragma once

#include "platform/Prompter.h"
#include "platform/RecordingPrompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>

#include <functional>

// Runs a chooser as its opener does, through the modal seam: the recorder
// shows it and hands it to the person's part, which ends it with one of the
// chooser's own ways out. Returns whether the chooser hid itself.
template<typename Chooser>
bool runChooser(RecordingPrompter &prompter, Chooser &chooser, std::function<void(Chooser &)> person)
{
    prompter.queueModal([&chooser, person](QDialog *dialog) {
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog))
            return -1;
        person(chooser);
        return dialog->result();
    });
    Prompter::instance().runModal(&chooser);
    return !chooser.isVisible();
}

inline void press(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// The keyboard's cancel key, typed where the focus is.
inline void escape(QWidget *window)
{
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key_Escape);
}
