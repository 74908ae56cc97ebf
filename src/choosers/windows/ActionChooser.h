#pragma once

#include "choosers/ActionString.h"
#include "choosers/windows/ChooserDialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// The URL and slide action windows: a field per part of the action, a Hide
// check box, and Delete, Cancel and Select. The value in and out is an
// ActionString; the opener presets it and the controls, and the window never
// fills its controls from the value itself.
class ActionChooser : public ChooserDialog
{
    Q_OBJECT
public:
    // The opener's presets, from a value read as an ActionString.
    void presetControls(const ActionString::Action &action);
    void Cancel_Action() override;

protected:
    ActionChooser(const QString &title, QSize size);

    QCheckBox *addHide(const QRect &rect);
    // Connects the three buttons once they exist.
    void connectButtons(QPushButton *select, QPushButton *cancel, QPushButton *remove);

    // The value Select builds from the controls; Delete makes it empty.
    virtual void setValue(const QString &value) = 0;
    virtual QString valueFromControls() const = 0;
    virtual QLineEdit *labelField() const { return nullptr; }

    QLineEdit *m_address = nullptr;
    QLineEdit *m_target = nullptr;
    QCheckBox *m_hide = nullptr;
};
