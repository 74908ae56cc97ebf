#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The question asked before a window with unsaved changes closes. It only
// records the button pressed; the caller acts on it.
class SaveChanges : public QDialog
{
    Q_OBJECT
public:
    explicit SaveChanges(QWidget *parent = nullptr);

    // The answers, as ButtonPressed holds them.
    static inline const QString DoSave = QStringLiteral("DoSave");
    static inline const QString DontSave = QStringLiteral("DontSave");
    static inline const QString CancelClose = QStringLiteral("CancelClose");

    // Asks "Do you want to save changes" + rest through the Prompter and
    // returns "DoSave", "DontSave" or "CancelClose". A dialog dismissed
    // without a button (closed, Escape) answers "CancelClose".
    static QString Ask(QWidget *parent, const QString &rest);

    // Empty until a button is pressed, then "DoSave", "DontSave" or "CancelClose".
    QString ButtonPressed;

    QLabel *StaticText1 = nullptr;
    QPushButton *buttonCancel = nullptr;
    QPushButton *DontSaveButton = nullptr;
    QPushButton *SaveButton = nullptr;

public Q_SLOTS:
    // Escape and the window's close count as Cancel.
    void reject() override;

private:
    void answer(const QString &button);
};
