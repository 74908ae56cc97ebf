#pragma once

#include "notation/SignLanguageVariant.h"

#include <QString>

class FolderItem;

// Fingerspelled words: the letters of a word in dash form ("H-E-L-L-O", a
// letter may hold several characters) become the token string of one sign.
namespace FingerSpelling {

// By the rules of SignLanguageVariant.
QString ComputeAlpha(const QString &word);
// By the rules of the given sign language: British and Dutch chain the
// letters of their manual alphabet file, German builds hands and movements.
QString ComputeAlpha(const QString &word, SignLanguage language);

// The token string of a letter from a manual alphabet file; the empty text
// when no line lists the letter or the file cannot be read.
QString GetAlphaHNS(const QString &letter, const FolderItem &file);

// German manual alphabet.
QString ComputeHandDE(const QString &letter);
QString ComputeMovDE(const QString &letter);
QString ComputeBackMovDE(const QString &letter);

} // namespace FingerSpelling
