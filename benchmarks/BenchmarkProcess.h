#pragma once

#include <map>
#include <string>
#include <vector>

// What the benchmarks that measure in processes of their own share: starting
// themselves as a child and reading back the figures it prints, and the
// minimum and median of the runs.
namespace BenchmarkProcess {

// Milliseconds on the monotonic clock.
double nowMs();

struct Outcome
{
    std::map<std::string, double> values; // the name=value pairs the process printed
    double spawnedMs = 0; // when the process was started, on the monotonic clock
    long maxRssKb = 0; // of the whole process, from the kernel
};

// Runs a program (arguments[0], a path) with the environment of this one and
// the extra entries ("NAME=value"), and collects the name=value pairs it
// prints on its standard output, separated by spaces or line ends.
Outcome run(const std::vector<std::string> &arguments, const std::vector<std::string> &extraEnvironment = {});

// The number of runs a runner's "--runs N" asks for: at least 5, 9 without it.
int runsArgument(int argc, char **argv);

// The figures of several runs of one measurement.
struct Figures
{
    std::vector<double> values;
    double min() const;
    double median() const;
};

} // namespace BenchmarkProcess
