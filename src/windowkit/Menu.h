#pragma once

#include "windowkit/MenuCommandTarget.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;

// The program's one set of menus and named items. Every window shows them in
// a menu bar of its own; the items are the same objects in all of them.
// An item is found by its name (its objectName), commands are bound to item
// names, and the enabling pass runs before a menu opens and before one of its
// shortcuts acts.
class Menu : public QObject
{
    Q_OBJECT
public:
    // The one instance, created on first use.
    static Menu &instance();
    // Deletes the instance (the application does so before it ends).
    static void destroyInstance();

    // The four menu builders: File (with Open Recent), Edit, Maintenance, Window.
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();

    // Gives window a menu bar that shows the shared menus.
    QMenuBar *installMenuBar(QMainWindow *window);
    // A window without a menu bar still closes with Close's shortcut.
    void addCloseShortcut(QWidget *window);
    // Whether Close closes the window when it has no Close command of its
    // own: it has a close box and blocks no other window.
    static bool closesFromTitleBar(const QWidget *window);
    // The top-level menus in menu-bar order.
    QList<QMenu *> menus() const { return m_menus; }

    // The item of that name at any depth (a menu's or submenu's own item
    // included), or nullptr.
    QAction *item(const QString &name) const;
    // The menu or submenu of that name, or nullptr.
    QMenu *menu(const QString &name) const;
    bool autoEnable(const QAction *item) const;

    // Menu-item accessors.
    static QAction *FileNew();
    static QAction *FileOpen();
    static QMenu *FileOpenRecent();
    static QAction *FileClose();
    static QAction *FileSave();
    static QAction *FileSaveAs();
    static QAction *FileExportSiGML();
    static QAction *FileExportSiGMLplus();
    static QAction *MaintenanceDBMaintenance();
    static QAction *DBsigns();
    static QMenu *windowMenu();
    static QAction *WindowMinimize();
    static QAction *WindowZoom();
    static QAction *AppleAbout();

    // The application's handlers and menu enabling.
    void bindApplicationHandler(const QString &itemName, MenuCommandTarget::Handler handler);
    void setApplicationEnabler(std::function<void()> enabler);

    // The enabling pass: every item by its AutoEnable flag, the text-field
    // items by the focused field, then the front window, the application
    // and the entries added at run time.
    void enableMenuItems();
    // Carries out the command of an item: the front window's handler bound
    // to the name, else the application's. Exceptions end in the program's
    // internal-error message.
    void invoke(const QString &itemName);
    // The window the menus speak to: the active window, or when a floating
    // palette (or nothing) is active, the frontmost visible window.
    static QWidget *frontWindow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Menu();
    ~Menu() override;

    QMenu *addMenu(const QString &name, const QString &caption, bool autoEnable, QMenu *parent);
    QAction *addItem(
        QMenu *parent, const QString &name, const QString &caption, const QString &shortcut, bool autoEnable);
    void enableTextFieldItems();
    void runTextFieldCommand(const QString &itemName);
    bool isOurShortcut(const QKeyCombination &key) const;

    QList<QMenu *> m_menus;
    QList<QAction *> m_items;
    QHash<const QAction *, bool> m_autoEnable;
    QHash<QString, MenuCommandTarget::Handler> m_applicationHandlers;
    std::function<void()> m_applicationEnabler;
};
