/*
 * Mounts a tmpfs of the given size through the mount system call and fills it by appending to a
 * single filler file. Repeated fill() calls add to that file, and release() deletes it whole.
 */
#include "support/SmallDisk.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

SmallDisk::SmallDisk(const QString &folder, qint64 bytes)
    : m_folder(folder)
    , m_filler(QDir(folder).filePath(QStringLiteral("filler")))
{
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0)
        m_mounted = true;
    else
        m_error = QStringLiteral("cannot mount a small disk on %1: %2")
                      .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
}

SmallDisk::~SmallDisk()
{
    // Lazily: a connection may still hold a file there.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool SmallDisk::fill(qint64 leave)
{
    const int file = ::open(QFile::encodeName(m_filler).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (file < 0)
        return false;
    // Down to single bytes: what a block does not take, a byte may.
    const QByteArray block(4096, 'x');
    // Each size repeats until a write falls short or fails, then halves: 4096, 2048, and so on to
    // 1, after which 1 / 2 gives 0 and ends the loop.
    for (qsizetype size = block.size(); size > 0; size /= 2) {
        while (::write(file, block.constData(), size_t(size)) == size) { }
    }
    // Set by the last one-byte write, so nothing that may change errno can come between.
    const bool full = errno == ENOSPC;
    const off_t size = ::lseek(file, 0, SEEK_END);
    const bool left = leave <= 0 || (size >= leave && ::ftruncate(file, size - leave) == 0);
    ::close(file);
    return full && left;
}

void SmallDisk::release()
{
    QFile::remove(m_filler);
}
