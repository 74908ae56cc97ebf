#pragma once

#include "choosers/windows/ChooserDialog.h"

class PlainTextField;
class QPushButton;

// The twin windows that edit one free-text field of a lexicon row: a label, a
// multi-line field shown one line high, OK and Cancel. OK stores the field's
// text exactly as it stands (blanks, letter case and line breaks kept, and
// untouched text exactly as the opener gave it); Cancel leaves the value the
// opener set. The field has the focus, its text selected, when the window opens.
class FieldChooser : public ChooserDialog
{
    Q_OBJECT
public:
    void Cancel_Action() override;

protected:
    struct Layout
    {
        QString title;
        QSize size;
        Frames frame;
        QRect cancel;
        QRect select;
        QRect field;
        QRect label;
        QString labelText;
        // The names the opener knows the field and the OK button by.
        QString fieldName;
        QString selectName;
    };
    explicit FieldChooser(const Layout &layout);

    PlainTextField *field() const { return m_field; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *selectButton() const { return m_select; }

    // OK: the subclass stores the field's text in its property.
    virtual void store(const QString &text) = 0;

    void showEvent(QShowEvent *event) override;

private:
    QPushButton *m_cancel;
    QPushButton *m_select;
    PlainTextField *m_field;
};
