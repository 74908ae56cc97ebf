#include "app/EditorApplication.h"
#include "platform/windows/WidgetPrompter.h"
#include "program/ProgramWindows.h"

int main(int argc, char *argv[])
{
    ProgramWindows::registerAll();
    EditorApplication application(argc, argv);
    WidgetPrompter prompter;
    Prompter::install(&prompter);

    // The file paths given at launch are the documents handed over.
    QStringList documents = EditorApplication::arguments();
    documents.removeFirst();
    application.start(documents);
    const int code = EditorApplication::exec();
    Prompter::install(nullptr);
    return code;
}
