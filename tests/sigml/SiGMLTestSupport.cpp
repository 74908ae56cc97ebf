#include "SiGMLTestSupport.h"

#include "platform/Folders.h"
#include "xml/MyXMLContainer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>

void PrintTo(const QString &text, std::ostream *out)
{
    QString shown = text;
    shown.replace(u'\r', QStringLiteral("\\r"))
        .replace(u'\t', QStringLiteral("\\t"))
        .replace(u'\n', QStringLiteral("\\n"));
    *out << '"' << shown.toStdString() << '"';
}

namespace SiGMLTestSupport {

MyXMLElementRef parsedElement(const QString &text)
{
    MyXMLContainer container(text, false);
    return container.GetElement(1);
}

QString crLines(std::initializer_list<const char *> lines)
{
    QString text;
    for (const char *line : lines)
        text += QString::fromUtf8(line) + u'\r';
    return text;
}

bool waitFor(const std::function<bool()> &done, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

namespace {
const char *const ModeVariable = "ORVIK_CONVERTER_MODE";
const char *const LogVariable = "ORVIK_CONVERTER_LOG";
const QString ProgramFolderName = QStringLiteral("program folder 'one'");
} // namespace

ConverterFixture::ConverterFixture()
    : m_oldMode(qgetenv(ModeVariable))
    , m_oldLog(qgetenv(LogVariable))
{
    const QDir root(m_root.path());
    root.mkpath(ProgramFolderName + QStringLiteral("/SiGMLPlus"));
    root.mkpath(QStringLiteral("temporary"));
    root.mkpath(QStringLiteral("log"));
    const QString classes = QStringLiteral(ORVIK_TEST_CONVERTER_CLASSES);
    m_available = !classes.isEmpty()
        && QFile::copy(classes + QStringLiteral("/SiGMLPlus/Convert.class"),
            programFolder() + QStringLiteral("/SiGMLPlus/Convert.class"));
    Folders::setProgramFolder(programFolder());
    Folders::setTemporaryFolder(temporaryFolder());
    qputenv(LogVariable, root.filePath(QStringLiteral("log")).toLocal8Bit());
    qputenv(ModeVariable, "echo");
}

ConverterFixture::~ConverterFixture()
{
    Folders::setProgramFolder(QString());
    Folders::setTemporaryFolder(QString());
    qputenv(ModeVariable, m_oldMode);
    qputenv(LogVariable, m_oldLog);
}

void ConverterFixture::setMode(const QString &mode)
{
    qputenv(ModeVariable, mode.toLocal8Bit());
}

void ConverterFixture::setOutput(const QByteArray &bytes)
{
    const QString path = QDir(m_root.path()).filePath(QStringLiteral("output.bin"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    setMode(QStringLiteral("file:") + path);
}

QString ConverterFixture::programFolder() const
{
    return QDir(m_root.path()).filePath(ProgramFolderName);
}

QString ConverterFixture::temporaryFolder() const
{
    return QDir(m_root.path()).filePath(QStringLiteral("temporary"));
}

int ConverterFixture::runs() const
{
    int count = 0;
    while (QFile::exists(QDir(m_root.path()).filePath(QStringLiteral("log/run-%1.args").arg(count + 1))))
        ++count;
    return count;
}

QStringList ConverterFixture::arguments(int run) const
{
    QFile file(QDir(m_root.path()).filePath(QStringLiteral("log/run-%1.args").arg(run)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

QByteArray ConverterFixture::input(int run) const
{
    QFile file(QDir(m_root.path()).filePath(QStringLiteral("log/run-%1.input").arg(run)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList ConverterFixture::leftovers() const
{
    QStringList files;
    QDirIterator it(
        temporaryFolder(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

} // namespace SiGMLTestSupport
