#pragma once

#include "choosers/windows/ActionChooser.h"

// The slide action of a sign: address, target and Hide; it has no label.
class SlideChooser : public ActionChooser
{
    Q_OBJECT
    Q_PROPERTY(QString slide MEMBER slide)
public:
    SlideChooser();

    QString slide;
    QLineEdit *address;
    QLineEdit *target;
    QCheckBox *Hide;
    QPushButton *DelSlide;
    QPushButton *Cancel;
    QPushButton *SelectSlide;

protected:
    void setValue(const QString &value) override { slide = value; }
    QString valueFromControls() const override;
};
