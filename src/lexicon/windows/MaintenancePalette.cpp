/*
 * Shows a small window whose buttons start the lexicon's imports and export. Each click runs its
 * action method through guarded(), and the actions leave the work to Maintenance and SAMPA. After
 * a sign import the open sign windows are told to refresh, and after an export the chosen folder
 * is remembered for the next file dialog.
 */
#include "lexicon/windows/MaintenancePalette.h"

#include "lexicon/Maintenance.h"
#include "lexicon/SAMPALookup.h"
#include "lexicon/windows/UpdateDB.h"
#include "platform/Guarded.h"
#include "platform/windows/Anchoring.h"
#include "platform/windows/WindowRegistry.h"
#include "windowkit/FileDialogFolders.h"
#include "windowkit/Menu.h"

#include <QPointer>
#include <QPushButton>

namespace {
// The QPointer turns null when the palette is destroyed, so instance() never returns a dangling
// pointer after a close.
QPointer<MaintenancePalette> &openPalette()
{
    static QPointer<MaintenancePalette> palette;
    return palette;
}
} // namespace

MaintenancePalette::MaintenancePalette(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("MaintenancePalette"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Maintenance"));
    Menu::instance().addCloseShortcut(this);
    setMinimumSize(64, 64);
    resize(230, 210);

    const QFont buttonFont(QStringLiteral("Geneva"), 9);
    const auto makeButton = [this, &buttonFont](const char *name, const QString &caption, int top) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        // The buttons are 119 wide at x 56, which leaves 55 to their right in the 230 wide window;
        // only the top differs.
        button->setGeometry(56, top, 119, 20);
        button->setFont(buttonFont);
        button->setAutoDefault(false);
        return button;
    };
    PushButton1 = makeButton("PushButton1", QStringLiteral("Import CL..."), 17);
    doImportSampa = makeButton("doImportSampa", QStringLiteral("Import SAMPA..."), 54);
    doImportSigns = makeButton("doImportSigns", QStringLiteral("Import Signs..."), 92);
    doExportSigns = makeButton("doExportSigns", QStringLiteral("Export Signs..."), 149);
    connect(PushButton1, &QPushButton::clicked, this, [this] { guarded([this] { PushButton1_Action(); }); });
    connect(doImportSampa, &QPushButton::clicked, this, [this] { guarded([this] { doImportSampa_Action(); }); });
    connect(doImportSigns, &QPushButton::clicked, this, [this] { guarded([this] { doImportSigns_Action(); }); });
    connect(doExportSigns, &QPushButton::clicked, this, [this] { guarded([this] { doExportSigns_Action(); }); });

    // No button follows the window's edges.
    m_anchoring = new Anchoring(this, QSize(230, 210));
    // The pointers are copied into this list here, so the buttons must have been created before.
    for (QPushButton *button : { PushButton1, doImportSampa, doImportSigns, doExportSigns })
        m_anchoring->add(button, Anchoring::TopLeft());
    m_anchoring->fitTexts();
}

MaintenancePalette::~MaintenancePalette() = default;

MaintenancePalette *MaintenancePalette::instance()
{
    // Held by reference, so that a new palette is stored for the next call too.
    QPointer<MaintenancePalette> &palette = openPalette();
    if (!palette) {
        palette = new MaintenancePalette;
        palette->show();
    }
    return palette;
}

void MaintenancePalette::PushButton1_Action()
{
    Maintenance::ImportClassifiers();
}

void MaintenancePalette::doImportSampa_Action()
{
    SAMPA::ImportSampa();
}

void MaintenancePalette::doImportSigns_Action()
{
    // On false the open windows keep their rows.
    if (!Maintenance::ImportSigns())
        return;
    // Signs Database windows show the rows they read before.
    for (QWidget *window : WindowRegistry::instance().windows()) {
        // The registry lists windows of other kinds as well; the cast gives null for those.
        if (auto *signs = qobject_cast<UpdateDB *>(window))
            signs->lexiconReplaced();
    }
}

void MaintenancePalette::doExportSigns_Action()
{
    const QString chosen = Maintenance::ExportSigns(FileDialogFolders::startFolder(nullptr));
    // An empty result leaves the remembered folder as it was.
    if (!chosen.isEmpty())
        FileDialogFolders::remember(chosen);
}
