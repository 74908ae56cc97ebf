#include "choosers/windows/HNSChooser.h"

#include "choosers/windows/InputManager.h"
#include "windowkit/HamNosysField.h"

#include <QPushButton>
#include <QToolButton>

HNSChooser::HNSChooser()
    : ChooserDialog(QStringLiteral("Edit HamNoSys"), QSize(302, 204), Resizable | MinimiseBox | ZoomBox)
{
    const Anchoring::Locks rightBottom = Anchoring::LockRight | Anchoring::LockBottom;
    // Created in the tab order.
    Cancel = addButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"), QRect(37, 161, 89, 20), rightBottom);
    SelectHNS = addButton(QStringLiteral("SelectHNS"), QStringLiteral("OK"), QRect(177, 161, 89, 20), rightBottom);
    SelectHNS->setDefault(true);
    hamnosys = place(new HamNosysField(this), QRect(20, 9, 251, 118), Anchoring::AllSides());
    hamnosys->setObjectName(QStringLiteral("hamnosys"));
    hamnosys->setMultiLine(true);
    QFont symbols(QStringLiteral("HamNoSysUnicode"));
    symbols.setPixelSize(24);
    hamnosys->setFont(symbols);
    HNSInputManager = place(new QToolButton(this), QRect(277, 20, 18, 14), Anchoring::LockRight | Anchoring::LockTop);
    HNSInputManager->setObjectName(QStringLiteral("HNSInputManager"));
    HNSInputManager->setText(QStringLiteral("..."));
    HNSInputManager->setFont(systemFont(9));
    HNSInputManager->setFocusPolicy(Qt::NoFocus);
    fitTexts();

    onClicked(SelectHNS, [this] { SelectHNS_Action(); });
    onClicked(Cancel, [this] { Cancel_Action(); });
    onClicked(HNSInputManager, [this] { HNSInputManager_Action(); });
}

void HNSChooser::setVisible(bool visible)
{
    // The field has the keys from the start, so it is also where a palette
    // left open inserts; a dialog would give them to its default button.
    if (visible)
        hamnosys->setFocus();
    ChooserDialog::setVisible(visible);
    // The dialog selects the whole text as it focuses the field: the caret
    // stays after the notation instead, so that a first click adds to it.
    if (visible)
        hamnosys->deselect();
}

void HNSChooser::SelectHNS_Action()
{
    HNS = hamnosys->text();
    hideWindow();
}

void HNSChooser::Cancel_Action()
{
    hamnosys->setText(HNS);
    hideWindow();
}

void HNSChooser::HNSInputManager_Action()
{
    InputManager::OpenBeside(HNSInputManager, { hamnosys }, hamnosys);
}
