#pragma once

// The one place that knows every window subsystem: it has each register with
// the shell what the application needs of it. Called once by main before the
// application starts (and by the window tests), rather than from static
// initialisers, which the linker drops from static libraries.
namespace ProgramWindows {
void registerAll();
} // namespace ProgramWindows
