/*
 * Holds the application object: it wires process-wide hooks to itself, runs start-up and shutdown,
 * opens documents and passes database calls to the one gateway it owns. The constructor installs
 * the hooks and menu handlers, and the destructor takes them down again before the gateway goes.
 * Start-up is deferred to the event loop: Event_Open prepares tokens, font, lexicon and
 * preferences, then either a new document or the given files open. Two flags carry the outcome
 * onwards: m_startupFailed stops the opening of documents, and m_preferencesReached decides
 * whether Event_Close may write anything. Document and window commands go through callbacks in
 * ShellRegistry, so the windows themselves are not known here.
 */
#include "app/EditorApplication.h"

#include "app/RecentFilesManager.h"
#include "app/RecentMenuItem.h"
#include "lexicon/LexiconGateway.h"
#include "lexicon/StoreType.h"
#include "lexicon/windows/LexiconConnector.h"
#include "notation/HamNoSysTokens.h"
#include "platform/Folders.h"
#include "platform/Guarded.h"
#include "platform/IllegalCastException.h"
#include "platform/NilObjectException.h"
#include "platform/ProcessSignals.h"
#include "platform/Prompter.h"
#include "platform/windows/HamNoSysFont.h"
#include "platform/windows/Quit.h"
#include "settings/Preferences.h"
#include "windowkit/AboutWindow.h"
#include "windowkit/FileDialogFolders.h"
#include "windowkit/FileTypes.h"
#include "windowkit/HamNoSysKeyboard.h"
#include "windowkit/KeyboardManagement.h"
#include "windowkit/Menu.h"
#include "windowkit/MenuItems.h"
#include "windowkit/ShellRegistry.h"
#include "xml/MyXMLContainer.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QIcon>
#include <QLabel>
#include <QTimer>

// The cast gives null both when no application exists yet and when the running one is of another
// class, such as a plain QCoreApplication; either way this throws instead of returning. The
// reference is valid only while the application object lives.
EditorApplication &App()
{
    auto *application = qobject_cast<EditorApplication *>(QCoreApplication::instance());
    if (!application)
        throw IllegalCastException();
    return *application;
}

// QApplication keeps the reference to argc and the argv pointer, so both must outlive this object.
// The gateway is created in the initializer list because the body already publishes its address.
EditorApplication::EditorApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_gateway(std::make_unique<LexiconGateway>())
{
    // Under a file size limit a save over it fails and says why, as on a
    // full disk, instead of ending the program with the documents unsaved.
    ProcessSignals::ignoreFileSizeLimitSignal();
    setApplicationName(QStringLiteral("Orvik Editor"));
    setApplicationVersion(shortVersion());
    setOrganizationDomain(QStringLiteral("orvik.org"));
    setDesktopFileName(QStringLiteral("org.orvik.OrvikEditor"));
    setWindowIcon(QIcon(QStringLiteral(":/orvik/desktop/org.orvik.OrvikEditor.svg")));
    LexiconGateway::setCurrent(m_gateway.get());
    LexiconReference::install(this);
    // This handler and the menu handlers below capture this, so they must not be called once the
    // object is gone; the destructor sees to that.
    Guard::setUnhandledExceptionHandler([this](const QString &message) { Event_UnhandledException(message); });

    // The file types, then the menu bar, then the application's menu handlers.
    FileTypes::Init();
    Menu &menu = Menu::instance();
    menu.bindApplicationHandler(MenuItems::FileNew, [this] { return _FileNew_Action(); });
    menu.bindApplicationHandler(MenuItems::FileOpen, [this] { return _FileOpen_Action(); });
    menu.bindApplicationHandler(
        MenuItems::MaintenanceDBMaintenance, [this] { return _MaintenanceDBMaintenance_Action(); });
    menu.bindApplicationHandler(MenuItems::DBsigns, [this] { return _DBsigns_Action(); });
    menu.bindApplicationHandler(MenuItems::AppleAbout, [this] { return _AppleAbout_Action(); });
    menu.bindApplicationHandler(
        MenuItems::FileOpenRecentClearMenu, [this] { return _FileOpenRecentClearMenu_Action(); });
    menu.setApplicationEnabler([this] { Event_EnableMenuItems(); });
    RecentMenuItem::setOpener([this](const FolderItemPtr &file) { OpenDocument(file); });
}

// The hooks are cleared in the body, while m_gateway and the QApplication base are still alive,
// since members and base are destroyed only afterwards.
EditorApplication::~EditorApplication()
{
    Guard::setUnhandledExceptionHandler(nullptr);
    RecentMenuItem::setOpener(nullptr);
    LexiconReference::install(nullptr);
    // Another gateway may have been made current in the meantime; that one is left in place.
    if (LexiconGateway::current() == m_gateway.get())
        LexiconGateway::setCurrent(nullptr);
    // The menus are widgets: they go while the application still stands.
    Menu::destroyInstance();
}

