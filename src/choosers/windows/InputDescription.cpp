/*
 * Builds a window with a one-line name and a multi-line description, and copies both into ProdName
 * and Description when OK is clicked. The strings change nowhere else here, so typing alone alters
 * no result.
 */
#include "choosers/windows/InputDescription.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

InputDescription::InputDescription()
    : ChooserDialog(QStringLiteral("Sign Description"), QSize(365, 294), CloseBox | Resizable)
{
    StaticText2 = addLabel(QStringLiteral("Name for the productive sign:"), QRect(20, 11, 330, 20));
    name = addField(QStringLiteral("name"), QRect(20, 41, 158, 22));
    StaticText1 = addLabel(QStringLiteral("Description for the sign:"), QRect(20, 86, 220, 20));
    textDescription = new PlainTextField(this);
    textDescription->setObjectName(QStringLiteral("textDescription"));
    textDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(textDescription, QRect(20, 120, 247, 109));
    Cancel = addButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"), QRect(65, 252, 85, 20));
    SelectSD = addButton(QStringLiteral("SelectSD"), QStringLiteral("OK"), QRect(215, 252, 85, 20));
    SelectSD->setDefault(true);
    // The list type is spelled out because the pointers have different classes, from which no
    // common type would be deduced.
    for (QWidget *control : std::initializer_list<QWidget *> { StaticText2, name, StaticText1, textDescription })
        control->setFont(systemFont());

    onClicked(Cancel, [this] { Cancel_Action(); });
    onClicked(SelectSD, [this] { SelectSD_Action(); });
    // Each call links one pair, so the chain must be built in this order: Cancel, OK, description,
    // name. It differs from the order of creation.
    setTabOrder(Cancel, SelectSD);
    setTabOrder(SelectSD, textDescription);
    setTabOrder(textDescription, name);
    fitTexts();
}

void InputDescription::SelectSD_Action()
{
    // Both exactly as typed, blanks included.
    Description = textDescription->text();
    ProdName = name->text();
    hideWindow();
}

void InputDescription::Cancel_Action()
{
    hideWindow();
}
