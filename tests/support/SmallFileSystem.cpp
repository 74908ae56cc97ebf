/*
 * Mounts a tmpfs on a private temporary folder by running the mount and umount programs, and keeps
 * mount's merged output as the error text. fill() sizes its file from the free space the system
 * reports instead of writing until it fails.
 */
#include "SmallFileSystem.h"

#include <QFile>
#include <QProcess>

#include <sys/statvfs.h>

namespace {
bool runs(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool done
        = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (output)
        *output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return done;
}
} // namespace

SmallFileSystem::SmallFileSystem(qint64 bytes)
{
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    // The size is given in whole kibibytes, rounded up: 1000 bytes become 1k and 1025 become 2k.
    m_mounted = runs(QStringLiteral("mount"),
        { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
            QStringLiteral("size=%1k,mode=0700").arg((bytes + 1023) / 1024), QStringLiteral("tmpfs"), m_folder.path() },
        &m_error);
}

SmallFileSystem::~SmallFileSystem()
{
    // Lazily: a file still open in it must not keep the mount.
    if (m_mounted)
        runs(QStringLiteral("umount"), { QStringLiteral("-l"), m_folder.path() }, nullptr);
}

QString SmallFileSystem::filePath(const QString &name) const
{
    return m_folder.filePath(name);
}

bool SmallFileSystem::fill(qint64 leave)
{
    struct statvfs space
    { };
    if (::statvfs(m_folder.path().toLocal8Bit().constData(), &space) != 0)
        return false;
    const qint64 free = qint64(space.f_bavail) * qint64(space.f_frsize);
    QFile filler(filePath(QStringLiteral("filler")));
    // Having no more than leave bytes free already counts as success; otherwise false means the
    // file did not open.
    if (free <= leave || !filler.open(QIODevice::WriteOnly))
        return free <= leave;
    const QByteArray block(4096, 'x');
    for (qint64 written = 0; written + block.size() <= free - leave; written += block.size()) {
        if (filler.write(block) != block.size())
            return false;
    }
    // QFile buffers what it is given, so a lack of room may show only here.
    return filler.flush();
}
