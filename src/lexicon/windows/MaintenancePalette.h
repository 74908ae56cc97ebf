#pragma once

#include <QWidget>

class Anchoring;
class QPushButton;

// The "Maintenance" palette: four buttons that replace the lexicon's
// classifier, SAMPA and sign tables from the files beside the program (never
// on the lexicon server, which is only read) and write the sign table to a
// file. A plain window (no Window-menu entry), one at a time; closing it
// destroys it.
class MaintenancePalette : public QWidget
{
    Q_OBJECT
public:
    explicit MaintenancePalette(QWidget *parent = nullptr);
    ~MaintenancePalette() override;

    // The open palette, or a new one (shown).
    static MaintenancePalette *instance();

    void PushButton1_Action();
    void doImportSampa_Action();
    void doImportSigns_Action();
    void doExportSigns_Action();

    QPushButton *PushButton1 = nullptr;
    QPushButton *doImportSampa = nullptr;
    QPushButton *doImportSigns = nullptr;
    QPushButton *doExportSigns = nullptr;

private:
    Anchoring *m_anchoring = nullptr;
};
