#pragma once

#include "settings/TransportableDictionary.h"

#include <QString>

// The user's settings from one run to the next: one dictionary, read from the
// preferences file at start-up and written back at quit.
namespace Preferences {
// Reads the preferences file. A missing file is no error (LastError() -1);
// an unreadable or malformed one raises and leaves the settings as they were.
void Load();
// Writes the settings through the shared text file writer, so an existing
// file stays whole until the new text is complete, also when the disk is
// full. Nothing to write: LastError() -1.
void Save();

qint32 IntegerValue(const QString &key, qint32 defaultValue);
void SetIntegerValue(const QString &key, qint32 value);
TransportableItemPtr ObjectValue(const QString &key);
void SetObjectValue(const QString &key, TransportableItemPtr item);
void TestSetup();

// "org.orvik.Orvik-Editor.xml"
QString FileName();
// Its place in the user's preferences folder.
QString FilePath();
// -1 after a Load without file or a Save without settings, 0 after a Save.
qint32 LastError();

// Forgets the settings (tests).
void Reset();
} // namespace Preferences
