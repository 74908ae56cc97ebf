#pragma once

#include "choosers/ModalChooser.h"

class QPlainTextEdit;
class QPushButton;

// The twin windows that edit one free-text field of a lexicon row: a label, a
// multi-line field shown one line high, OK and Cancel. OK stores the field's
// text exactly as it stands (blanks, letter case and line breaks kept); Cancel
// leaves the value the opener set.
class FieldChooser : public ModalChooser
{
    Q_OBJECT
protected:
    struct Layout
    {
        QString title;
        QSize size;
        TitleButtons titleButtons;
        QRect cancel;
        QRect select;
        QRect field;
        QRect label;
        QString labelText;
    };
    explicit FieldChooser(const Layout &layout);

    QPlainTextEdit *field() const { return m_field; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *selectButton() const { return m_select; }

    // OK: the subclass stores the field's text in its property.
    virtual void store(const QString &text) = 0;
    void Cancel_Action() override;

private:
    QPushButton *m_cancel;
    QPushButton *m_select;
    QPlainTextEdit *m_field;
};
