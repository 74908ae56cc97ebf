/*
 * Lays out the URL action window and, when the base class asks on Select, packs the three texts
 * and the Hide state into one action string.
 */
#include "choosers/URLChooser.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

URLChooser::URLChooser()
    : ActionChooser(QStringLiteral("URL Chooser"), QSize(380, 183))
{
    addLabel(QStringLiteral("Address:"), QRect(10, 20, 50, 20));
    addLabel(QStringLiteral("Target:"), QRect(10, 50, 50, 20));
    addLabel(QStringLiteral("Label:"), QRect(10, 80, 50, 20));
    // Both names point at the same field: presetControls in the base class writes through
    // m_address, so it has to be set here.
    address = m_address = addLineEdit(QRect(75, 15, 277, 22));
    target = m_target = addLineEdit(QRect(75, 45, 277, 22));
    label = addLineEdit(QRect(75, 75, 277, 22));
    Cancel = addPushButton(QStringLiteral("Cancel"), QRect(140, 145, 94, 20));
    SelectURL = addPushButton(QStringLiteral("Select"), QRect(260, 145, 88, 20));
    DelURL = addPushButton(
        QStringLiteral("Delete URL"), QRect(20, 145, 100, 20), Anchoring::LockLeft | Anchoring::LockBottom);
    Hide = m_hide = addHide(QRect(20, 113, 80, 20));
    nameControls({ { address, "address" }, { target, "target" }, { label, "label" }, { Hide, "Hide" },
        { Cancel, "Cancel" }, { SelectURL, "SelectURL" }, { DelURL, "DelURL" } });
    // Comes last because it also fits the texts, which needs the controls in place.
    connectButtons(SelectURL, Cancel, DelURL);
}

QString URLChooser::valueFromControls() const
{
    return ActionString::WriteURL({ address->text(), target->text(), label->text(), Hide->isChecked() });
}
