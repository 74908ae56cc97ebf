#pragma once

#include <QString>

// A small file system of its own (tmpfs) mounted on an empty folder for the
// object's lifetime, which a test can fill to the last byte as a full disk.
// Mounting needs the right to (root); without it error() says why.
class SmallDisk
{
public:
    SmallDisk(const QString &folder, qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString error() const { return m_error; }
    // Takes every free byte but the given number with a file of its own;
    // false when the disk did not fill.
    bool fill(qint64 leave = 0);
    // Gives back what fill() took.
    void release();

private:
    QString m_folder;
    QString m_filler;
    bool m_mounted = false;
    QString m_error;
};
