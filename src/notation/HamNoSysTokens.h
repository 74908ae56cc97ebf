#pragma once

#include "notation/CaseInsensitiveMap.h"
#include "notation/HamSeparatorArray.h"

#include <QString>

// HamNoSys symbols in their three forms (font character, token name, file-name
// code of a handshape), the framing of token strings, the conversions between
// the forms, and the analysis and rewriting of token strings.
namespace HamNoSysTokens {

// Element 1 prefix, 2 separator, 3 suffix of token strings; all empty until loaded.
extern HamSeparatorArray HamSeparators;

// Character code (four or more upper-case hex digits) to token name.
const CaseInsensitiveMap &HamSymbolsMap();
// Token name to character code.
const CaseInsensitiveMap &HamNamesMap();
// Token name to file-name code, for symbols that have one.
const CaseInsensitiveMap &TokenFilenameMap();
// File-name code to token name.
const CaseInsensitiveMap &FilenameTokenMap();

// Loads "HamSeparators.txt" and "HamSymbols.txt" from the program folder.
bool InitHamNosysTokens();
bool ReadSeparators();
bool ReadMap();

// HamNoSys string to token string.
QString Ham2Tokens(const QString &s);
QString Ham2Tokens(const QString &s, const QString &prefix, const QString &separator, const QString &suffix);
// Token string to HamNoSys string.
QString Tokens2Ham(const QString &s);
QString Tokens2Ham(const QString &s, const QString &prefix, const QString &separator, const QString &suffix);
// The character of one token name, or the empty text.
QString name2ham(const QString &name);
// Token string to handshape file name.
QString Tokens2Filename(const QString &s);
QString Tokens2Filename(const QString &s, const QString &prefix, const QString &separator, const QString &suffix);
// The file-name code of one token name, or the empty text.
QString Token2Filename(const QString &name);
// Handshape file name to token string; every token keeps its separator.
QString Filename2Tokens(const QString &name);

// Analysis of token strings written with "," between tokens.
QString ExtractPosture(const QString &s);
QString ExtractHandshape(const QString &s);
QString ExtractLocation(const QString &s);
QString ExtractHandConstelation(const QString &s);
QString SubstituteLocation(const QString &s, const QString &location);
QString SubstituteCL(const QString &s, const QString &posture);

// A minimal SiGML document for a bare token string.
QString Tokens2Sigml(const QString &s, const QString &gloss);
QString Tokens2Sigml(
    const QString &s, const QString &gloss, const QString &prefix, const QString &separator, const QString &suffix);

} // namespace HamNoSysTokens
