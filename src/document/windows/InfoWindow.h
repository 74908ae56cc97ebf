#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The document properties dialog: the root attributes of a signed text
// (title, database, sign language, text language, text address, template).
// The opener fills the fields, shows it modally and reads the result back.
class InfoWindow : public QDialog
{
    Q_OBJECT
public:
    explicit InfoWindow(QWidget *parent = nullptr);

    // The result, filled by Select.
    QString TextURL;
    QString Template;
    QString SL;
    QString TextLang;
    bool cancelled = false;
    QString DocumentTitle;

    QLineEdit *EditName = nullptr;
    QLineEdit *EditDB = nullptr;
    QLineEdit *EditSL = nullptr;
    QLineEdit *EditLang = nullptr;
    QLineEdit *EditAddress = nullptr;
    QLineEdit *EditTemplate = nullptr;
    QPushButton *Cancel = nullptr;
    QPushButton *SelectInfo = nullptr;

    void SelectInfo_Action();
    void Cancel_Action();
    // The dialog serves no menu command.
    void AddMenuHandlers(QWidget *window);

    // Escape and the window manager end the dialog as Cancel does.
    void reject() override;

private:
    QLabel *addLabel(const QString &name, const QString &caption, int top);
    QLineEdit *addField(const QString &name, int top);
};
