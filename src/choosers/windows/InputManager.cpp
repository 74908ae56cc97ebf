#include "choosers/windows/InputManager.h"

#include "choosers/PalettePlace.h"
#include "choosers/windows/AddButton.h"
#include "platform/Folders.h"
#include "platform/Guarded.h"
#include "platform/Prompter.h"
#include "platform/TextLines.h"
#include "platform/windows/Anchoring.h"
#include "platform/windows/Quit.h"
#include "platform/windows/WindowRegistry.h"
#include "windowkit/HamNosysField.h"
#include "windowkit/KeyboardManagement.h"
#include "windowkit/WindowGlobals.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>

namespace {
const QStringList PageCaptions { QStringLiteral("Hsh"), QStringLiteral("Ori"), QStringLiteral("Loc"),
    QStringLiteral("Mov 1"), QStringLiteral("Mov 2"), QStringLiteral("2hd") };

QFont symbolFont(int pixelSize)
{
    QFont font(QStringLiteral("HamNoSysUnicode"));
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}
} // namespace

InputManager::InputManager()
    // It floats above the windows it serves, modal ones included, in every
    // window manager's stacking.
    : QWidget(nullptr,
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Enter HamNoSys"));
    // Clicks on the palette leave the focus in the field being edited.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The buttons' token names show on hover, although the palette is never
    // the active window.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFocusPolicy(Qt::NoFocus);
    const QSize layoutSize(PaletteMap::LayoutWidth, PaletteMap::LayoutHeight);
    resize(layoutSize);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xCC, 0xCC, 0xCC));
    setPalette(colours);
    setAutoFillBackground(true);

    auto *anchoring = new Anchoring(this, layoutSize);
    HamNoSysSymbols = new QTabWidget(this);
    HamNoSysSymbols->setObjectName(QStringLiteral("HamNoSysSymbols"));
    HamNoSysSymbols->setFocusPolicy(Qt::NoFocus);
    HamNoSysSymbols->setFont(QFont(QStringLiteral("Geneva"), 9));
    // Small tabs: all six captions fit the palette's width.
    HamNoSysSymbols->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 5px; }"));
    for (const QString &caption : PageCaptions)
        HamNoSysSymbols->addTab(new QWidget(HamNoSysSymbols), caption);
    anchoring->add(HamNoSysSymbols, Anchoring::AllSides(), QRect(0, 0, 298, 262));

    // One hidden template per page; the buttons of the map copy them.
    for (int page = 1; page <= PaletteMap::PageCount; ++page) {
        auto *button = new AddButton(page, this);
        button->setObjectName(QStringLiteral("Btn%1").arg(page));
        button->setGeometry(
            PaletteMap::FirstLeft, PaletteMap::FirstTop, PaletteMap::ButtonSize, PaletteMap::ButtonSize);
        button->setFont(symbolFont(PaletteMap::TextSize));
        button->hide();
        m_templates.append(button);
    }
    connect(HamNoSysSymbols, &QTabWidget::currentChanged, this,
        [this](int index) { guarded([this, index] { showPage(index); }); });

    WindowRegistry::instance().add(this);
    m_lastActive = QApplication::activeWindow();
    qApp->installEventFilter(this);
    followModalWindow();
    show();
    ReadMapFromFile();
}

InputManager::~InputManager()
{
    WindowRegistry::instance().remove(this);
}

InputManager *InputManager::Instance()
{
    if (InputManager *open = WindowGlobals::GetInputManager())
        return open;
    return new InputManager();
}

InputManager *InputManager::OpenBeside(QWidget *button, const QList<HamNosysField *> &served, HamNosysField *field)
{
    if (!served.contains(KeyboardManagement::HamNoSysTarget.data()))
        field->setFocus(Qt::OtherFocusReason);
    // Window positions are those of the content area, as for the palette.
    const QWidget *window = button->window();
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    QPoint topLeft = PalettePlace::besideButton(origin, QRect(button->mapTo(window, QPoint(0, 0)), button->size()));
    InputManager *palette = Instance();
    // Its frame lies wholly on the screen that holds the window.
    if (const QScreen *screen = window->screen()) {
        const QRect content(topLeft, palette->QWidget::size());
        // Before a window manager framed a new palette, its frame is taken to
        // be the window's.
        QMargins margins = frameMargins(palette);
        if (margins.isNull())
            margins = frameMargins(window);
        const QRect frame = content.marginsAdded(margins);
        topLeft += PalettePlace::keptOnScreen(frame, screen->availableGeometry()) - frame.topLeft();
    }
    palette->followModalWindow();
    const QRect place(topLeft, palette->QWidget::size());
    palette->setGeometry(place);
    palette->show();
    // A window manager may place a window it maps again by its own rules:
    // the place is asked for once more once the palette is mapped.
    palette->setGeometry(place);
    palette->raise();
    return palette;
}

