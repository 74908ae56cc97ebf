#pragma once

#include "lexicon/LexiconGateway.h"
#include "lexicon/RowSet.h"
#include "platform/FolderItem.h"
#include "windowkit/LexiconReference.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class MyXMLContainer;

// The one application object: the program's start-up, its application-wide
// menu commands, the report of exceptions nothing else handled, the storing
// of its state at quit, and the hub that owns the lexicon connection (App()).
// It includes no window of a later subsystem: documents open through the
// opener the document windows register, and the windows reach the hub only
// through the small interfaces below it (LexiconReference).
class EditorApplication
    : public QApplication
    , public LexiconReference
{
    Q_OBJECT
public:
    // Registers the file types, builds the menus and binds the application's
    // menu handlers; start() then runs the start-up on the event loop.
    EditorApplication(int &argc, char **argv);
    ~EditorApplication() override;

    // Every event goes through here, so that no exception escapes a handler.
    bool notify(QObject *receiver, QEvent *event) override;

    // Queues the start-up for the event loop: Event_Open, then one window per
    // document handed over (paths), or a new document when there is none.
    void start(const QStringList &documents);
    // The same, at once (tests).
    void runStartup(const QStringList &documents);

    // Events.
    bool Event_UnhandledException(const QString &message);
    void Event_OpenDocument(const FolderItemPtr &file);
    void Event_Close();
    void Event_NewDocument();
    void Event_EnableMenuItems();
    void Event_Open();

    // The platform application's operations that raise the two events above.
    void NewDocument();
    void OpenDocument(const FolderItemPtr &file);

    // The application's menu handlers.
    bool _FileNew_Action();
    bool _FileOpen_Action();
    bool _MaintenanceDBMaintenance_Action();
    bool _DBsigns_Action();
    bool _AppleAbout_Action();
    bool _FileOpenRecentClearMenu_Action();

    // The database methods, forwarded to the lexicon gateway. Before any
    // connection they fail softly, as the gateway does.
    std::unique_ptr<RowSet> SQLSelect(const QString &query, bool prefixed, const QVariantList &values = {});
    void SQLExecute(const QString &statement, const QVariantList &values = {});
    bool DatabaseError() const;
    QString DatabaseErrorMessage() const;
    static bool Database2Boolean(const QString &text);
    QString Boolean2DatabaseString(const QString &text) const;
    static QString BooleanString(const QString &text);
    QString SQLValue(const QString &query, const QVariantList &values = {});
    bool supportsHelper() const;
    bool GaranteesUTF8() const;

    // The lexicon named by the connection (the local file's name or the
    // server's host), empty while no connection stands.
    QString databasereference() const override;
    // The kind of the open connection ("Quenda", "mySQLDatabase", ...), or empty.
    QString DatabaseType() const;
    LexiconGateway &gateway() const;

    // The intonation marks read at start-up, or null.
    std::shared_ptr<MyXMLContainer> IntonationMarks;

    // Whether start-up got as far as loading the preferences; only then does
    // the quit write them back.
    bool preferencesLoaded() const { return m_preferencesReached; }
    // True after start-up gave up (the HamNoSys tables could not be read).
    bool startupFailed() const { return m_startupFailed; }

    // Whether "Database Maintenance" and "Signs Database" are enabled for a
    // connection of that type (not for the lexicon server).
    static bool maintenanceItemsEnabled(const QString &databaseType);

    // The short version text of the About window.
    static QString shortVersion();

protected:
    bool event(QEvent *event) override;
    bool Connect2DB();

private:
    std::unique_ptr<LexiconGateway> m_gateway;
    bool m_preferencesReached = false;
    bool m_startupFailed = false;
    bool m_closed = false;
};

// The application object; raises IllegalCastException when the running
// application is not an EditorApplication.
EditorApplication &App();
