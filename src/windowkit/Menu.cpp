/*
 * Builds one shared set of menus and puts the same QAction objects into each window's menu bar. A
 * chosen item reaches invoke() by its name, which picks the receiver: the quit request, the
 * focused text field, the front window or a handler of the application. Before a menu opens or a
 * matching shortcut acts, enableMenuItems() recomputes the enabled states in layers, each of which
 * may override the one before. Both paths ask frontWindow() anew each time, so no window is
 * remembered between calls. The QApplication must exist before the first call of instance().
 */
#include "windowkit/Menu.h"

#include "platform/Guarded.h"
#include "platform/windows/Quit.h"
#include "platform/windows/WindowRegistry.h"
#include "windowkit/MenuItems.h"
#include "windowkit/RuntimeMenuEntry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {
Menu *s_instance = nullptr;

// invoke() sends these names to the focused text field and nowhere else. runTextFieldCommand()
// treats a name it doesn't test for as Clear, so a name added here needs a branch there.
const QStringList &textFieldItems()
{
    static const QStringList names { MenuItems::EditUndo, MenuItems::EditCut, MenuItems::EditCopy, MenuItems::EditPaste,
        MenuItems::EditClear };
    return names;
}

bool clipboardHasText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // The clipboard may have no data object at all, hence the null test.
    return data && data->hasText();
}
} // namespace

Menu &Menu::instance()
{
    if (!s_instance) {
        s_instance = new Menu;
        // Widgets must go before the application object does.
        qAddPostRoutine(&Menu::destroyInstance);
    }
    return *s_instance;
}

// A second call does nothing, as deleting null is harmless. This matters because the post routine
// still runs when the instance was destroyed earlier.
void Menu::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

Menu::Menu()
{
    // The order of these calls is the order in the menu bar. s_instance is still null until the
    // constructor returns, so the builders must work with the pointers that addMenu() and
    // addItem() return; a static accessor such as FileClose() would start constructing a second
    // Menu.
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    // Shortcuts are matched after the focused widget saw a ShortcutOverride;
    // that is the moment to bring the enabled states up to date.
    qApp->installEventFilter(this);
}

Menu::~Menu()
{
    // qApp is null once the application object is gone, and then there is no filter to remove.
    if (qApp)
        qApp->removeEventFilter(this);
    // Entries added at run time are children of their menus and go with them.
    qDeleteAll(m_menus);
}

// Without a parent the menu has no owner, so it goes into m_menus, which the destructor deletes. A
// submenu belongs to its parent menu and must stay out of that list, or it would be deleted twice.
QMenu *Menu::addMenu(const QString &name, const QString &caption, bool autoEnable, QMenu *parent)
{
    auto *menu = parent ? parent->addMenu(caption) : new QMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    // The menu's own action isn't put into m_items, so the enabling pass doesn't apply this flag;
    // autoEnable() only reports it.
    m_autoEnable.insert(menu->menuAction(), autoEnable);
    if (!parent)
        m_menus.append(menu);
    connect(menu, &QMenu::aboutToShow, this, [this] { guarded([this] { enableMenuItems(); }); });
    return menu;
}

// The caption "-" makes a separator, which gets no shortcut and no command. Separators still enter
// m_items so that item() can find them by name.
QAction *Menu::addItem(
    QMenu *parent, const QString &name, const QString &caption, const QString &shortcut, bool autoEnable)
{
    QAction *action = nullptr;
    if (caption == QLatin1String("-")) {
        action = parent->addSeparator();
    } else {
        action = parent->addAction(caption);
        if (!shortcut.isEmpty())
            action->setShortcut(QKeySequence(shortcut));
        // The name is captured by value because the reference parameter is gone by the time the
        // item is chosen.
        connect(action, &QAction::triggered, this, [this, name] { invoke(name); });
    }
    action->setObjectName(name);
    m_autoEnable.insert(action, autoEnable);
    m_items.append(action);
    return action;
}

