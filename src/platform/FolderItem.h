#pragma once

#include <QString>

#include <memory>

// A reference to a file by its absolute path. References are shared objects:
// two references to one file are still two objects, and code that must tell
// "this very reference" from "the same file" compares the pointers.
class FolderItem
{
public:
    explicit FolderItem(const QString &path);

    // The absolute, cleaned path.
    QString path() const { return m_path; }
    // The file's name without its folder, as file lists show it.
    QString name() const;
    bool exists() const;

private:
    QString m_path;
};

using FolderItemPtr = std::shared_ptr<FolderItem>;
