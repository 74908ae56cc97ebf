#pragma once

#include "choosers/windows/ChooserDialog.h"

class PictureCanvas;
class QPainter;
class QPushButton;

// The source and goal picker: a click on the signing space picks a sign's
// source or goal (a SrcGolCode), shown as a red dot. Select keeps the code,
// Cancel puts the preset back, Delete empties it.
class SigningSpaceSRCGOL : public ChooserDialog
{
    Q_OBJECT
    Q_PROPERTY(QString location MEMBER location)
    Q_PROPERTY(QString oldLocation MEMBER oldLocation)
public:
    SigningSpaceSRCGOL();

    QString location;
    QString oldLocation;

    PictureCanvas *space = nullptr;
    QPushButton *SelectButton = nullptr;
    QPushButton *Cancel = nullptr;
    QPushButton *DelLOC = nullptr;

    void space_MouseUp(int X, int Y);
    void space_Paint(QPainter &g);
    void SelectButton_Action();
    void Cancel_Action() override;
    void DelLOC_Action();
};