// Qt does not support exceptions passing through its event loop, so every event delivery is
// wrapped here. If the delivery throws, result keeps its initial false and the event counts as not
// handled.
bool EditorApplication::notify(QObject *receiver, QEvent *event)
{
    bool result = false;
    guarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}

// Returns before anything has opened: the zero timer fires only once the event loop runs. The list
// is captured by copy because the caller's may be gone by then.
void EditorApplication::start(const QStringList &documents)
{
    connect(this, &QCoreApplication::aboutToQuit, this, [this] {
        // The flag is set before the call, so the closing work is tried at most once, even if it
        // fails or the signal comes again.
        if (!m_closed) {
            m_closed = true;
            guarded([this] { Event_Close(); });
        }
    });
    QTimer::singleShot(0, this, [this, documents] { runStartup(documents); });
}

void EditorApplication::runStartup(const QStringList &documents)
{
    guarded([this] { Event_Open(); });
    if (m_startupFailed)
        return;
    if (documents.isEmpty()) {
        guarded([this] { Event_NewDocument(); });
        return;
    }
    // Each file has a guard of its own: with three paths, an exception from the second still lets
    // the third open.
    for (const QString &path : documents) {
        const auto file = std::make_shared<FolderItem>(path);
        guarded([this, &file] { Event_OpenDocument(file); });
    }
}

bool EditorApplication::Event_UnhandledException(const QString &message)
{
    Prompter::instance().message(Guard::internalErrorText(message));
    return true;
}

void EditorApplication::Event_Open()
{
    // Each start-up tells its own outcome: what an earlier one reached does
    // not let this one write the preferences or skip its first window.
    m_startupFailed = false;
    m_preferencesReached = false;
    KeyboardManagement::InitKeyboardManagement();

    if (!HamNoSysTokens::InitHamNosysTokens()) {
        m_startupFailed = true;
        Prompter::instance().message(QStringLiteral("InitHamNoSysTokens failed"));
        // Returning here leaves m_preferencesReached false, so the quit that follows writes no
        // preferences.
        Quit::requestQuit();
        return;
    }
    // Installed only after the tokens were initialised, because the resolver looks names up in
    // them.
    HamNoSysKeyboard::setTokenResolver([](const QString &token) { return HamNoSysTokens::name2ham(token); });

    // Notation needs our own font before the first window shows any; without
    // it the program still works, but its notation is unreadable.
    if (!HamNoSysFont::load())
        Prompter::instance().message(HamNoSysFont::missingMessage());

    // The result does not matter: start-up goes on without a lexicon.
    Connect2DB();

    // The file is optional; without it IntonationMarks keeps its previous value.
    const QString marks = Folders::programFile(QStringLiteral("IntonationMarks.xml"));
    if (QFileInfo::exists(marks))
        IntonationMarks = std::make_shared<MyXMLContainer>(QFileInfo(marks));

    m_preferencesReached = true;
    Preferences::Load();
    RecentFilesManager::Restore();
}

void EditorApplication::NewDocument()
{
    Event_NewDocument();
}

void EditorApplication::OpenDocument(const FolderItemPtr &file)
{
    Event_OpenDocument(file);
}

void EditorApplication::Event_NewDocument()
{
    // With no callback registered, the request does nothing.
    if (const auto &newDocument = ShellRegistry::documentOpener().newDocument)
        newDocument();
}

void EditorApplication::Event_OpenDocument(const FolderItemPtr &file)
{
    if (!file)
        throw NilObjectException();
    // A file that cannot be read gets a message of its own and no window.
    QFile probe(file->path());
    // isFile turns away folders and missing paths; the trial open catches files that exist but may
    // not be read.
    if (!QFileInfo(file->path()).isFile() || !probe.open(QIODevice::ReadOnly)) {
        Prompter::instance().message(QStringLiteral("The file \"%1\" could not be read.").arg(file->name()));
        return;
    }
    probe.close();
    const auto &openDocument = ShellRegistry::documentOpener().openDocument;
    // Only a file whose opener reports success enters the recent list; a missing opener or a false
    // result leaves the list as it was.
    if (openDocument && openDocument(file))
        RecentFilesManager::Add(file);
}

void EditorApplication::Event_EnableMenuItems()
{
    Menu::FileNew()->setEnabled(true);
    Menu::FileOpen()->setEnabled(true);
    Menu::instance().item(MenuItems::FileOpenRecentClearMenu)->setEnabled(true);
    Menu::AppleAbout()->setEnabled(true);
    const bool maintenance = maintenanceItemsEnabled(DatabaseType());
    Menu::MaintenanceDBMaintenance()->setEnabled(maintenance);
    Menu::DBsigns()->setEnabled(maintenance);
}

