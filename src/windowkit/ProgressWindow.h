#pragma once

#include <QDialog>

class QProgressBar;

// The progress window of long conversions, one shared instance that is
// shown and hidden again by its users.
class ProgressWindow : public QDialog
{
    Q_OBJECT
public:
    // The open instance, made on first use.
    static ProgressWindow *instance();

    QProgressBar *ProgressBar1 = nullptr;

private:
    ProgressWindow();
};
