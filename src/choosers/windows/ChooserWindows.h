#pragma once

// What the shell needs of the chooser windows, registered when the program
// starts: the input palette's class, so the shell can find the open palette.
namespace ChooserWindows {
void registerWithShell();
} // namespace ChooserWindows
