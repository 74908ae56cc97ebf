#pragma once

#include "choosers/windows/ActionChooser.h"

// The URL action of a sign: address, target, label and Hide.
class URLChooser : public ActionChooser
{
    Q_OBJECT
    Q_PROPERTY(QString URL MEMBER URL)
public:
    URLChooser();

    QString URL;
    QLineEdit *address;
    QLineEdit *target;
    QLineEdit *label;
    QCheckBox *Hide;
    QPushButton *Cancel;
    QPushButton *SelectURL;
    QPushButton *DelURL;

protected:
    void setValue(const QString &value) override { URL = value; }
    QString valueFromControls() const override;
    QLineEdit *labelField() const override { return label; }
};
