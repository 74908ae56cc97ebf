// Gestural SiGML through the external converter, a Java class found on the
// program folder's class path and run once per SiGML document.
#include "sigml/SiGML.h"

#include "platform/Folders.h"
#include "platform/OutsideText.h"
#include "platform/Prompter.h"
#include "sigml/SiGMLProgress.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>
#include <utility>

namespace {

const QString &inputFileName()
{
    static const QString name = QStringLiteral("HNSSiGML.txt");
    return name;
}

// The exit code a shell gives for a command it cannot find.
constexpr int CommandNotFound = 127;

// A path as a shell takes it unchanged: characters special to the shell
// escaped with a backslash.
QString shellForm(const QString &path)
{
    static const QString plain = QStringLiteral("+-./:=@_,%^");
    QString out;
    for (const QChar c : path) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && !plain.contains(c))
            out += u'\\';
        out += c;
    }
    return out;
}

std::chrono::milliseconds s_timeLimit = std::chrono::seconds(60);

// How a converter run ended.
enum class RunEnd { Finished, Cancelled, TimedOut };

QString converterClassPath()
{
    return QDir(Folders::programFolder()).filePath(QStringLiteral("SiGMLPlus/Convert.class"));
}

// A failure ends the build: the progress goes before the message, so that
// the message is not shown over a window that still counts.
void tell(SiGMLProgress *progress, const QString &text)
{
    if (progress)
        progress->finish();
    Prompter::instance().message(text);
}

// The failure as the converter reports it, its output cut to a size a
// message box can show; explanation, when given, follows as a paragraph.
void showJavaError(SiGMLProgress *progress, int code, const QString &output, const QString &inputPath,
    const QString &explanation = QString())
{
    QString text = QStringLiteral("Java execution error code: ") + QString::number(code) + OutsideText::bounded(output)
        + QStringLiteral("***") + SiGML::ConverterCommandLine(inputPath);
    if (!explanation.isEmpty())
        text += QStringLiteral("\n\n") + explanation;
    tell(progress, text);
}

// Where the converter is looked for, said when it could not run at all.
QString converterMissingText()
{
    return QStringLiteral("The converter is expected as SiGMLPlus/Convert.class beside the program (%1), and java "
                          "must be on the PATH.")
        .arg(QDir::toNativeSeparators(converterClassPath()));
}

QString secondsText(std::chrono::milliseconds limit)
{
    return QString::number(double(limit.count()) / 1000.0, 'g', 6);
}

// A `sigml` start tag, with or without attributes.
const QRegularExpression &sigmlStartTag()
{
    static const QRegularExpression tag(
        QStringLiteral("<sigml(?:\\s[^>]*)?>"), QRegularExpression::CaseInsensitiveOption);
    return tag;
}

// The text after the first `sigml` start tag, up to the next start tag and
// the first "</sigml>"; nothing when there is no start tag.
std::optional<QString> firstSigmlContent(const QString &text)
{
    const QRegularExpressionMatch start = sigmlStartTag().match(text);
    if (!start.hasMatch())
        return std::nullopt;
    QString content = text.mid(start.capturedEnd());
    const QRegularExpressionMatch next = sigmlStartTag().match(content);
    if (next.hasMatch())
        content.truncate(next.capturedStart());
    const qsizetype end = content.indexOf(QLatin1String("</sigml>"), 0, Qt::CaseInsensitive);
    if (end >= 0)
        content.truncate(end);
    return content;
}

} // namespace

QString SiGML::RenumberGlosses(const QString &sigml)
{
    static const QRegularExpression gloss(
        QStringLiteral(" gloss=\"[^\"]*\""), QRegularExpression::CaseInsensitiveOption);
    QString out;
    out.reserve(sigml.size());
    qsizetype from = 0;
    int number = 1;
    for (const QRegularExpressionMatch &match : gloss.globalMatch(sigml)) {
        out += QStringView(sigml).mid(from, match.capturedStart() - from);
        out += QStringLiteral(" gloss=\"") + QString::number(number++) + u'"';
        from = match.capturedEnd();
    }
    out += QStringView(sigml).mid(from);
    return out;
}

