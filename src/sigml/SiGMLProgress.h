#pragma once

#include <QObject>

// What a SiGML+ build shows while the converter runs, one step per utterance,
// and the way to stop it: cancelRequested ends the converter that is running
// and with it the build. The shell's progress window implements it; a build
// without one shows nothing.
class SiGMLProgress : public QObject
{
    Q_OBJECT
public:
    ~SiGMLProgress() override;

    // Value 0 of maximum, and show.
    virtual void start(int maximum) = 0;
    // Value of maximum.
    virtual void advance(int value) = 0;
    // Hide. A failing conversion hides it before its message and the build
    // ends with it again, so it may come twice.
    virtual void finish() = 0;

Q_SIGNALS:
    void cancelRequested();
};
