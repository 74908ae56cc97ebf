#pragma once

#include "platform/windows/RecordingPrompter.h"

#include <QApplication>

// A window benchmark's process: an offscreen application, a prompter that
// records every message instead of showing it, and the HamNoSys tables read
// from beside the program.
class OffscreenProgram
{
public:
    OffscreenProgram(int &argc, char **argv);

    // Reads the tables, and loads the HamNoSys font when asked; false, with a
    // line on stderr, when the tables cannot be read.
    bool start(bool withFont);

    RecordingPrompter &prompter() { return m_prompter; }
    // Writes the messages the measured windows showed, if any, to stderr.
    void reportMessages() const;

private:
    QApplication m_application;
    RecordingPrompter m_prompter;
};
