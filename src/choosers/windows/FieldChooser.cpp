/*
 * Builds a one-field dialog from a Layout and passes the field's text to the subclass's store() on
 * OK, before the window is hidden; Cancel hides it without storing.
 */
#include "choosers/windows/FieldChooser.h"

#include "choosers/windows/PlainTextField.h"

#include <QLabel>
#include <QPushButton>

FieldChooser::FieldChooser(const Layout &layout)
    : ChooserDialog(layout.title, layout.size, layout.frame)
{
    // Created in the tab order: Cancel, OK, the field, the label.
    m_cancel = addButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"), layout.cancel);
    // The caption is fixed, while the object name comes from the layout, since openers find the
    // button by that name.
    m_select = addButton(layout.selectName, QStringLiteral("OK"), layout.select);
    m_select->setDefault(true);
    m_field = place(new PlainTextField(this), layout.field);
    m_field->setObjectName(layout.fieldName);
    m_field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Otherwise Tab would type a tab character into this multi-line field instead of moving on to
    // the next control.
    m_field->setTabChangesFocus(true);
    m_field->setFont(systemFont());
    addLabel(layout.labelText, layout.label)->setFont(systemFont());
    fitTexts();

    onClicked(m_select, [this] {
        store(m_field->text());
        hideWindow();
    });
    onClicked(m_cancel, [this] { Cancel_Action(); });
}

void FieldChooser::showEvent(QShowEvent *event)
{
    ChooserDialog::showEvent(event);
    // Typing at once replaces the value, as in any one-value dialog.
    m_field->setFocus();
    m_field->selectAll();
}

void FieldChooser::Cancel_Action()
{
    hideWindow();
}
