#pragma once

#include "choosers/windows/ChooserDialog.h"

#include <memory>

class ChooserWindow;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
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

    // The window as Editors runs it: the field "textDescription" keeps the
    // line ends it was preset with.
    static std::unique_ptr<ChooserWindow> create();

    QString ProdName;
    QString Description;

    QLabel *StaticText2 = nullptr;
    QLineEdit *name = nullptr;
    QLabel *StaticText1 = nullptr;
    QPlainTextEdit *textDescription = nullptr;
    QPushButton *Cancel = nullptr;
    QPushButton *SelectSD = nullptr;

    // The description field with the line ends it was given: the text field
    // knows only line feeds, a description kept with carriage returns keeps them.
    void setDescriptionText(const QString &text);
    QString descriptionText() const;

    void SelectSD_Action();
    void Cancel_Action() override;

private:
    QString m_lineEnd = QStringLiteral("\n");
};
