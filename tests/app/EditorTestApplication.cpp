// Linked into test programs that need the editor's application object:
// they run with an EditorApplication in place of a plain QApplication.
#include "app/EditorApplication.h"
#include "support/TestApplication.h"

namespace {
const bool registered = TestApplication::setFactory([](int &argc, char **argv) -> std::unique_ptr<QApplication> {
    return std::make_unique<EditorApplication>(argc, argv);
});
} // namespace
