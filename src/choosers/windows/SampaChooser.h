#pragma once

#include "choosers/windows/ChooserDialog.h"

class QPushButton;
class QTableView;
class SampaWordModel;

// The SAMPA word chooser: words of the lexicon's SAMPA table that contain a
// text, each with its spoken form; Select picks one. The mouth chooser fills
// it and reads both results.
class SampaChooser : public ChooserDialog
{
    Q_OBJECT
public:
    SampaChooser();

    // The written form of the picked row ("" when nothing was picked) and
    // its spoken (SAMPA) form.
    QString result;
    QString result2;

    QTableView *words = nullptr;
    QPushButton *Cancel = nullptr;
    QPushButton *SelectButton = nullptr;

    // Appends the words whose written form contains the text.
    void FillList(const QString &text);
    SampaWordModel *model() const { return m_model; }

    void SelectButton_Action();
    void Cancel_Action() override;

private:
    SampaWordModel *m_model;
};
