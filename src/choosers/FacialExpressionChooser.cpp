/*
 * Builds the window that edits the four codes of a facial expression, each in a line edit with a
 * menu button that offers its code table. The line edits hold the working state, and
 * facialExpression changes only when Select joins their texts. Cancel just hides the window, so
 * whoever opened it reads back the value it had preset.
 */
#include "choosers/FacialExpressionChooser.h"

#include "choosers/CodeMenuButton.h"
#include "choosers/FacialExpressionCodes.h"
#include "choosers/FacialExpressionValue.h"

#include <QLineEdit>
#include <QPushButton>

FacialExpressionChooser::FacialExpressionChooser()
    : ModalChooser(QStringLiteral("Facial Expression"), QSize(450, 219), MinimiseBox, false)
{
    // The button is tied to its line edit when it is made, so each edit must exist before
    // menuButton is called for it.
    const auto menuButton = [this](const QStringList &items, QLineEdit *target, const QRect &rect) {
        auto *button = place(new CodeMenuButton(items, target, this), rect);
        button->setFont(smallFont());
        return button;
    };
    // Created in the tab order.
    addLabel(QStringLiteral("Eyes:"), QRect(14, 22, 52, 20));
    addLabel(QStringLiteral("Lids:"), QRect(72, 86, 73, 20));
    addLabel(QStringLiteral("Gaze:"), QRect(72, 22, 73, 20));
    addLabel(QStringLiteral("Brows:"), QRect(72, 54, 73, 20));
    addLabel(QStringLiteral("Nose:"), QRect(19, 139, 42, 20));
    gaze = addLineEdit(QRect(144, 20, 207, 22));
    brows = addLineEdit(QRect(144, 54, 207, 22));
    lids = addLineEdit(QRect(144, 86, 207, 22));
    BevelButton1 = menuButton(FacialExpressionCodes::Gaze(), gaze, QRect(372, 19, 22, 22));
    BevelButton2 = menuButton(FacialExpressionCodes::Brows(), brows, QRect(372, 54, 22, 22));
    BevelButton3 = menuButton(FacialExpressionCodes::Lids(), lids, QRect(372, 86, 22, 22));
    nose = addLineEdit(QRect(72, 140, 207, 22));
    BevelButton4 = menuButton(FacialExpressionCodes::Nose(), nose, QRect(312, 140, 22, 22));
    Cancel = addPushButton(QStringLiteral("Cancel"), QRect(144, 184, 94, 20));
    SelectFE = addPushButton(QStringLiteral("Select"), QRect(278, 184, 88, 20));
    SelectFE->setDefault(true);
    // The names gaze, brows, lids and nose are the ones Editors::ChooseFacialExpression presets,
    // so the two places have to change together.
    nameControls({ { gaze, "gaze" }, { brows, "brows" }, { lids, "lids" }, { nose, "nose" },
        { BevelButton1, "BevelButton1" }, { BevelButton2, "BevelButton2" }, { BevelButton3, "BevelButton3" },
        { BevelButton4, "BevelButton4" }, { Cancel, "Cancel" }, { SelectFE, "SelectFE" } });
    fitTexts();

    onPress(SelectFE, [this] { SelectFE_Action(); });
    onPress(Cancel, [this] { Cancel_Action(); });
}

void FacialExpressionChooser::SelectFE_Action()
{
    // The order of the initialisers is the order of the codes in the value. Gaze AD and lids WB
    // alone give "AD", two blanks, "WB" and a closing blank.
    facialExpression = FacialExpressionValue::Write({ gaze->text(), brows->text(), lids->text(), nose->text() });
    hideWindow();
}

void FacialExpressionChooser::Cancel_Action()
{
    hideWindow();
}
