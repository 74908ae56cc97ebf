// The program as it starts: the built binary beside its data, run as a shell
// with a file size limit (ulimit -f) runs it.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/types.h>

#include <csignal>

#include <gtest/gtest.h>

namespace {

// Whether the running process pid ignores signal, as its status says.
bool ignores(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigIgn:")) {
            bool ok = false;
            const quint64 mask = line.mid(7).trimmed().toULongLong(&ok, 16);
            return ok && (mask & (quint64(1) << (signal - 1))) != 0;
        }
    }
    return false;
}

TEST(ProgramStart, UnderAFileSizeLimitTheLimitsSignalLeavesTheProgramRunning)
{
    // The preferences and every other folder of the user are private to the
    // test; the program finds its data beside itself.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    for (const char *name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME" }) {
        const QString folder = home.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(QDir().mkpath(folder));
        environment.insert(QString::fromLatin1(name), folder);
    }

    QProcess program;
    program.setProgram(QStringLiteral(ORVIK_PROGRAM_DIR "/orvik-editor"));
    program.setProcessEnvironment(environment);
    // No file may grow at all, and the signal comes as it does to a program
    // started afresh, whatever this test program does with it: an ignored
    // signal stays ignored across exec, and only the program's own start-up
    // may ignore it.
    program.setChildProcessModifier([] {
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
        struct sigaction action
        { };
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        sigaction(SIGXFSZ, &action, nullptr);
    });
    program.start();
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();
    const qint64 pid = program.processId();

    // From its start on, a write over the limit fails as on a full disk.
    QDeadlineTimer deadline(30000);
    bool ignored = ignores(pid, SIGXFSZ);
    while (!ignored && !deadline.hasExpired() && !program.waitForFinished(50))
        ignored = ignores(pid, SIGXFSZ);
    EXPECT_TRUE(ignored) << (program.state() == QProcess::Running ? "the program runs, taking the signal"
                                                                  : "the program ended")
                         << "; it said: " << program.readAllStandardError().toStdString();

    // The signal such a write brings leaves it running.
    if (program.state() == QProcess::Running) {
        ::kill(pid_t(pid), SIGXFSZ);
        EXPECT_FALSE(program.waitForFinished(1000)) << "the program ended on the file size limit's signal";
    }
    program.kill();
    program.waitForFinished(10000);
}

} // namespace
