/*
 * Holds what the action windows share: filling the controls from a parsed action, and turning a
 * button click into a new value, an empty one or no change.
 */
#include "choosers/windows/ActionChooser.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

ActionChooser::ActionChooser(const QString &title, QSize size)
    : ChooserDialog(title, size, CloseBox | Resizable | MinimiseBox | ZoomBox)
{ }

void ActionChooser::presetControls(const ActionString::Action &action)
{
    m_address->setText(action.address);
    m_target->setText(action.target);
    // For a window without a label field this is null and the action's label is dropped.
    if (QLineEdit *label = labelField())
        label->setText(action.label);
    m_hide->setChecked(action.hide);
}

QCheckBox *ActionChooser::addHide(const QRect &rect)
{
    auto *hide = place(new QCheckBox(QStringLiteral("Hide"), this), rect);
    hide->setObjectName(QStringLiteral("Hide"));
    hide->setFont(systemFont());
    return hide;
}

void ActionChooser::connectButtons(QPushButton *select, QPushButton *cancel, QPushButton *remove)
{
    select->setDefault(true);
    fitTexts();
    onClicked(select, [this] {
        // Stored before hiding, since hiding ends the opener's modal call and the value is read
        // after it.
        setValue(valueFromControls());
        hideWindow();
    });
    onClicked(remove, [this] {
        setValue(QString());
        hideWindow();
    });
    onClicked(cancel, [this] { Cancel_Action(); });
}

void ActionChooser::Cancel_Action()
{
    hideWindow();
}
