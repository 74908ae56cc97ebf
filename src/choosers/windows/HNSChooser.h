#pragma once

#include "choosers/windows/ChooserDialog.h"

class HamNosysField;
class QPushButton;
class QToolButton;

// Edits a sign's manual form as a HamNoSys string, by the HamNoSys keyboard or
// from the input palette that "..." opens beside the field. The value travels
// in the field; HNS keeps what the opener gave, so Cancel can put it back.
// Nothing is checked or converted.
class HNSChooser : public ChooserDialog
{
    Q_OBJECT
    Q_PROPERTY(QString HNS MEMBER HNS)
public:
    HNSChooser();

    QString HNS;
    QPushButton *Cancel;
    QPushButton *SelectHNS;
    HamNosysField *hamnosys;
    QToolButton *HNSInputManager;

    void Cancel_Action() override;
    void setVisible(bool visible) override;

private:
    void SelectHNS_Action();
    void HNSInputManager_Action();
};
