#pragma once

#include "choosers/ChooserWindow.h"

#include <QString>

#include <functional>
#include <memory>

// Makes the chooser windows of Editors by class name ("MouthChooser",
// "ClassifierChooser", ...). The choosers of this folder are registered by
// Editors itself; other chooser classes register a creator when the program
// starts, and tests register stand-ins. A later registration of a name
// replaces the earlier one.
namespace ChooserFactory {
using Creator = std::function<std::unique_ptr<ChooserWindow>()>;

void registerChooser(const QString &className, Creator creator);
// Removes a registration (tests restore the real chooser with it).
void unregisterChooser(const QString &className);
bool isRegistered(const QString &className);
// A new chooser window, or none when no creator is registered for the class.
std::unique_ptr<ChooserWindow> create(const QString &className);
} // namespace ChooserFactory
