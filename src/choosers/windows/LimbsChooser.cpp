/*
 * Builds three code fields, each with a menu button for its own code table, and joins their texts
 * into the single string Limbs when Select is clicked. Until then the fields are only a draft, and
 * Cancel hides the window without writing Limbs.
 */
#include "choosers/windows/LimbsChooser.h"

#include "choosers/LimbsCodes.h"
#include "choosers/LimbsValue.h"
#include "choosers/windows/CodeMenuButton.h"

#include <QLineEdit>
#include <QPushButton>

LimbsChooser::LimbsChooser()
    : ChooserDialog(QStringLiteral("Limbs Chooser"), QSize(375, 158), Fixed)
{
    // Created in the tab order: Select, Cancel, the fields, the menu buttons.
    SelectLimbs = addButton(QStringLiteral("SelectLimbs"), QStringLiteral("Select"), QRect(253, 120, 88, 20));
    SelectLimbs->setDefault(true);
    Cancel = addButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"), QRect(137, 120, 94, 20));
    trunk = addField(QStringLiteral("trunk"), QRect(80, 20, 207, 22));
    shoulders = addField(QStringLiteral("shoulders"), QRect(80, 49, 207, 22));
    head = addField(QStringLiteral("head"), QRect(80, 78, 207, 22));
    // The fields must exist by now, since each menu button is given the one it serves. It stands 7
    // pixels right of it: the field ends at 80 + 207 = 287 and the button starts at 294.
    BevelButton1 = addCodeMenu(QStringLiteral("BevelButton1"), LimbsCodes::Body(), trunk, QRect(294, 19, 22, 22));
    BevelButton2
        = addCodeMenu(QStringLiteral("BevelButton2"), LimbsCodes::Shoulders(), shoulders, QRect(294, 48, 22, 22));
    BevelButton3 = addCodeMenu(QStringLiteral("BevelButton3"), LimbsCodes::Head(), head, QRect(294, 77, 22, 22));
    addLabel(QStringLiteral("Body:"), QRect(4, 19, 73, 20));
    addLabel(QStringLiteral("Shoulders:"), QRect(4, 48, 73, 20));
    addLabel(QStringLiteral("Head:"), QRect(4, 77, 73, 20));
    fitTexts();

    onClicked(SelectLimbs, [this] { SelectLimbs_Action(); });
    onClicked(Cancel, [this] { Cancel_Action(); });
}

void LimbsChooser::SelectLimbs_Action()
{
    // The order counts: body, shoulders, head.
    Limbs = LimbsValue::Write({ trunk->text(), shoulders->text(), head->text() });
    hideWindow();
}

void LimbsChooser::Cancel_Action()
{
    hideWindow();
}
