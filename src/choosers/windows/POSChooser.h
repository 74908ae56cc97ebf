#pragma once

#include "choosers/windows/FieldChooser.h"
#include "choosers/windows/PlainTextField.h"

// Edits the part of speech of a lexicon row. The opener presets pos (what
// Cancel leaves) and may preset POSField (what OK returns untouched).
class POSChooser : public FieldChooser
{
    Q_OBJECT
    Q_PROPERTY(QString pos MEMBER pos)
public:
    POSChooser();

    QString pos;
    PlainTextField *POSField;
    QPushButton *Cancel;
    QPushButton *SelectPOS;

protected:
    void store(const QString &text) override { pos = text; }
};
