#include "sigml/windows/SiGMLExport.h"

#include "platform/Prompter.h"
#include "platform/TextFile.h"
#include "sigml/SiGML.h"
#include "sigml/SiGMLProgress.h"
#include "windowkit/FileDialogFolders.h"
#include "windowkit/FileTypes.h"
#include "windowkit/ProgressWindow.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace {

// The shared progress window counting converted utterances. The converter
// holds the event loop, so the window is drawn on request.
class ProgressWindowProgress : public SiGMLProgress
{
public:
    void start(int maximum) override
    {
        ProgressWindow *window = ProgressWindow::instance();
        window->ProgressBar1->setRange(0, maximum);
        window->ProgressBar1->setValue(0);
        window->show();
        // Once, so that the window is on the screen before the first run.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    void advance(int value) override
    {
        QProgressBar *bar = ProgressWindow::instance()->ProgressBar1;
        bar->setValue(value);
        bar->repaint();
    }
    void finish() override { ProgressWindow::instance()->hide(); }
};

} // namespace

void SiGML::ExportSiGMLplus(const MyXMLElement &root, const QString &name, const FolderItemPtr &documentFile)
{
    ProgressWindowProgress progress;
    const QString text = GetSIGMLplus(root, &progress);
    if (text.isEmpty())
        return;
    const QString path = Prompter::instance().saveFileName(QStringLiteral("Export SiGML+"),
        FileDialogFolders::startFolder(documentFile), SiGMLplusFileName(root, name),
        FileTypes::pTextSigmlplus.dialogFilter());
    if (path.isEmpty())
        return;
    FileDialogFolders::remember(path);
    if (!TextFile::save(path, text + u'\r'))
        Prompter::instance().message(QStringLiteral("Export failed"));
}
