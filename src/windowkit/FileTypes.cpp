/*
 * Keeps five global records of file types and derives name matching, dialog filters and lookup
 * from their strings. The records are empty until Init() fills them. byName() calls Init() itself,
 * but code that reads a global directly depends on an earlier call.
 */
#include "windowkit/FileTypes.h"

namespace FileTypes {
FileType pTextOrvik;
FileType pTextHtml;
FileType pTextPlain;
FileType pTextSigml;
FileType pTextSigmlplus;
} // namespace FileTypes

namespace {
void set(FileTypes::FileType &type, const char *name, const char *extensions, const char *macType, const char *creator)
{
    type.Name = QString::fromLatin1(name);
    type.Extensions = QString::fromLatin1(extensions);
    type.MacType = QString::fromLatin1(macType);
    type.MacCreator = QString::fromLatin1(creator);
}
} // namespace

// Each call assigns the same constants again, so a change made to one of these globals lasts only
// until the next call, byName() included.
void FileTypes::Init()
{
    set(pTextOrvik, "text/orvik", ".orvik;.xml", "TEXT", "Orvk");
    set(pTextHtml, "text/html", ".htm;.html", "TEXT", "????");
    set(pTextPlain, "text/plain", ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt",
        "TEXT", "????");
    set(pTextSigml, "text/sigml", ".SiGML", "TEXT", "????");
    set(pTextSigmlplus, "text/sigmlplus", ".SiGMLplus", "TEXT", "Orvk");
}

QStringList FileTypes::FileType::extensionList() const
{
    return Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// The point is part of each extension, so "notes.xml" matches ".xml" while "notesxml" does not; a
// type without extensions matches nothing.
bool FileTypes::FileType::matches(const QString &fileName) const
{
    for (const QString &extension : extensionList()) {
        if (fileName.endsWith(extension, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString FileTypes::FileType::dialogFilter() const
{
    QStringList patterns;
    for (const QString &extension : extensionList())
        patterns.append(QLatin1Char('*') + extension);
    return Name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// The result points at one of the globals, so the caller must not delete it.
const FileTypes::FileType *FileTypes::byName(const QString &name)
{
    Init();
    for (const FileType *type : { &pTextOrvik, &pTextHtml, &pTextPlain, &pTextSigml, &pTextSigmlplus }) {
        if (type->Name.compare(name, Qt::CaseInsensitive) == 0)
            return type;
    }
    return nullptr;
}
