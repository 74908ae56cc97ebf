/*
 * Lets the user type or pick four codes and joins them into one value on Select. Each menu button
 * writes straight into the field beside it, so the fields are the sole source of the result; the
 * facialExpression property changes in SelectFE_Action and nowhere else here.
 */
#include "choosers/windows/FacialExpressionChooser.h"

#include "choosers/FacialExpressionCodes.h"
#include "choosers/FacialExpressionValue.h"

#include <QLineEdit>
#include <QPushButton>

FacialExpressionChooser::FacialExpressionChooser()
    : ChooserDialog(QStringLiteral("Facial Expression"), QSize(450, 219), MinimiseBox)
{
    // Created in the tab order.
    addLabel(QStringLiteral("Eyes:"), QRect(14, 22, 52, 20));
    addLabel(QStringLiteral("Lids:"), QRect(72, 86, 73, 20));
    addLabel(QStringLiteral("Gaze:"), QRect(72, 22, 73, 20));
    addLabel(QStringLiteral("Brows:"), QRect(72, 54, 73, 20));
    addLabel(QStringLiteral("Nose:"), QRect(19, 139, 42, 20));
    gaze = addField(QStringLiteral("gaze"), QRect(144, 20, 207, 22));
    brows = addField(QStringLiteral("brows"), QRect(144, 54, 207, 22));
    lids = addField(QStringLiteral("lids"), QRect(144, 86, 207, 22));
    // The menu keeps a pointer to its field, so the field has to be created first. A pick replaces
    // the field's whole text with the code.
    BevelButton1
        = addCodeMenu(QStringLiteral("BevelButton1"), FacialExpressionCodes::Gaze(), gaze, QRect(372, 19, 22, 22));
    BevelButton2
        = addCodeMenu(QStringLiteral("BevelButton2"), FacialExpressionCodes::Brows(), brows, QRect(372, 54, 22, 22));
    BevelButton3
        = addCodeMenu(QStringLiteral("BevelButton3"), FacialExpressionCodes::Lids(), lids, QRect(372, 86, 22, 22));
    nose = addField(QStringLiteral("nose"), QRect(72, 140, 207, 22));
    BevelButton4
        = addCodeMenu(QStringLiteral("BevelButton4"), FacialExpressionCodes::Nose(), nose, QRect(312, 140, 22, 22));
    Cancel = addButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"), QRect(144, 184, 94, 20));
    SelectFE = addButton(QStringLiteral("SelectFE"), QStringLiteral("Select"), QRect(278, 184, 88, 20));
    SelectFE->setDefault(true);
    fitTexts();

    onClicked(SelectFE, [this] { SelectFE_Action(); });
    onClicked(Cancel, [this] { Cancel_Action(); });
}

void FacialExpressionChooser::SelectFE_Action()
{
    // The initialiser is positional: gaze, brows, lids, nose must follow the member order of
    // Codes. Texts go in as typed, without a check against the code tables.
    facialExpression = FacialExpressionValue::Write({ gaze->text(), brows->text(), lids->text(), nose->text() });
    hideWindow();
}

void FacialExpressionChooser::Cancel_Action()
{
    // The property is left alone, so the opener reads back the value it preset.
    hideWindow();
}
