#include "windowkit/SaveChanges.h"

#include "platform/Prompter.h"

#include <QLabel>
#include <QPushButton>

SaveChanges::SaveChanges(QWidget *parent)
    : QDialog(parent, Qt::Sheet)
{
    setWindowTitle(QString());
    setFixedSize(333, 106);
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);

    StaticText1 = new QLabel(QStringLiteral("Do you want to save changes"), this);
    StaticText1->setGeometry(20, 14, 293, 47);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText1->setTextFormat(Qt::PlainText);

    buttonCancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttonCancel->setGeometry(13, 73, 90, 20);
    DontSaveButton = new QPushButton(QStringLiteral("Don't Save"), this);
    DontSaveButton->setGeometry(112, 73, 100, 20);
    SaveButton = new QPushButton(QStringLiteral("Save"), this);
    SaveButton->setGeometry(224, 73, 82, 20);
    SaveButton->setDefault(true);
    SaveButton->setAutoDefault(true);
    buttonCancel->setAutoDefault(false);
    DontSaveButton->setAutoDefault(false);

    connect(SaveButton, &QPushButton::clicked, this, [this] { answer(DoSave); });
    connect(DontSaveButton, &QPushButton::clicked, this, [this] { answer(DontSave); });
    connect(buttonCancel, &QPushButton::clicked, this, [this] { answer(CancelClose); });
}

void SaveChanges::answer(const QString &button)
{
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
    const QString answer = dialog.ButtonPressed.isEmpty() ? CancelClose : dialog.ButtonPressed;
    dialog.close();
    return answer;
}
