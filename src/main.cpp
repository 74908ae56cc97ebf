#include "app/EditorApplication.h"
#include "platform/windows/HamNoSysFont.h"
#include "platform/windows/WidgetPrompter.h"
#include "program/ProgramWindows.h"

int main(int argc, char *argv[])
{
    ProgramWindows::registerAll();
    EditorApplication application(argc, argv);
    WidgetPrompter prompter;
    Prompter::install(&prompter);
    // Notation needs our own font before the first window shows any.
    HamNoSysFont::load();

    // The file paths given at launch are the documents handed over.
    QStringList documents = EditorApplication::arguments();
    documents.removeFirst();
    application.start(documents);
    const int code = EditorApplication::exec();
    Prompter::install(nullptr);
    return code;
}
