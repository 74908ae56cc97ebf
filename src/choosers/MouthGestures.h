#pragma once

#include <QString>
#include <QStringList>

// The gesture folder "Mouth" beside the program. For a gesture code it holds
// code + ".pict" (the picture, which lists the code), code + ".mov" (a film)
// and code + "_EN.html" (an English explanation). The first letter of a code
// names its group; file names are compared without regard to letter case.
namespace MouthGestures {
// The items of the group popup; an item's first character is its group letter.
QStringList groupItems();
// The popup item selected when the chooser opens: the jaw group.
inline constexpr int InitialGroup = 1;

QString folderPath();

// The codes of the pictures in the folder whose names begin with the letter,
// in the order of the folder's entries (by name, letter case ignored). A
// missing folder lists nothing.
QStringList codes(const QString &folder, const QString &letter);

// The path of code + suffix in the folder, found without regard to letter
// case; the empty text when there is no such file.
QString file(const QString &folder, const QString &code, const QString &suffix);
inline const QString PictureSuffix = QStringLiteral(".pict");
inline const QString FilmSuffix = QStringLiteral(".mov");
inline const QString ExplanationSuffix = QStringLiteral("_EN.html");
} // namespace MouthGestures
