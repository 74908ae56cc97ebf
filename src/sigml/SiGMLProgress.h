#pragma once

// What a SiGML+ build shows while the converter runs, one step per utterance.
// The shell's progress window implements it; a build without one shows nothing.
class SiGMLProgress
{
public:
    virtual ~SiGMLProgress();

    // Value 0 of maximum, and show.
    virtual void start(int maximum) = 0;
    // Value of maximum, redrawn at once (the converter keeps the event loop waiting).
    virtual void advance(int value) = 0;
    virtual void finish() = 0;
};