QString SiGML::ConverterCommandLine(const QString &inputPath)
{
    return QStringLiteral("java -cp ") + shellForm(Folders::programFolder()) + QStringLiteral(" SiGMLPlus.Convert ")
        + shellForm(inputPath);
}

std::chrono::milliseconds SiGML::ConverterTimeLimit()
{
    return s_timeLimit;
}

std::chrono::milliseconds SiGML::setConverterTimeLimit(std::chrono::milliseconds limit)
{
    return std::exchange(s_timeLimit, limit);
}

QString SiGML::ExecuteJava(const QString &inputPath, SiGMLProgress *progress)
{
    // An argument list, never a shell: the paths reach the converter unchanged.
    QProcess process;
    process.start(QStringLiteral("java"),
        { QStringLiteral("-cp"), Folders::programFolder(), QStringLiteral("SiGMLPlus.Convert"), inputPath });
    if (!process.waitForStarted(-1)) {
        showJavaError(progress, CommandNotFound, QString(), inputPath, converterMissingText());
        return QString();
    }
    process.closeWriteChannel();

    // The event loop keeps running while the converter works, so that the
    // windows paint and Cancel can be pressed; the progress window's modality
    // keeps every other window from taking input meanwhile. A converter that
    // is cancelled or runs out of time is killed, and the loop ends when it
    // is gone.
    RunEnd end = RunEnd::Finished;
    QEventLoop loop;
    const auto stop = [&end, &process](RunEnd why) {
        if (end != RunEnd::Finished)
            return;
        end = why;
        process.kill();
    };
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&stop] { stop(RunEnd::TimedOut); });
    if (progress)
        QObject::connect(progress, &SiGMLProgress::cancelRequested, &loop, [&stop] { stop(RunEnd::Cancelled); });
    limit.start(s_timeLimit);
    if (process.state() != QProcess::NotRunning)
        loop.exec();

    switch (end) {
    case RunEnd::Cancelled:
        tell(progress,
            QStringLiteral("The SiGML+ export was cancelled: the converter was stopped and no file was written."));
        return QString();
    case RunEnd::TimedOut:
        tell(progress,
            QStringLiteral("The converter did not finish within %1 s and was stopped: the "
                           "SiGML+ export ended without writing a file.")
                .arg(secondsText(s_timeLimit)));
        return QString();
    case RunEnd::Finished:
        break;
    }

    const QString output = QString::fromLatin1(process.readAllStandardOutput());
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return output;
    // A killed converter counts as a shell counts it.
    const int code = process.exitStatus() == QProcess::CrashExit ? 128 + process.exitCode() : process.exitCode();
    showJavaError(progress, code, output + QString::fromLatin1(process.readAllStandardError()), inputPath,
        QFileInfo::exists(converterClassPath()) ? QString() : converterMissingText());
    return QString();
}

QString SiGML::ConvertHNSSiGML2GesturalSiGML(const QString &sigml, SiGMLProgress *progress)
{
    const QString renumbered = RenumberGlosses(sigml);

    // A private folder, so that no other program can read or replace the
    // file; it goes with everything in it when the conversion ends.
    QTemporaryDir folder(QDir(Folders::temporaryFolder()).filePath(QStringLiteral("sigml-XXXXXX")));
    if (!folder.isValid()) {
        tell(progress, QStringLiteral("HNSSimgl.txt missing"));
        return QString();
    }
    const QString inputPath = folder.filePath(inputFileName());
    {
        QFile input(inputPath);
        if (!input.open(QIODevice::WriteOnly))
            return QString();
        const QByteArray bytes = renumbered.toUtf8();
        if (input.write(bytes) != bytes.size())
            return QString();
    }

    const QString output = ExecuteJava(inputPath, progress);
    if (output.isEmpty())
        return QString();
    QString cleaned = output;
    cleaned.replace(u'\n', u'\r');
    cleaned.replace(u'\t', QStringLiteral("\r  "));
    const std::optional<QString> content = firstSigmlContent(cleaned);
    if (!content) {
        // Text without a document is no conversion.
        showJavaError(progress, 0, output, inputPath,
            QStringLiteral("The converter ended without an error but gave no SiGML: its output holds no <sigml>."));
        return QString();
    }
    return WrapSiGML(*content);
}
