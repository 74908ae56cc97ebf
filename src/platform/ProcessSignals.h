#pragma once

// How this process takes the signals the system sends it of itself.
namespace ProcessSignals {
// Ignores the signal of the file size limit (ulimit -f): a write beyond the
// limit then fails with the system's reason, as on a full disk, instead of
// ending the program with what is unsaved.
void ignoreFileSizeLimitSignal();
} // namespace ProcessSignals
