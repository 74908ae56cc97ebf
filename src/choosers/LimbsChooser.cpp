/*
 * Lays out a small fixed window with three code fields, each fed by a menu button, and turns them
 * into one value. The constructor builds the controls, names them, fits their texts and then
 * connects the two push buttons. Select stores the joined fields in Limbs before hiding the
 * window, while Cancel hides it and leaves Limbs as the opener set it.
 */
#include "choosers/LimbsChooser.h"

#include "choosers/CodeMenuButton.h"
#include "choosers/LimbsCodes.h"
#include "choosers/LimbsValue.h"

#include <QLineEdit>
#include <QPushButton>

LimbsChooser::LimbsChooser()
    : ModalChooser(QStringLiteral("Limbs Chooser"), QSize(375, 158), {}, false)
{
    // Created in the tab order: Select, Cancel, the fields, the menu buttons.
    SelectLimbs = addPushButton(QStringLiteral("Select"), QRect(253, 120, 88, 20));
    SelectLimbs->setDefault(true);
    Cancel = addPushButton(QStringLiteral("Cancel"), QRect(137, 120, 94, 20));
    trunk = addLineEdit(QRect(80, 20, 207, 22));
    shoulders = addLineEdit(QRect(80, 49, 207, 22));
    head = addLineEdit(QRect(80, 78, 207, 22));
    // Each menu button is handed its field's pointer, so the three fields must be created first.
    BevelButton1 = place(new CodeMenuButton(LimbsCodes::Body(), trunk, this), QRect(294, 19, 22, 22));
    BevelButton2 = place(new CodeMenuButton(LimbsCodes::Shoulders(), shoulders, this), QRect(294, 48, 22, 22));
    BevelButton3 = place(new CodeMenuButton(LimbsCodes::Head(), head, this), QRect(294, 77, 22, 22));
    addLabel(QStringLiteral("Body:"), QRect(4, 19, 73, 20));
    addLabel(QStringLiteral("Shoulders:"), QRect(4, 48, 73, 20));
    addLabel(QStringLiteral("Head:"), QRect(4, 77, 73, 20));
    nameControls({ { trunk, "trunk" }, { shoulders, "shoulders" }, { head, "head" }, { BevelButton1, "BevelButton1" },
        { BevelButton2, "BevelButton2" }, { BevelButton3, "BevelButton3" }, { Cancel, "Cancel" },
        { SelectLimbs, "SelectLimbs" } });
    // Runs after the last label is added, so that every text is measured.
    fitTexts();

    onPress(SelectLimbs, [this] { SelectLimbs_Action(); });
    onPress(Cancel, [this] { Cancel_Action(); });
}

void LimbsChooser::SelectLimbs_Action()
{
    Limbs = LimbsValue::Write({ trunk->text(), shoulders->text(), head->text() });
    hideWindow();
}

void LimbsChooser::Cancel_Action()
{
    hideWindow();
}
