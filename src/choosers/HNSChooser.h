#pragma once

#include "choosers/ModalChooser.h"

class HamNosysField;
class QPushButton;
class QToolButton;

// Edits a sign's manual form as a HamNoSys string, by the HamNoSys keyboard or
// from the input palette that "..." opens beside the field. The value travels
// in the field; HNS keeps what the opener gave, so Cancel can put it back.
// Nothing is checked or converted.
class HNSChooser : public ModalChooser
{
    Q_OBJECT
public:
    HNSChooser();

    QString HNS;
    QPushButton *Cancel;
    QPushButton *SelectHNS;
    HamNosysField *hamnosys;
    QToolButton *HNSInputManager;

protected:
    void Cancel_Action() override;

private:
    void SelectHNS_Action();
    void HNSInputManager_Action();
};