// The last argument of addItem() is the state each enabling pass starts from. Save, with false,
// stays off until the front window or the application turns it on; Quit, with true, is on unless
// one of them turns it off.
void Menu::Untitled1()
{
    QMenu *file = addMenu(MenuItems::FileMenu, QStringLiteral("File"), false, nullptr);
    addItem(file, MenuItems::FileNew, QStringLiteral("New Document"), QStringLiteral("Ctrl+N"), false);
    addItem(file, MenuItems::FileOpen, QStringLiteral("Open..."), QStringLiteral("Ctrl+O"), false);
    QMenu *recent = addMenu(MenuItems::FileOpenRecent, QStringLiteral("Open Recent"), true, file);
    addItem(recent, MenuItems::FileOpenRecentSeparator, QStringLiteral("-"), QString(), false);
    addItem(recent, MenuItems::FileOpenRecentClearMenu, QStringLiteral("Clear Menu"), QString(), false);
    addItem(file, MenuItems::FileClose, QStringLiteral("Close"), QStringLiteral("Ctrl+W"), false);
    addItem(file, MenuItems::FileSeparator1, QStringLiteral("-"), QString(), false);
    addItem(file, MenuItems::FileSave, QStringLiteral("Save"), QStringLiteral("Ctrl+S"), false);
    addItem(file, MenuItems::FileSaveAs, QStringLiteral("Save As..."), QString(), false);
    addItem(file, MenuItems::FileExportSiGML, QStringLiteral("Export SiGML..."), QString(), true);
    addItem(file, MenuItems::FileExportSiGMLplus, QStringLiteral("Export SiGML+..."), QString(), false);
    addItem(file, MenuItems::FileSeparator2, QStringLiteral("-"), QString(), false);
    QAction *quit
        = addItem(file, MenuItems::FileQuit, QStringLiteral("Quit Application"), QStringLiteral("Ctrl+Q"), true);
    // On macOS, Qt moves items with this role into the application menu; the action and its name
    // stay the same.
    quit->setMenuRole(QAction::QuitRole);
}

void Menu::Untitled2()
{
    QMenu *edit = addMenu(MenuItems::EditMenu, QStringLiteral("Edit"), false, nullptr);
    addItem(edit, MenuItems::EditUndo, QStringLiteral("Undo"), QStringLiteral("Ctrl+Z"), false);
    addItem(edit, MenuItems::EditSeparator, QStringLiteral("-"), QString(), false);
    addItem(edit, MenuItems::EditCut, QStringLiteral("Cut"), QStringLiteral("Ctrl+X"), false);
    addItem(edit, MenuItems::EditCopy, QStringLiteral("Copy"), QStringLiteral("Ctrl+C"), false);
    addItem(edit, MenuItems::EditPaste, QStringLiteral("Paste"), QStringLiteral("Ctrl+V"), false);
    addItem(edit, MenuItems::EditClear, QStringLiteral("Clear"), QString(), false);
}

void Menu::Untitled3()
{
    QMenu *maintenance = addMenu(MenuItems::MaintenanceMenu, QStringLiteral("Maintenance"), true, nullptr);
    addItem(maintenance, MenuItems::MaintenanceDBMaintenance, QStringLiteral("Database Maintenance"), QString(), true);
    addItem(maintenance, MenuItems::DBsigns, QStringLiteral("Signs Database"), QString(), true);
}

void Menu::Untitled4()
{
    QMenu *window = addMenu(MenuItems::WindowMenu, QStringLiteral("Window"), true, nullptr);
    addItem(window, MenuItems::WindowMinimize, QStringLiteral("Minimise Window"), QString(), false);
    addItem(window, MenuItems::WindowZoom, QStringLiteral("Zoom Window"), QString(), true);
    addItem(window, MenuItems::WindowSeparator, QStringLiteral("-"), QString(), true);
    QAction *about = addItem(window, MenuItems::AppleAbout, QStringLiteral("About Orvik Editor..."), QString(), false);
    about->setMenuRole(QAction::AboutRole);
}

// A menu bar doesn't take ownership of menus added to it, so closing and deleting a window removes
// its bar and leaves the shared menus to the others.
QMenuBar *Menu::installMenuBar(QMainWindow *window)
{
    auto *bar = new QMenuBar(window);
    for (QMenu *menu : std::as_const(m_menus))
        bar->addMenu(menu);
    window->setMenuBar(bar);
    return bar;
}

void Menu::addCloseShortcut(QWidget *window)
{
    // An action's shortcut works in a window only if the action has been added to a widget there,
    // which a menu bar would otherwise see to.
    window->addAction(FileClose());
}

bool Menu::closesFromTitleBar(const QWidget *window)
{
    if (!window || window->windowModality() != Qt::NonModal || window->windowType() == Qt::Popup)
        return false;
    const Qt::WindowFlags flags = window->windowFlags();
    // Without CustomizeWindowHint the window has the default title bar, close box included. With
    // it, only the buttons asked for are there: CustomizeWindowHint with WindowTitleHint alone
    // gives false, and adding WindowCloseButtonHint gives true.
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowCloseButtonHint);
}