QMargins InputManager::frameMargins(const QWidget *window)
{
    // Known once a window manager framed the window; none before.
    const QRect content = window->geometry();
    const QRect frame = window->frameGeometry();
    return QMargins(content.left() - frame.left(), content.top() - frame.top(), frame.right() - content.right(),
        frame.bottom() - content.bottom());
}

void InputManager::AddText(const QString &text)
{
    HamNosysField *target = KeyboardManagement::HamNoSysTarget;
    if (!target) {
        Prompter::instance().beep();
        return;
    }
    target->insertSymbols(text);
}

void InputManager::ReadMapFromFile()
{
    const QString path = Folders::programFile(QStringLiteral("Layout.txt"));
    if (!QFileInfo::exists(path)) {
        Prompter::instance().message(QStringLiteral("Layout.txt missing!"));
        // Each modified document may still be saved, or the quit cancelled.
        Quit::requestQuit();
        return;
    }
    QStringList lines;
    if (!TextLines::read(path, lines)) {
        Prompter::instance().message(QStringLiteral("Layout.txt could not be read."));
        return;
    }
    const PaletteMap map = PaletteMap::fromLines(lines);
    m_size = map.size();
    if (QSize(map.windowWidth(), map.windowHeight()) != QSize(PaletteMap::LayoutWidth, PaletteMap::LayoutHeight))
        resize(map.windowWidth(), map.windowHeight());
    for (const PaletteMap::Button &spec : map.buttons()) {
        const AddButton *model = m_templates.at(spec.page - 1);
        auto *button = new AddButton(spec.page, this);
        button->setObjectName(model->objectName());
        button->setGeometry(spec.left, spec.top, spec.width, spec.height);
        button->setFont(symbolFont(spec.textSize));
        button->setText(PaletteMap::Caption(spec.tokens));
        button->setToolTip(spec.tokens);
        m_buttons.append(button);
    }
    showPage(HamNoSysSymbols->currentIndex());
}

void InputManager::showPage(int index)
{
    for (AddButton *button : std::as_const(m_buttons))
        button->setVisible(button->page() == index + 1);
}

void InputManager::closeEvent(QCloseEvent *event)
{
    // The close box only hides the palette; a quitting program closes it.
    if (Quit::isQuitting()) {
        event->accept();
        return;
    }
    event->ignore();
    hide();
}

bool InputManager::event(QEvent *event)
{
    // Some window systems activate a window that asks never to take the
    // focus; the window being edited gets it back at once.
    if (event->type() == QEvent::WindowActivate && m_lastActive && m_lastActive->isVisible())
        m_lastActive->activateWindow();
    return QWidget::event(event);
}

bool InputManager::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::WindowActivate)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget == this || !widget->isWindow())
        return false;
    if (type == QEvent::WindowActivate) {
        m_lastActive = widget;
        return false;
    }
    if (widget->windowModality() == Qt::NonModal)
        return false;
    guarded([this, widget, event] {
        if (event->type() == QEvent::Show)
            followModalWindow(widget);
        else
            followModalWindow(nullptr, widget);
    });
    return false;
}

void InputManager::followModalWindow(QWidget *showing, const QWidget *hiding)
{
    // A modal window being shown is not yet Qt's modal window.
    QWidget *modal = showing;
    if (!modal) {
        QWidget *active = QApplication::activeModalWidget();
        modal = active != hiding ? active : nullptr;
    }
    if (modal)
        modal->winId();
    winId();
    QWindow *parent = modal ? modal->windowHandle() : nullptr;
    QWindow *own = windowHandle();
    if (!own || own->transientParent() == parent)
        return;
    own->setTransientParent(parent);
}