void EditorApplication::Event_Close()
{
    // A start-up that ended before the preferences were read must not
    // replace the file of earlier runs with an empty state.
    if (!m_preferencesReached)
        return;
    // Mirrors Event_Open, which loads the preferences before restoring the list: here the list is
    // stored first and the preferences are saved last.
    RecentFilesManager::Store();
    Preferences::Save();
}

bool EditorApplication::_FileNew_Action()
{
    NewDocument();
    return false;
}

bool EditorApplication::_FileOpen_Action()
{
    const auto &frontDocumentFile = ShellRegistry::documentOpener().frontDocumentFile;
    // Without a callback for the front document, a null file is passed on.
    const QString folder = FileDialogFolders::startFolder(frontDocumentFile ? frontDocumentFile() : nullptr);
    // Files of any name stay reachable: one saved without its extension, too.
    const QString path = Prompter::instance().openFileName(
        QStringLiteral("Open"), folder, FileTypes::pTextOrvik.dialogFilter() + QStringLiteral(";;All files (*)"));
    if (path.isEmpty())
        return false;
    // Remembered before opening, so the folder is kept even when the chosen file cannot be read.
    FileDialogFolders::remember(path);
    OpenDocument(std::make_shared<FolderItem>(path));
    return false;
}

bool EditorApplication::_MaintenanceDBMaintenance_Action()
{
    ShellRegistry::runWindowCommand(MenuItems::MaintenanceDBMaintenance);
    return false;
}

bool EditorApplication::_DBsigns_Action()
{
    ShellRegistry::runWindowCommand(MenuItems::DBsigns);
    return false;
}

bool EditorApplication::_AppleAbout_Action()
{
    AboutWindow *about = AboutWindow::instance();
    about->version->setText(shortVersion());
    Prompter::instance().runModal(about);
    return false;
}

bool EditorApplication::_FileOpenRecentClearMenu_Action()
{
    RecentFilesManager::Clear();
    return false;
}

// Decides from the type name alone, so any name that does not map to Quenda enables the items.
bool EditorApplication::maintenanceItemsEnabled(const QString &databaseType)
{
    // The lexicon server is never written to.
    return StoreTypes::fromName(databaseType) != StoreType::Quenda;
}

bool EditorApplication::event(QEvent *event)
{
    // Documents handed over by the system while the program runs.
    if (event->type() == QEvent::FileOpen) {
        const QString path = static_cast<QFileOpenEvent *>(event)->file();
        guarded([this, &path] { OpenDocument(std::make_shared<FolderItem>(path)); });
        // The event counts as handled even if opening failed, as the user has already been told.
        return true;
    }
    return QApplication::event(event);
}

QString EditorApplication::shortVersion()
{
    return QStringLiteral(ORVIK_VERSION);
}

// Ownership stays here; callers must not keep the reference beyond the application's life.
LexiconGateway &EditorApplication::gateway() const
{
    return *m_gateway;
}

bool EditorApplication::Connect2DB()
{
    return LexiconConnector::Connect2DB(*m_gateway);
}

// This and the calls below use the application's own gateway, even if another one has been made
// current. The caller owns the returned rows.
std::unique_ptr<RowSet> EditorApplication::SQLSelect(const QString &query, bool prefixed, const QVariantList &values)
{
    return m_gateway->SQLSelect(query, prefixed, values);
}

void EditorApplication::SQLExecute(const QString &statement, const QVariantList &values)
{
    m_gateway->SQLExecute(statement, values);
}

bool EditorApplication::DatabaseError() const
{
    return m_gateway->DatabaseError();
}

QString EditorApplication::DatabaseErrorMessage() const
{
    return m_gateway->DatabaseErrorMessage();
}

bool EditorApplication::Database2Boolean(const QString &text)
{
    return LexiconGateway::Database2Boolean(text);
}

QString EditorApplication::Boolean2DatabaseString(const QString &text) const
{
    return m_gateway->Boolean2DatabaseString(text);
}

QString EditorApplication::BooleanString(const QString &text)
{
    return LexiconGateway::BooleanString(text);
}

QString EditorApplication::SQLValue(const QString &query, const QVariantList &values)
{
    return m_gateway->SQLValue(query, values);
}

bool EditorApplication::supportsHelper() const
{
    return m_gateway->supportsHelper();
}

bool EditorApplication::GaranteesUTF8() const
{
    return m_gateway->GaranteesUTF8();
}

QString EditorApplication::databasereference() const
{
    return m_gateway->databasereference();
}

QString EditorApplication::DatabaseType() const
{
    return m_gateway->DatabaseType();
}
