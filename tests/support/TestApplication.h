#pragma once

#include <QApplication>

#include <functional>
#include <memory>

// The application object the test program runs with. By default a plain
// QApplication; a test program that needs the editor's own application
// object registers a factory from a static initialiser of one of its files.
namespace TestApplication {
using Factory = std::function<std::unique_ptr<QApplication>(int &argc, char **argv)>;
// Returns true so that it can initialise a static variable.
bool setFactory(Factory factory);
std::unique_ptr<QApplication> create(int &argc, char **argv);
} // namespace TestApplication
