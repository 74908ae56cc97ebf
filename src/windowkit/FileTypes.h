#pragma once

#include <QString>
#include <QStringList>

// The kinds of file the program's dialogs offer and its windows accept.
namespace FileTypes {
struct FileType
{
    QString Name; // "text/orvik" and so on; users name a type by it
    QString Extensions; // each with its point, separated by ";"
    QString MacType;
    QString MacCreator;

    QStringList extensionList() const;
    // Whether a file name ends in one of the extensions (letter case ignored).
    bool matches(const QString &fileName) const;
    // A file-dialog filter such as "text/orvik (*.orvik *.xml)".
    QString dialogFilter() const;
};

// Registers the five types (done once at start-up; later calls change nothing).
void Init();

extern FileType pTextOrvik;
extern FileType pTextHtml;
extern FileType pTextPlain;
extern FileType pTextSigml;
extern FileType pTextSigmlplus;

// The registered type of that name (letter case ignored), or nullptr.
const FileType *byName(const QString &name);
} // namespace FileTypes
