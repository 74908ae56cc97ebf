#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box, one shared instance, shown modally by the About command.
class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    // The open instance, made on first use.
    static AboutWindow *instance();

    QLabel *Canvas1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *StaticText4 = nullptr;
    QLabel *StaticText5 = nullptr;
    QLabel *version = nullptr;
    QPushButton *PushButton1 = nullptr;

private:
    AboutWindow();
};
