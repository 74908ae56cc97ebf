/*
 * Asks whether to save, and gives the answer back as a string. Ask builds the dialog on the stack,
 * appends the caller's text to the question and runs it modally; each button, as well as reject(),
 * goes through answer(), which stores the choice and hides the dialog so that Ask can continue.
 */
#include "windowkit/SaveChanges.h"

#include "platform/Prompter.h"
#include "platform/windows/Anchoring.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

SaveChanges::SaveChanges(QWidget *parent)
    : QDialog(parent, Qt::Sheet)
{
    setWindowTitle(QString());
    // Window modality blocks only the parent's windows, so without a parent the whole application
    // is blocked instead.
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);

    StaticText1 = new QLabel(QStringLiteral("Do you want to save changes"), this);
    StaticText1->setGeometry(20, 14, 293, 47);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The caller's text may hold characters such as "<", which must show as typed and not as
    // markup.
    StaticText1->setTextFormat(Qt::PlainText);

    // The platform orders the buttons by their roles.
    auto *buttons = new QDialogButtonBox(this);
    SaveButton = buttons->addButton(QStringLiteral("Save"), QDialogButtonBox::AcceptRole);
    DontSaveButton = buttons->addButton(QStringLiteral("Don't Save"), QDialogButtonBox::DestructiveRole);
    buttonCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    SaveButton->setDefault(true);
    SaveButton->setAutoDefault(true);
    buttonCancel->setAutoDefault(false);
    DontSaveButton->setAutoDefault(false);
    // The row the three buttons had, as high as this style's buttons are.
    const int buttonsHeight = std::max(20, buttons->sizeHint().height());
    buttons->setGeometry(13, 73, 293, buttonsHeight);

    // Buttons 32 high need 73 + 32 = 105, so the height stays 106; at 40 it grows to 113.
    setFixedSize(333, std::max(106, 73 + buttonsHeight));

    auto *anchoring = new Anchoring(this);
    anchoring->add(StaticText1, Anchoring::TopLeft());
    anchoring->add(buttons, Anchoring::TopLeft());
    anchoring->fitTexts();

    connect(SaveButton, &QPushButton::clicked, this, [this] { answer(DoSave); });
    connect(DontSaveButton, &QPushButton::clicked, this, [this] { answer(DontSave); });
    connect(buttonCancel, &QPushButton::clicked, this, [this] { answer(CancelClose); });
}

void SaveChanges::answer(const QString &button)
{
    // Set before hide(), because Ask reads it once the modal show has ended.
    ButtonPressed = button;
    // Hiding ends the caller's modal show; the dialog does not close itself.
    setResult(button == CancelClose ? Rejected : Accepted);
    hide();
}

void SaveChanges::reject()
{
    answer(CancelClose);
}

QString SaveChanges::Ask(QWidget *parent, const QString &rest)
{
    SaveChanges dialog(parent);
    dialog.StaticText1->setText(dialog.StaticText1->text() + rest);
    Prompter::instance().runModal(&dialog);
    // Copied before close(), which would call reject() on a dialog still visible and overwrite
    // ButtonPressed.
    const QString answer = dialog.ButtonPressed.isEmpty() ? CancelClose : dialog.ButtonPressed;
    dialog.close();
    return answer;
}
