/*
 * Lays out the URL action's dialog and turns its controls into an action string, using the same
 * ActionChooser base as the slide dialog but with a label field as well.
 */
#include "choosers/windows/URLChooser.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

URLChooser::URLChooser()
    : ActionChooser(QStringLiteral("URL Chooser"), QSize(380, 183))
{
    addLabel(QStringLiteral("Address:"), QRect(10, 20, 50, 20));
    addLabel(QStringLiteral("Target:"), QRect(10, 50, 50, 20));
    addLabel(QStringLiteral("Label:"), QRect(10, 80, 50, 20));
    address = m_address = addField(QStringLiteral("address"), QRect(75, 15, 277, 22));
    target = m_target = addField(QStringLiteral("target"), QRect(75, 45, 277, 22));
    // The base has no pointer set for this field here; it reaches it through the labelField()
    // override.
    label = addField(QStringLiteral("label"), QRect(75, 75, 277, 22));
    Cancel = addButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"), QRect(140, 145, 94, 20));
    SelectURL = addButton(QStringLiteral("SelectURL"), QStringLiteral("Select"), QRect(260, 145, 88, 20));
    DelURL = addButton(QStringLiteral("DelURL"), QStringLiteral("Delete URL"), QRect(20, 145, 100, 20),
        Anchoring::LockLeft | Anchoring::LockBottom);
    Hide = m_hide = addHide(QRect(20, 113, 80, 20));
    // Comes last because the three button pointers must be assigned before they are passed on.
    connectButtons(SelectURL, Cancel, DelURL);
}

QString URLChooser::valueFromControls() const
{
    // The order is address, target, label, Hide; the first three are all strings, so a swap would
    // still compile.
    return ActionString::WriteURL({ address->text(), target->text(), label->text(), Hide->isChecked() });
}
