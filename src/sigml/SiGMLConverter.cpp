// Gestural SiGML through the external converter, a Java class found on the
// program folder's class path and run once per SiGML document.
#include "sigml/SiGML.h"

#include "platform/Folders.h"
#include "platform/Prompter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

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

void showJavaError(int code, const QString &output, const QString &inputPath)
{
    Prompter::instance().message(QStringLiteral("Java execution error code: ") + QString::number(code) + output
        + QStringLiteral("***") + SiGML::ConverterCommandLine(inputPath));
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

QString SiGML::ExecuteJava(const QString &inputPath)
{
    // An argument list, never a shell: the paths reach the converter unchanged.
    QProcess process;
    process.start(QStringLiteral("java"),
        { QStringLiteral("-cp"), Folders::programFolder(), QStringLiteral("SiGMLPlus.Convert"), inputPath });
    if (!process.waitForStarted(-1)) {
        showJavaError(CommandNotFound, QString(), inputPath);
        return QString();
    }
    process.closeWriteChannel();
    process.waitForFinished(-1);
    const QString output = QString::fromLatin1(process.readAllStandardOutput());
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return output;
    // A killed converter counts as a shell counts it.
    const int code = process.exitStatus() == QProcess::CrashExit ? 128 + process.exitCode() : process.exitCode();
    showJavaError(code, output + QString::fromLatin1(process.readAllStandardError()), inputPath);
    return QString();
}

QString SiGML::ConvertHNSSiGML2GesturalSiGML(const QString &sigml)
{
    const QString renumbered = RenumberGlosses(sigml);

    // A private folder, so that no other program can read or replace the
    // file; it goes with everything in it when the conversion ends.
    QTemporaryDir folder(QDir(Folders::temporaryFolder()).filePath(QStringLiteral("sigml-XXXXXX")));
    if (!folder.isValid()) {
        Prompter::instance().message(QStringLiteral("HNSSimgl.txt missing"));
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

    const QString output = ExecuteJava(inputPath);
    if (output.isEmpty())
        return QString();
    QString cleaned = output;
    cleaned.replace(u'\n', u'\r');
    cleaned.replace(u'\t', QStringLiteral("\r  "));
    const std::optional<QString> content = firstSigmlContent(cleaned);
    if (!content) {
        // Text without a document is no conversion.
        showJavaError(0, output, inputPath);
        return QString();
    }
    return WrapSiGML(*content);
}
