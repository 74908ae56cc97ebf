#pragma once

#include <QString>
#include <QTemporaryDir>

// A file system of its own of a few hundred kilobytes (a tmpfs mounted on a
// private folder), to fill up: a write that does not fit fails there as on a
// full disk. Mounting needs the right to mount (root).
class SmallFileSystem
{
public:
    explicit SmallFileSystem(qint64 bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    // Why it could not be mounted.
    QString error() const { return m_error; }
    QString filePath(const QString &name) const;
    // Takes all the room but the given number of bytes with a file of its own.
    bool fill(qint64 leave);

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_error;
};