QAction *Menu::item(const QString &name) const
{
    for (QAction *action : m_items) {
        if (action->objectName() == name)
            return action;
    }
    // Menus aren't in m_items, so their names are looked up separately. "FileOpenRecent" fails the
    // loop above, is found as a submenu of File and yields that submenu's own action.
    if (QMenu *found = menu(name))
        return found->menuAction();
    return nullptr;
}

QMenu *Menu::menu(const QString &name) const
{
    for (QMenu *top : m_menus) {
        if (top->objectName() == name)
            return top;
        // findChild() searches the whole tree below the menu, so deeper submenus are found too.
        if (auto *sub = top->findChild<QMenu *>(name))
            return sub;
    }
    return nullptr;
}

bool Menu::autoEnable(const QAction *item) const
{
    // An action not made by addMenu() or addItem(), such as an entry added at run time, counts as
    // false.
    return m_autoEnable.value(item, false);
}

QAction *Menu::FileNew()
{
    return instance().item(MenuItems::FileNew);
}

QAction *Menu::FileOpen()
{
    return instance().item(MenuItems::FileOpen);
}

QMenu *Menu::FileOpenRecent()
{
    return instance().menu(MenuItems::FileOpenRecent);
}

QAction *Menu::FileClose()
{
    return instance().item(MenuItems::FileClose);
}

QAction *Menu::FileSave()
{
    return instance().item(MenuItems::FileSave);
}

QAction *Menu::FileSaveAs()
{
    return instance().item(MenuItems::FileSaveAs);
}

QAction *Menu::FileExportSiGML()
{
    return instance().item(MenuItems::FileExportSiGML);
}

QAction *Menu::FileExportSiGMLplus()
{
    return instance().item(MenuItems::FileExportSiGMLplus);
}

QAction *Menu::MaintenanceDBMaintenance()
{
    return instance().item(MenuItems::MaintenanceDBMaintenance);
}

QAction *Menu::DBsigns()
{
    return instance().item(MenuItems::DBsigns);
}

QMenu *Menu::windowMenu()
{
    return instance().menu(MenuItems::WindowMenu);
}

QAction *Menu::WindowMinimize()
{
    return instance().item(MenuItems::WindowMinimize);
}

QAction *Menu::WindowZoom()
{
    return instance().item(MenuItems::WindowZoom);
}

QAction *Menu::AppleAbout()
{
    return instance().item(MenuItems::AppleAbout);
}

// One handler is kept per name, and binding again replaces it. invoke() settles Quit, Close and
// the text-field commands before it looks here, so handlers bound to those names aren't reached.
void Menu::bindApplicationHandler(const QString &itemName, MenuCommandTarget::Handler handler)
{
    m_applicationHandlers.insert(itemName, std::move(handler));
}

void Menu::setApplicationEnabler(std::function<void()> enabler)
{
    m_applicationEnabler = std::move(enabler);
}

// Windows of type Tool are passed over, so clicking a palette doesn't take the menus away from the
// document behind it. Among the others, the registry's order decides. Callers must expect nullptr
// when no window qualifies.
QWidget *Menu::frontWindow()
{
    QWidget *active = QApplication::activeWindow();
    if (active && active->windowType() != Qt::Tool)
        return active;
    for (QWidget *window : WindowRegistry::instance().windows()) {
        if (window->isVisible() && window->windowType() != Qt::Tool)
            return window;
    }
    return nullptr;
}

// The order of the steps is the rule: a later one overrides an earlier one. Save, for example, is
// first set to false by its flag, may be turned on by the front window, and the application's
// enabler can still change that.
void Menu::enableMenuItems()
{
    for (QAction *action : std::as_const(m_items)) {
        if (!action->isSeparator())
            action->setEnabled(autoEnable(action));
    }
    enableTextFieldItems();
    QWidget *front = frontWindow();
    // The cast gives null both for a missing window and for one that serves no menu commands.
    auto *target = dynamic_cast<MenuCommandTarget *>(front);
    if (target)
        target->runMenuEnabling();
    // Every window that closes from its title bar closes with Close too.
    if (!(target && target->hasMenuHandler(MenuItems::FileClose)) && closesFromTitleBar(front))
        FileClose()->setEnabled(true);
    if (m_applicationEnabler)
        m_applicationEnabler();
    // Entries may remove themselves, so walk copies.
    for (QMenu *menu : { windowMenu(), FileOpenRecent() }) {
        // The menus' fixed items, such as Clear Menu, are plain actions and fail the cast below,
        // so only run-time entries set their own state here.
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            QPointer<QAction> alive(action);
            if (auto *entry = dynamic_cast<RuntimeMenuEntry *>(action); entry && alive)
                entry->Event_EnableMenu();
        }
    }
}

