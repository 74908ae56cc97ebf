#pragma once

#include "choosers/ModalChooser.h"

class CodeMenuButton;
class QLineEdit;
class QPushButton;

// The limbs tier: a body, a shoulders and a head code, each typed or picked
// from its code table. Only the opener presets Limbs and only Select changes
// it; the window has no close box.
class LimbsChooser : public ModalChooser
{
    Q_OBJECT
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

protected:
    void Cancel_Action() override;

private:
    void SelectLimbs_Action();
};
