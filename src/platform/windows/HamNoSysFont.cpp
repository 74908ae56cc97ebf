/*
 * Registers the font file found through Folders, then answers from the font database whether the
 * family can be used, whatever the registration gave.
 */
#include "platform/windows/HamNoSysFont.h"

#include "platform/Folders.h"

#include <QFontDatabase>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(fontLog, "orvik.font")

bool s_loaded = false;
} // namespace

QString HamNoSysFont::family()
{
    return QStringLiteral("HamNoSysUnicode");
}

QString HamNoSysFont::fileName()
{
    return QStringLiteral("HamNoSysUnicode.ttf");
}

bool HamNoSysFont::load()
{
    // The flag is set only on success, so a failed attempt is logged and the next call tries
    // again.
    if (!s_loaded) {
        const QString path = Folders::programFile(fileName());
        const int id = QFontDatabase::addApplicationFont(path);
        if (id >= 0)
            s_loaded = true;
        else
            qCWarning(fontLog) << "Cannot load the HamNoSys font" << path;
    }
    return isAvailable();
}

QString HamNoSysFont::missingMessage()
{
    return QStringLiteral("The HamNoSys font (%1) is missing or damaged, so notation will not be readable.")
        .arg(fileName());
}

bool HamNoSysFont::isAvailable()
{
    // The database lists families by the name inside the font file, so family() must match that
    // and not the file name.
    return QFontDatabase::families().contains(family(), Qt::CaseInsensitive);
}