void Menu::invoke(const QString &itemName)
{
    guarded([&] {
        // Quit is tested first, so a handler bound by a window can't replace it.
        if (itemName == MenuItems::FileQuit) {
            Quit::requestQuit();
            return;
        }
        if (textFieldItems().contains(itemName)) {
            runTextFieldCommand(itemName);
            return;
        }
        if (auto *target = dynamic_cast<MenuCommandTarget *>(frontWindow());
            target && target->hasMenuHandler(itemName)) {
            // The handler's result is ignored: once the front window has bound the name, the
            // application isn't asked, even if the handler returns false.
            target->runMenuHandler(itemName);
            return;
        }
        if (itemName == MenuItems::FileClose) {
            // close() sends the window a close event, which the window may refuse. The same test
            // enables Close in enableMenuItems(), so the two must stay in step.
            if (QWidget *front = frontWindow(); closesFromTitleBar(front))
                front->close();
            return;
        }
        const auto handler = m_applicationHandlers.constFind(itemName);
        if (handler != m_applicationHandlers.constEnd() && handler.value())
            handler.value()();
    });
}

// Relies on the pass having reset the items by their flags just before. A read-only field with
// selected text gives selection true and editable false, so only Copy is enabled.
void Menu::enableTextFieldItems()
{
    QWidget *focus = QApplication::focusWidget();
    bool undo = false, selection = false, editable = false;
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        undo = line->isUndoAvailable();
        selection = line->hasSelectedText();
        editable = !line->isReadOnly();
    } else if (auto *text = qobject_cast<QTextEdit *>(focus)) {
        undo = text->document()->isUndoAvailable();
        selection = text->textCursor().hasSelection();
        editable = !text->isReadOnly();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus)) {
        undo = plain->document()->isUndoAvailable();
        selection = plain->textCursor().hasSelection();
        editable = !plain->isReadOnly();
    } else {
        // With the focus elsewhere, the Edit items keep their flags, which are all false.
        return;
    }
    item(MenuItems::EditUndo)->setEnabled(undo && editable);
    item(MenuItems::EditCut)->setEnabled(selection && editable);
    item(MenuItems::EditCopy)->setEnabled(selection);
    item(MenuItems::EditPaste)->setEnabled(editable && clipboardHasText());
    item(MenuItems::EditClear)->setEnabled(selection && editable);
}

void Menu::runTextFieldCommand(const QString &itemName)
{
    // The three field classes share the names of these four slots but no base class that declares
    // them, so a generic lambda serves them. Clearing differs between them and is passed in.
    auto run = [&](auto *field, auto clear) {
        if (itemName == MenuItems::EditUndo)
            field->undo();
        else if (itemName == MenuItems::EditCut)
            field->cut();
        else if (itemName == MenuItems::EditCopy)
            field->copy();
        else if (itemName == MenuItems::EditPaste)
            field->paste();
        else
            clear(field);
    };
    // textCursor() returns a copy, but it edits the same document, so the text does change.
    // Without a selection nothing is removed.
    auto clearSelection = [](auto *field) { field->textCursor().removeSelectedText(); };
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        run(line, [](QLineEdit *field) {
            // Without a selection, del() would delete the character to the right of the caret.
            if (field->hasSelectedText())
                field->del();
        });
    else if (auto *text = qobject_cast<QTextEdit *>(focus))
        run(text, clearSelection);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        run(plain, clearSelection);
}

// Disabled items count as well, and must: the pass this triggers may be what enables the item in
// time for its shortcut. Only single-combination shortcuts can match, as pressed holds one
// combination.
bool Menu::isOurShortcut(const QKeyCombination &key) const
{
    const QKeySequence pressed(key);
    for (const QAction *action : m_items) {
        if (!action->shortcut().isEmpty() && action->shortcut() == pressed)
            return true;
    }
    return false;
}

bool Menu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The filter sees the events of every object in the application, so the pass is kept to
        // keys that can trigger an item.
        if (isOurShortcut(key->keyCombination()))
            guarded([this] { enableMenuItems(); });
    }
    // The base class returns false, so the event goes on to its receiver.
    return QObject::eventFilter(watched, event);
}
