/*
 * Runs a program as a child with its standard output on a pipe, reads the figures it prints, and
 * then collects its exit status and peak memory. A pipe or start that fails ends the calling
 * benchmark with code 2, while a child that ends badly only causes a message, and the values it
 * printed are still returned.
 */
#include "BenchmarkProcess.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace BenchmarkProcess {

double nowMs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

Outcome run(const std::vector<std::string> &arguments, const std::vector<std::string> &extraEnvironment)
{
    int channel[2];
    if (pipe(channel) != 0)
        std::exit(2);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> environment;
    for (char **e = environ; *e; ++e)
        environment.emplace_back(*e);
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char *> envp;
    for (std::string &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    Outcome outcome;
    pid_t pid = 0;
    // Taken just before the start, so that a child's later reading of the same clock can be set
    // against it.
    outcome.spawnedMs = nowMs();
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(2);
    }
    posix_spawn_file_actions_destroy(&actions);
    // Without this the parent would itself hold the pipe open for writing, and read() would never
    // report its end.
    close(channel[1]);
    std::string output;
    char buffer[4096];
    // The output is drained before wait4(), because a child blocked on a full pipe would never
    // exit.
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, size_t(n));
    close(channel[0]);
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    outcome.maxRssKb = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "%s ended abnormally\n", argv[0]);
    for (const QByteArray &token : QByteArray::fromStdString(output).simplified().split(' ')) {
        const qsizetype equals = token.indexOf('=');
        // "first=12.5" is stored as 12.5 under "first". Tokens without a name or an equals sign
        // are skipped, and a repeated name keeps its last value.
        if (equals > 0)
            outcome.values[token.left(equals).toStdString()] = token.mid(equals + 1).toDouble();
    }
    return outcome;
}

double Figures::min() const
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

double Figures::median() const
{
    if (values.empty())
        return 0;
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    // Five values give the third; four give the mean of the second and third.
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

int runsArgument(int argc, char **argv)
{
    int runs = 9;
    // Arguments are read as pairs of name and value; "--runs 3" is raised to 5.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(5, std::atoi(argv[i + 1]));
    }
    return runs;
}

} // namespace BenchmarkProcess
