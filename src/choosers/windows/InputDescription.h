#pragma once

#include "choosers/windows/ChooserDialog.h"
#include "choosers/windows/PlainTextField.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The sign description window: a free-text description of a sign and, for a
// productive sign, its name. OK takes both fields as typed; Cancel and the
// close box leave the presets.
class InputDescription : public ChooserDialog
{
    Q_OBJECT
    Q_PROPERTY(QString ProdName MEMBER ProdName)
    Q_PROPERTY(QString Description MEMBER Description)
public:
    InputDescription();

    QString ProdName;
    QString Description;

    QLabel *StaticText2 = nullptr;
    QLineEdit *name = nullptr;
    QLabel *StaticText1 = nullptr;
    // Keeps the line ends it was given.
    PlainTextField *textDescription = nullptr;
    QPushButton *Cancel = nullptr;
    QPushButton *SelectSD = nullptr;

    void SelectSD_Action();
    void Cancel_Action() override;
};
