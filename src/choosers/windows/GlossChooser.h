#pragma once

#include "choosers/windows/FieldChooser.h"
#include "choosers/windows/PlainTextField.h"

// Edits the gloss of a lexicon row. The opener presets gloss (what Cancel
// leaves) and may preset GlossField (what OK returns untouched).
class GlossChooser : public FieldChooser
{
    Q_OBJECT
    Q_PROPERTY(QString gloss MEMBER gloss)
public:
    GlossChooser();

    QString gloss;
    PlainTextField *GlossField;
    QPushButton *Cancel;
    QPushButton *SelectGloss;

protected:
    void store(const QString &text) override { gloss = text; }
};
