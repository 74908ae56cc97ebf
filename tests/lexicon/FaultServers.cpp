/*
 * Freezes, stops and restarts one server of a pair through a shell script. use() copies the pair's
 * coordinates from a file into environment variables, so it has to run before anything reads
 * those. Each object remembers whether it paused or stopped its server, and its destructor undoes
 * that.
 */
#include "FaultServers.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace LexiconTestSupport {

namespace {
QString folder()
{
    return QStringLiteral(ORVIK_FAULT_SERVERS_DIR);
}
} // namespace

bool FaultServers::use()
{
    QFile env(folder() + QStringLiteral("/env"));
    if (!env.open(QIODevice::ReadOnly))
        return false;
    // The script's lines: export NAME=value NAME='value' …
    static const QRegularExpression assignment(QStringLiteral("(ORVIK_TEST_\\w+)=('([^']*)'|(\\S*))"));
    bool any = false;
    for (const QString &line : QString::fromUtf8(env.readAll()).split(QLatin1Char('\n'))) {
        auto matches = assignment.globalMatch(line);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            // Group 3 is null unless the value was quoted: NAME='a b' gives a b from group 3,
            // NAME=5 gives 5 from group 4.
            const QString value = match.captured(3).isNull() ? match.captured(4) : match.captured(3);
            qputenv(match.captured(1).toLocal8Bit().constData(), value.toLocal8Bit());
            any = true;
        }
    }
    return any;
}

FaultServers::FaultServers(Store store)
    : m_server(store == Store::PostgreSQL ? QStringLiteral("pg") : QStringLiteral("my"))
{ }

FaultServers::~FaultServers()
{
    if (m_paused)
        control(QStringLiteral("resume"));
    if (m_down)
        control(QStringLiteral("up"));
}

void FaultServers::control(const QString &command)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("bash"),
        { QStringLiteral(ORVIK_SOURCE_DIR "/scripts/test-servers.sh"), command, folder(), m_server });
    const bool finished = script.waitForFinished(120000);
    // A failure or a wait beyond two minutes is recorded but does not return early, so the callers
    // still update their flags and the destructor still tries to bring the server back.
    EXPECT_TRUE(finished && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0)
        << "test-servers.sh " << command.toStdString() << " " << m_server.toStdString() << ": "
        << script.readAll().toStdString();
}

void FaultServers::pause()
{
    control(QStringLiteral("pause"));
    m_paused = true;
}

void FaultServers::resume()
{
    control(QStringLiteral("resume"));
    m_paused = false;
}

void FaultServers::down()
{
    control(QStringLiteral("down"));
    m_down = true;
}

void FaultServers::up()
{
    control(QStringLiteral("up"));
    m_down = false;
}

} // namespace LexiconTestSupport
