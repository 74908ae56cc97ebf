/*
 * Casts windows to classes known here only by name, finds the input palette, and keeps window
 * titles in the form Qt needs for its modified mark. SetWindowTitle and WindowTitle are inverses:
 * one escapes the title and adds the placeholder, the other undoes both. The title functions raise
 * NilObjectException on a null window, whereas the casts pass null through.
 */
#include "windowkit/WindowGlobals.h"

#include "platform/NilObjectException.h"
#include "platform/windows/WindowRegistry.h"
#include "windowkit/WindowClass.h"

#include <QWidget>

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

namespace {
const QString Placeholder = QStringLiteral("[*]");
} // namespace

void WindowGlobals::SetWindowModified(QWidget *window, bool modified)
{
    if (!window)
        throw NilObjectException();
    // The mark belongs to the top-level window, so a child widget may be passed too.
    QWidget *top = window->window();
    // Qt shows the mark in place of the title's placeholder.
    if (!top->windowTitle().contains(Placeholder))
        SetWindowTitle(top, top->windowTitle());
    top->setWindowModified(modified);
}

void WindowGlobals::SetWindowTitle(QWidget *window, const QString &title)
{
    if (!window)
        throw NilObjectException();
    // Qt shows a doubled placeholder as the text "[*]" itself.
    QString withPlaceholder = title;
    // The title "a[*]b" is stored as "a[*][*]b[*]"; WindowTitle drops the last three characters
    // and halves the pair to get "a[*]b" back.
    withPlaceholder.replace(Placeholder, Placeholder + Placeholder);
    window->setWindowTitle(withPlaceholder + Placeholder);
}

QString WindowGlobals::WindowTitle(const QWidget *window)
{
    if (!window)
        throw NilObjectException();
    QString title = window->windowTitle();
    if (!title.endsWith(Placeholder))
        return title;
    title.chop(Placeholder.size());
    return title.replace(Placeholder + Placeholder, Placeholder);
}

QString WindowGlobals::chop(const QString &text)
{
    if (text.isEmpty())
        return text;
    qsizetype cut = text.size() - 1;
    // For "a" followed by an emoji the size is 3, and cut goes from 2 to 1, so no half of the pair
    // is left behind. An unpaired surrogate is removed alone.
    if (cut > 0 && text.at(cut).isLowSurrogate() && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

QString WindowGlobals::Escape4SQL(const QString &text)
{
    QString result = text;
    return result.replace(QLatin1Char('\''), QStringLiteral("''"));
}
