/*
 * Builds one application-modal dialog with a bar from 0 to 100 and a Cancel button, and hands out
 * the same object at each call. The button and Escape both end in the cancelRequested signal, and
 * the code that shows the window moves the bar through its public field.
 */
#include "windowkit/ProgressWindow.h"

#include "platform/windows/Anchoring.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace {
QPointer<ProgressWindow> s_instance;
}

ProgressWindow *ProgressWindow::instance()
{
    if (!s_instance) {
        s_instance = new ProgressWindow;
        // The dialog has no parent, so this routine deletes it as the application object goes
        // down; a pointer already null does no harm.
        qAddPostRoutine([] { delete s_instance.data(); });
    }
    return s_instance;
}

ProgressWindow::ProgressWindow()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Data conversion in progress..."));
    setFixedSize(318, 88);
    setWindowModality(Qt::ApplicationModal);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(20, 25, 274, 17);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setGeometry(214, 54, 80, 22);
    // Push buttons in a dialog are auto-default, so Enter could otherwise ask for a cancel.
    CancelButton->setAutoDefault(false);
    connect(CancelButton, &QPushButton::clicked, this, &ProgressWindow::cancelRequested);

    auto *anchoring = new Anchoring(this);
    anchoring->add(ProgressBar1, Anchoring::TopLeft());
    anchoring->add(CancelButton, Anchoring::TopLeft());
    anchoring->fitTexts();
}

void ProgressWindow::reject()
{
    // Escape asks as the button does; the window stays up until its user
    // has stopped.
    Q_EMIT cancelRequested();
}
