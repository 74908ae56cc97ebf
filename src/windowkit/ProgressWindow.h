#pragma once

#include <QDialog>

class QProgressBar;
class QPushButton;

// The progress window of long conversions, one shared instance that is
// shown and hidden again by its users. Cancel (the button or Escape) only
// asks: the user of the window ends its work and hides it.
class ProgressWindow : public QDialog
{
    Q_OBJECT
public:
    // The open instance, made on first use.
    static ProgressWindow *instance();

    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *CancelButton = nullptr;

    void reject() override;

Q_SIGNALS:
    void cancelRequested();

private:
    ProgressWindow();
};
