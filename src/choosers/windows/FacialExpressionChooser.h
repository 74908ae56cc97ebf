#pragma once

#include "choosers/windows/ChooserDialog.h"

class CodeMenuButton;
class QLineEdit;
class QPushButton;

// The facial expression tier: gaze, brows, lids and nose codes, each typed or
// picked from its code table. The opener presets facialExpression and the
// four fields; the window never fills its fields from the value.
class FacialExpressionChooser : public ChooserDialog
{
    Q_OBJECT
    Q_PROPERTY(QString facialExpression MEMBER facialExpression)
public:
    FacialExpressionChooser();

    QString facialExpression;
    QLineEdit *gaze;
    QLineEdit *brows;
    QLineEdit *lids;
    QLineEdit *nose;
    CodeMenuButton *BevelButton1;
    CodeMenuButton *BevelButton2;
    CodeMenuButton *BevelButton3;
    CodeMenuButton *BevelButton4;
    QPushButton *Cancel;
    QPushButton *SelectFE;

    void Cancel_Action() override;

private:
    void SelectFE_Action();
};
