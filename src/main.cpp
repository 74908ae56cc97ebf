#include "platform/WidgetPrompter.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvik Editor"));
    QApplication::setApplicationVersion(QStringLiteral(ORVIK_VERSION));

    WidgetPrompter prompter;
    Prompter::install(&prompter);

    // The application shell replaces this empty window.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("New Document"));
    window.resize(640, 400);
    window.show();
    return application.exec();
}
