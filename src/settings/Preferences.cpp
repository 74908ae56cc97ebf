/*
 * Holds the settings in one dictionary for the whole process, shared by all functions here
 * together with the last error code. Load() checks the file's size and nesting before parsing it,
 * and replaces the dictionary only as its last step. The value functions create an empty
 * dictionary on first use, so even reading a setting gives Save() something to write.
 */
#include "settings/Preferences.h"

#include "platform/Folders.h"
#include "platform/RuntimeException.h"
#include "platform/TextFile.h"
#include "settings/TransportManager.h"
#include "settings/TransportableInteger.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QXmlStreamReader>

#include <memory>

namespace {
// Null means that there are no settings at all, which Save() treats differently from an empty
// dictionary.
std::shared_ptr<TransportableDictionary> MyDict;
qint32 pLastError = 0;

// Settings are small and shallow. A file beyond these bounds is damaged (or
// hostile) and counts as malformed before the DOM parser, whose time grows
// faster than the nesting, ever sees it.
constexpr qint64 MaxFileSize = 1024 * 1024;
constexpr int MaxDepth = 64;

// False as soon as an element opens deeper than maxDepth.
bool nestedWithin(const QByteArray &text, int maxDepth)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    // atEnd() also turns true on a parse error, so broken XML ends the loop and passes here;
    // rejecting it is left to setContent() in Load().
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // The root element counts as depth 1: with a limit of 64, the root and 63 levels below
            // it pass, and one more level fails.
            if (++depth > maxDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

const QString NotWellFormed = QStringLiteral("The preferences file is not well-formed XML.");
} // namespace

QString Preferences::FileName()
{
    return QStringLiteral("org.orvik.Orvik-Editor.xml");
}

QString Preferences::FilePath()
{
    return QDir(Folders::preferencesFolder()).filePath(FileName());
}

qint32 Preferences::LastError()
{
    return pLastError;
}

void Preferences::Load()
{
    QFile file(FilePath());
    if (!file.exists()) {
        // The settings in memory stay as they are; a missing file does not empty them.
        pLastError = -1;
        return;
    }
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeException(QStringLiteral("The preferences file could not be read."));
    // The one extra byte shows that a file is too long without reading all of it: 1048576 bytes
    // pass, while any longer file yields 1048577 and is refused.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    file.close();
    if (bytes.size() > MaxFileSize || !nestedWithin(bytes, MaxDepth))
        throw RuntimeException(NotWellFormed);
    const QString text = QString::fromUtf8(bytes);

    QDomDocument document;
    if (!document.setContent(text))
        throw RuntimeException(NotWellFormed);
    const TransportableItemPtr item = TransportManager::DecodeTransportableItem(document);
    // The kind is checked because the static cast below does no check of its own. A null item
    // passes and leaves no dictionary; the next value function then starts an empty one.
    if (item && item->Type() != TransportableItem::DictionaryKind)
        throw RuntimeException(QStringLiteral("The preferences file holds no settings dictionary."));
    MyDict = std::static_pointer_cast<TransportableDictionary>(item);
}

void Preferences::Save()
{
    if (!MyDict) {
        pLastError = -1;
        return;
    }
    // The text is complete before the file is touched.
    const QString text = TransportManager::Save(MyDict);
    // The folder may not exist yet when settings are first written.
    QDir().mkpath(Folders::preferencesFolder());
    QString reason;
    if (!TextFile::save(FilePath(), text, &reason))
        throw RuntimeException(
            TextFile::failedMessage(QStringLiteral("The preferences file could not be written."), reason));
    // Reached only when the write succeeded; a failed one raises above and leaves the code
    // unchanged.
    pLastError = 0;
}

void Preferences::TestSetup()
{
    // The value functions call this before they dereference MyDict. A dictionary that is already
    // there is kept.
    if (!MyDict)
        MyDict = std::make_shared<TransportableDictionary>();
}

qint32 Preferences::IntegerValue(const QString &key, qint32 defaultValue)
{
    TestSetup();
    const TransportableItemPtr item = MyDict->Value(key);
    // A value of another kind is not converted: a text "5" under this key still gives the default.
    if (item && item->Type() == TransportableItem::IntegerKind)
        return static_cast<const TransportableInteger &>(*item).Value;
    return defaultValue;
}

void Preferences::SetIntegerValue(const QString &key, qint32 value)
{
    TestSetup();
    MyDict->SetValue(key, std::make_shared<TransportableInteger>(value));
}

TransportableItemPtr Preferences::ObjectValue(const QString &key)
{
    TestSetup();
    return MyDict->Value(key);
}

void Preferences::SetObjectValue(const QString &key, TransportableItemPtr item)
{
    TestSetup();
    MyDict->SetValue(key, std::move(item));
}

void Preferences::Reset()
{
    // A Save() straight after this finds nothing to write, whereas any value function first makes
    // a new dictionary.
    MyDict.reset();
    pLastError = 0;
}
