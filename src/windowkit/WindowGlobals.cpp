#include "windowkit/WindowGlobals.h"

#include "platform/NilObjectException.h"
#include "platform/windows/WindowRegistry.h"
#include "windowkit/WindowClass.h"

#include <QEvent>
#include <QObject>
#include <QSet>
#include <QWindow>

namespace {
// Puts the mark into the title the system shows, and keeps it there when the
// title changes or the native window is made.
class ModifiedMark : public QObject
{
public:
    static ModifiedMark &instance()
    {
        static ModifiedMark mark;
        return mark;
    }

    void apply(QWidget *window)
    {
        if (!watched.contains(window)) {
            watched.insert(window);
            window->installEventFilter(this);
            connect(window, &QObject::destroyed, this, [this, window] { watched.remove(window); });
        }
        update(window);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::WindowTitleChange || type == QEvent::ModifiedChange || type == QEvent::Show)
            update(static_cast<QWidget *>(object));
        return false;
    }

private:
    static void update(QWidget *window)
    {
        QWindow *native = window->windowHandle();
        const QString title = window->windowTitle();
        // A title with Qt's own placeholder shows the mark by itself.
        if (!native || title.contains(QLatin1String("[*]")))
            return;
        native->setTitle(window->isWindowModified() ? title + QStringLiteral(" *") : title);
    }

    QSet<QWidget *> watched;
};
} // namespace

namespace {
// The registered class's checked cast: null stays null, any other window raises.
template<typename T>
T *registeredCast(QWidget *window)
{
    if (!window)
        return nullptr;
    if (T *result = WindowClass<T>::tryCast(window))
        return result;
    throw IllegalCastException();
}
} // namespace

TextWindow *WindowGlobals::CastToTextWindow(QWidget *window)
{
    return registeredCast<TextWindow>(window);
}

UtteranceWindow *WindowGlobals::CastToUtteranceWindow(QWidget *window)
{
    return registeredCast<UtteranceWindow>(window);
}

InputManager *WindowGlobals::CastToInputManager(QWidget *window)
{
    return registeredCast<InputManager>(window);
}

InputManager *WindowGlobals::GetInputManager()
{
    for (QWidget *window : WindowRegistry::instance().windows()) {
        if (InputManager *palette = WindowClass<InputManager>::tryCast(window))
            return palette;
    }
    return nullptr;
}

void WindowGlobals::SetWindowModified(QWidget *window, bool modified)
{
    if (!window)
        throw NilObjectException();
    window->setWindowModified(modified);
    ModifiedMark::instance().apply(window->window());
}

QString WindowGlobals::chop(const QString &text)
{
    if (text.isEmpty())
        return text;
    qsizetype cut = text.size() - 1;
    if (cut > 0 && text.at(cut).isLowSurrogate() && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

QString WindowGlobals::Escape4SQL(const QString &text)
{
    QString result = text;
    return result.replace(QLatin1Char('\''), QStringLiteral("''"));
}
