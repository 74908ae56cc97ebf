#pragma once

#include "choosers/windows/ChooserWindow.h"

#include <QString>

#include <functional>
#include <memory>

// Stand-ins for the chooser windows of Editors, by class name
// ("MouthChooser", "ClassifierChooser", ...): while a creator is registered
// for a class, Editors runs what it makes in place of its own chooser (tests
// register stand-ins that way). A later registration of a name replaces the
// earlier one.
namespace ChooserFactory {
using Creator = std::function<std::unique_ptr<ChooserWindow>()>;

void registerChooser(const QString &className, Creator creator);
// Removes a registration (tests restore the real chooser with it).
void unregisterChooser(const QString &className);
bool isRegistered(const QString &className);
// A new chooser window, or none when no creator is registered for the class.
std::unique_ptr<ChooserWindow> create(const QString &className);
} // namespace ChooserFactory
