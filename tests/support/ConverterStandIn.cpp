#include "support/ConverterStandIn.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {
const char *const ModeVariable = "ORVIK_CONVERTER_MODE";
const char *const LogVariable = "ORVIK_CONVERTER_LOG";

// Creates the folder as well as naming it, so that the scopes in the constructor's initialiser
// list are given a path that exists.
QString below(const QTemporaryDir &root, const QString &name)
{
    const QString path = root.filePath(name);
    QDir().mkpath(path);
    return path;
}
} // namespace

ConverterStandIn::ConverterStandIn()
    : m_programFolder { below(m_root, QStringLiteral("program folder 'one'")) }
    , m_temporaryFolder { below(m_root, QStringLiteral("temporary")) }
    , m_oldMode(qgetenv(ModeVariable))
    , m_oldLog(qgetenv(LogVariable))
{
    const QString classes = QStringLiteral(ORVIK_TEST_CONVERTER_CLASSES);
    QDir(programFolder()).mkpath(QStringLiteral("SiGMLPlus"));
    m_available = !classes.isEmpty()
        && QFile::copy(classes + QStringLiteral("/SiGMLPlus/Convert.class"),
            programFolder() + QStringLiteral("/SiGMLPlus/Convert.class"));
    // The earlier values were saved in the initialiser list, before this overwrites them.
    qputenv(LogVariable, below(m_root, QStringLiteral("log")).toLocal8Bit());
    qputenv(ModeVariable, "echo");
}

ConverterStandIn::~ConverterStandIn()
{
    qputenv(ModeVariable, m_oldMode);
    qputenv(LogVariable, m_oldLog);
}

void ConverterStandIn::setMode(const QString &mode)
{
    qputenv(ModeVariable, mode.toLocal8Bit());
}

void ConverterStandIn::setOutput(const QByteArray &bytes)
{
    const QString path = m_root.filePath(QStringLiteral("output.bin"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    // The mode carries the path and not the bytes, so the output may hold zero bytes, which an
    // environment variable cannot.
    setMode(QStringLiteral("file:") + path);
}

QString ConverterStandIn::programFolder() const
{
    return m_root.filePath(QStringLiteral("program folder 'one'"));
}

QString ConverterStandIn::temporaryFolder() const
{
    return m_root.filePath(QStringLiteral("temporary"));
}

QString ConverterStandIn::logFile(const QString &pattern, int run) const
{
    // The run number fills the %1, so run 2 of "run-%1.args" is log/run-2.args.
    return m_root.filePath(QStringLiteral("log/") + pattern.arg(run));
}

int ConverterStandIn::runs() const
{
    int count = 0;
    // Runs are numbered from 1 without gaps: the count ends at the first number that has no
    // argument file.
    while (QFile::exists(logFile(QStringLiteral("run-%1.args"), count + 1)))
        ++count;
    return count;
}

QStringList ConverterStandIn::arguments(int run) const
{
    QFile file(logFile(QStringLiteral("run-%1.args"), run));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

QByteArray ConverterStandIn::input(int run) const
{
    QFile file(logFile(QStringLiteral("run-%1.input"), run));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 ConverterStandIn::processId(int run) const
{
    QFile file(logFile(QStringLiteral("run-%1.pid"), run));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toLongLong() : 0;
}

bool ConverterStandIn::processExists(qint64 id)
{
    // processId() gives 0 for a run not yet recorded, which counts as no process. The lookup
    // relies on the /proc folder of Linux.
    return id > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(id));
}

QStringList ConverterStandIn::leftovers() const
{
    QStringList files;
    // Hidden entries are listed too, so a leftover whose name starts with a dot is not missed.
    QDirIterator it(
        temporaryFolder(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}
