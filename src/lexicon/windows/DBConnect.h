#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialog in which the user picks a database type and enters the
// connection values. It never connects itself: Connect and Cancel store the
// entries and hide it, and the connection loop reads them back and shows it
// again after a failed attempt, with everything typed still in place.
class DBConnect : public QDialog
{
    Q_OBJECT

public:
    explicit DBConnect(QWidget *parent = nullptr);

    // Set by Connect from the fields; the password is never shown anywhere.
    QString Host;
    QString DBName;
    QString User;
    QString Password;
    int Port = 0;
    // Preset by the connection loop; Cancel sets it false.
    bool keeptrying = true;
    // The type value exactly as the popup item reads.
    QString dbType;

    QLabel *StaticTextType;
    QComboBox *dbtypemenu;
    QLabel *StaticTextDBName;
    QLineEdit *EditFieldDBName;
    QLabel *StaticTextHost;
    QLineEdit *EditFieldHost;
    QLabel *StaticTextPort;
    QLineEdit *EditFieldPort;
    QLabel *StaticTextUser;
    QLineEdit *EditFieldUser;
    QLabel *StaticTextPassword;
    QLineEdit *EditFieldPassword;
    QPushButton *Cancel;
    QPushButton *Connect;

    void dbtypemenu_Change();
    void Connect_Action();
    void Cancel_Action();

    // Escape and the window's close do nothing: only Connect and Cancel end a
    // showing.
    void reject() override;

private:
    void enableServerFields(bool enabled);
};
