/*
 * Turns a key event into a HamNoSys character in two steps: the typed key finds a token name in a
 * table read from a file, and an installed resolver turns that token into the character. Table and
 * resolver share one static State. The table loads itself at the first lookup, but the resolver
 * has to be set before characterFor() can give a result. A step that finds nothing ends in empty
 * text.
 */
#include "windowkit/HamNoSysKeyboard.h"

#include "platform/Folders.h"

#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QTextStream>

#include <utility>

namespace {
const QString AltPrefix = QStringLiteral("Alt+");

struct State
{
    bool loaded = false;
    QHash<QString, QString> tokens; // typed key ("a", "A", "Alt+a") to token name
    HamNoSysKeyboard::TokenResolver resolver;
};

State &state()
{
    static State s;
    return s;
}

void load()
{
    State &s = state();
    // Set before the file is opened, so a missing file is not tried again at each key press, only
    // by Reload().
    s.loaded = true;
    s.tokens.clear();
    QFile file(Folders::programFile(QStringLiteral("HamKeyboard.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Lines without exactly one tab are comments.
        if (fields.size() != 2 || fields.at(0).isEmpty() || fields.at(1).trimmed().isEmpty())
            continue;
        // The key is not trimmed, so a space can be one; of two lines with the same key the later
        // wins.
        s.tokens.insert(fields.at(0), fields.at(1).trimmed());
    }
}

// The character a key gives without Alt, for platforms that hand over no text with Alt.
QString baseCharacter(const QKeyEvent &event)
{
    const int key = event.key();
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const QChar letter = QChar(u'a' + (key - Qt::Key_A));
        return shift ? QString(letter.toUpper()) : QString(letter);
    }
    // Qt's key codes in this range equal the ASCII codes.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return QString(QChar(key));
    return QString();
}
} // namespace

HamNoSysKeyboard::TokenResolver HamNoSysKeyboard::setTokenResolver(TokenResolver resolver)
{
    return std::exchange(state().resolver, std::move(resolver));
}

void HamNoSysKeyboard::Reload()
{
    load();
}

QString HamNoSysKeyboard::tokenFor(const QString &key, bool alt)
{
    if (!state().loaded)
        load();
    return state().tokens.value(alt ? AltPrefix + key : key);
}

QString HamNoSysKeyboard::characterFor(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier))
        return QString();
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    QString key = event.text();
    // With Alt, a platform may compose another character: if Alt+A arrives as "å", which is not
    // ASCII, the key code gives "a" and the lookup uses "Alt+a". Without Alt, the key code steps
    // in only for missing or unprintable text.
    if (key.isEmpty() || !key.at(0).isPrint() || alt)
        key = alt && !key.isEmpty() && key.at(0).isPrint() && key.at(0).unicode() < 0x80 ? key : baseCharacter(event);
    if (key.isEmpty())
        return QString();
    const QString token = tokenFor(key, alt);
    if (token.isEmpty() || !state().resolver)
        return QString();
    return state().resolver(token);
}
