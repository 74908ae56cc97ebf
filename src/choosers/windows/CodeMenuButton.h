#pragma once

#include <QStringList>
#include <QToolButton>

class QLineEdit;

// A small button without caption that drops down the items of a code table;
// choosing an item puts its code (the first two characters) into the field,
// replacing whatever it held. Leaving the menu without a choice changes
// nothing, and the same item can be chosen again and again.
class CodeMenuButton : public QToolButton
{
    Q_OBJECT
public:
    CodeMenuButton(const QStringList &items, QLineEdit *field, QWidget *parent);

    // The items as the menu lists them, first to last.
    QStringList items() const;
    // What choosing item i does (the menu's action).
    void choose(int index);

private:
    QLineEdit *m_field;
};
