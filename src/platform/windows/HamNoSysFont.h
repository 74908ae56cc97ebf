#pragma once

#include <QString>

// The font that draws HamNoSys characters. No system has it, so the program
// brings its own file beside itself and registers it at start-up, before any
// window opens. Windows name the family in any letter case
// ("HamnosysUnicode", "HamnoSysUnicode"); font matching ignores case.
namespace HamNoSysFont {
// "HamNoSysUnicode"
QString family();
// "HamNoSysUnicode.ttf", in the program folder.
QString fileName();
// Registers the font file of the program folder with the application; once
// that succeeded, later calls only answer. Needs a QGuiApplication. True when
// the family can be used afterwards, from that file or from a font installed
// on the system.
bool load();
// True when the family is known to the font database.
bool isAvailable();
// What start-up tells the user when load() failed.
QString missingMessage();
} // namespace HamNoSysFont
