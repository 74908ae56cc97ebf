#pragma once

#include "choosers/PaletteMap.h"

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QWidget>

class AddButton;
class HamNosysField;
class QTabWidget;

// The HamNoSys input palette: a floating window of six pages of symbol
// buttons, laid out from "Layout.txt" beside the program, whose clicks insert
// symbols into the HamNoSys field that has the focus, in any window. It never
// takes the focus. The program has one; its close box only hides it. It stays
// clickable while a modal window is up: it becomes that window's transient
// child for as long as the modal window is shown. Each opening beside a
// field raises it above the window it serves, wholly on that window's screen.
class InputManager : public QWidget
{
    Q_OBJECT
public:
    // Creates the palette, shows it and reads its map (a missing map shows a
    // message and asks the program to quit).
    InputManager();
    ~InputManager() override;

    // The open palette, or a new one when none is open.
    static InputManager *Instance();

    // Opens the palette beside a window's "..." button: the button's field
    // gets the focus unless one of the fields it serves has it, and the
    // palette's content goes one button width right of the button, level with
    // its top.
    static InputManager *OpenBeside(QWidget *button, const QList<HamNosysField *> &served, HamNosysField *field);

    // Inserts text into the HamNoSys target, replacing its selection; beeps
    // when no HamNoSys field has the focus.
    void AddText(const QString &text);
    // Reads "Layout.txt" and builds the buttons.
    void ReadMapFromFile();

    // The scale read from the map: 0 before (or for an empty map).
    double size() const { return m_size; }
    QTabWidget *HamNoSysSymbols;
    // The buttons made from the map, in the map's order.
    const QList<AddButton *> &buttons() const { return m_buttons; }

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPage(int index);
    // What the window manager's frame adds around a window's content.
    static QMargins frameMargins(const QWidget *window);
    // Makes the palette a transient child of the modal window being shown, or
    // else of the topmost modal window still up (or of none), so that no modal
    // window blocks it.
    void followModalWindow(QWidget *showing = nullptr, const QWidget *hiding = nullptr);

    double m_size = 0;
    // The window that was active before the palette, which gets the keyboard
    // back when a window system activates the palette after all.
    QPointer<QWidget> m_lastActive;
    QList<AddButton *> m_templates;
    QList<AddButton *> m_buttons;
};
