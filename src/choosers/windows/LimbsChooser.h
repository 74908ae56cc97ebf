#pragma once

#include "choosers/windows/ChooserDialog.h"

class CodeMenuButton;
class QLineEdit;
class QPushButton;

// The limbs tier: a body, a shoulders and a head code, each typed or picked
// from its code table. Only the opener presets Limbs and only Select changes
// it; the window has no close box.
class LimbsChooser : public ChooserDialog
{
    Q_OBJECT
    Q_PROPERTY(QString Limbs MEMBER Limbs)
public:
    LimbsChooser();

    QString Limbs;
    QLineEdit *trunk;
    QLineEdit *shoulders;
    QLineEdit *head;
    CodeMenuButton *BevelButton1;
    CodeMenuButton *BevelButton2;
    CodeMenuButton *BevelButton3;
    QPushButton *Cancel;
    QPushButton *SelectLimbs;

    void Cancel_Action() override;

private:
    void SelectLimbs_Action();
};
