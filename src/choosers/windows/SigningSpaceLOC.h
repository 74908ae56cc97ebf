#pragma once

#include "choosers/windows/ChooserDialog.h"

class PictureCanvas;
class QPainter;
class QPushButton;

// The location picker: the two digits of a location code are clicked on a
// top view of the signing space, its height token on a picture of the body.
// Select keeps both, Cancel puts the presets back, Delete LOC empties both.
class SigningSpaceLOC : public ChooserDialog
{
    Q_OBJECT
    Q_PROPERTY(QString location MEMBER location)
    Q_PROPERTY(QString signHeight MEMBER signHeight)
    Q_PROPERTY(QString oldHeight MEMBER oldHeight)
    Q_PROPERTY(QString oldLocation MEMBER oldLocation)
public:
    SigningSpaceLOC();

    QString location;
    QString signHeight;
    QString oldHeight;
    QString oldLocation;

    QPushButton *Cancel = nullptr;
    QPushButton *SelectLOC = nullptr;
    PictureCanvas *spaceLOC = nullptr;
    PictureCanvas *heightLOC = nullptr;
    QPushButton *DelLOC = nullptr;

    void Cancel_Action() override;
    void SelectLOC_Action();
    void spaceLOC_MouseUp(int X, int Y);
    void spaceLOC_Paint(QPainter &g);
    void heightLOC_MouseUp(int X, int Y);
    void heightLOC_Paint(QPainter &g);
    void DelLOC_Action();
};
