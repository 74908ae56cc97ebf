// Linked into test programs that need the editor's application object:
// they run with an EditorApplication in place of a plain QApplication, with
// every window subsystem registered as the program registers it.
#include "app/EditorApplication.h"
#include "program/ProgramWindows.h"
#include "support/TestApplication.h"

namespace {
const bool registered = TestApplication::setFactory([](int &argc, char **argv) -> std::unique_ptr<QApplication> {
    ProgramWindows::registerAll();
    return std::make_unique<EditorApplication>(argc, argv);
});
} // namespace
