/*
 * Lays out the shared window for one free-text field from the measures a subclass passes in, and
 * leaves it to that subclass to keep the text.
 */
#include "choosers/FieldChooser.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

FieldChooser::FieldChooser(const Layout &layout)
    : ModalChooser(layout.title, layout.size, layout.titleButtons, false)
{
    // Created in the tab order: Cancel, OK, the field, the label.
    m_cancel = addPushButton(QStringLiteral("Cancel"), layout.cancel);
    m_select = addPushButton(QStringLiteral("OK"), layout.select);
    m_select->setDefault(true);
    m_field = place(new QPlainTextEdit(this), layout.field);
    m_field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves to the next control instead of entering a tab character into the text.
    m_field->setTabChangesFocus(true);
    m_field->setFont(systemFont());
    addLabel(layout.labelText, layout.label)->setFont(systemFont());
    fitTexts();

    // store is pure virtual here, which is fine because it is called only at a press, when the
    // subclass is complete.
    onPress(m_select, [this] {
        store(m_field->toPlainText());
        hideWindow();
    });
    onPress(m_cancel, [this] { Cancel_Action(); });
}

void FieldChooser::Cancel_Action()
{
    hideWindow();
}
