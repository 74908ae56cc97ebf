#pragma once

#include <QLineEdit>

// The text field for HamNoSys input. While it has the focus the keyboard is
// on the HamNoSys script and the field is KeyboardManagement::HamNoSysTarget,
// where the input palette inserts the symbols clicked. It handles its focus
// events itself.
class HamNosysField : public QLineEdit
{
    Q_OBJECT
public:
    explicit HamNosysField(QWidget *parent = nullptr);

    // Inserts text at the selection (the input palette's way in).
    void insertSymbols(const QString &text);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    void Event_GotFocus();
    void Event_LostFocus();

private:
    void waitForOtherWindow();

    QMetaObject::Connection m_windowWatch;
};
