/*
 * Builds the SiGML+ text under the shared progress window, then asks for a path and saves. The
 * progress object lives on the stack for the whole export and links the window's Cancel to the
 * build.
 */
#include "sigml/windows/SiGMLExport.h"

#include "platform/Prompter.h"
#include "platform/TextFile.h"
#include "sigml/SiGML.h"
#include "sigml/SiGMLProgress.h"
#include "windowkit/FileDialogFolders.h"
#include "windowkit/FileTypes.h"
#include "windowkit/ProgressWindow.h"

#include <QProgressBar>

namespace {

// The shared progress window counting converted utterances; its Cancel
// stops the converter that is running.
class ProgressWindowProgress : public SiGMLProgress
{
public:
    // Hides the window and cuts the link on every way out, even when the build never reached its
    // own finish.
    ~ProgressWindowProgress() override { finish(); }

    void start(int maximum) override
    {
        ProgressWindow *window = ProgressWindow::instance();
        window->ProgressBar1->setRange(0, maximum);
        window->ProgressBar1->setValue(0);
        // The handle is kept so that finish can cut this one link and leave the shared window's
        // other connections alone.
        m_cancel = connect(window, &ProgressWindow::cancelRequested, this, &SiGMLProgress::cancelRequested);
        window->show();
    }
    void advance(int value) override { ProgressWindow::instance()->ProgressBar1->setValue(value); }
    void finish() override
    {
        // Disconnecting an empty or already cut handle does nothing, so finish may be repeated.
        disconnect(m_cancel);
        ProgressWindow::instance()->hide();
    }

private:
    QMetaObject::Connection m_cancel;
};

} // namespace

void SiGML::ExportSiGMLplus(const MyXMLElement &root, const QString &name, const FolderItemPtr &documentFile)
{
    ProgressWindowProgress progress;
    // The build calls finish before it returns, so the progress window is gone when the save
    // dialog opens.
    const QString text = GetSIGMLplus(root, &progress);
    if (text.isEmpty())
        return;
    const QString path = Prompter::instance().saveFileName(QStringLiteral("Export SiGML+"),
        FileDialogFolders::startFolder(documentFile), SiGMLplusFileName(root, name),
        FileTypes::pTextSigmlplus.dialogFilter());
    if (path.isEmpty())
        return;
    FileDialogFolders::remember(path);
    QString reason;
    if (!TextFile::save(path, text + u'\r', &reason))
        Prompter::instance().message(TextFile::failedMessage(QStringLiteral("Export failed"), reason));
}
