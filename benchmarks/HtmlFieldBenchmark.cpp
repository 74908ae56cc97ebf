// The HTML field rendering styled HTML of 10 KB, 100 KB and 1 MB and showing
// it (the first paint, offscreen): the first time in a fresh process and after
// warm-up, with the instructions of each from callgrind. What each figure
// includes is described in README.md beside this file.
//
//   html_field_benchmark [--runs N] [--no-instructions]
//   html_field_benchmark --child KB          (one run: first=… steady=… ms)
//
// Pin it to one core: taskset -c 3 ...
#include "BenchmarkProcess.h"
#include "controls/windows/HTMLField.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using BenchmarkProcess::Figures;
using BenchmarkProcess::nowMs;

const int Sizes[] = { 10, 100, 1000 }; // KB

// An explanation as the mouth chooser shows them, repeated to size: headings,
// paragraphs, bold and italic runs, font faces, sizes and colours, links,
// anchors, list items and entities; about 40 styled runs per KB.
QString styledHtml(int kilobytes)
{
    QString html = QStringLiteral("<html><head><title>Mouth gestures</title></head>"
                                  "<body bgcolor=#FFFFF0 text=#202020 link=#0000C0>\n");
    for (int n = 0; html.size() < kilobytes * 1024; ++n) {
        html += QStringLiteral("<h2><a name=g%1>Gesture %1</a></h2>\n"
                               "<p>The <b>lips</b> are <i>rounded</i> and <b><i>pushed</i></b> forward; "
                               "see <a href=#g%2>gesture %2</a> and <a href=mouth%1.html>the picture</a>.\n"
                               "<font face=Courier size=+2 color=#A00000>maUs</font> &amp; "
                               "<font color=#00A000>ba&szlig;</font> <small>(<i>rare</i>)</small></p>\n"
                               "<ul><li><b>Cheeks</b>: puffed<li><i>Tongue</i>: visible</ul>\n")
                    .arg(n)
                    .arg(n + 1);
    }
    return html + QStringLiteral("</body></html>\n");
}

// Renders into a new field and paints it once, as the chooser shows it.
double renderAndShow(const QString &html)
{
    const double start = nowMs();
    HTMLField field;
    field.resize(500, 400);
    field.Render(html);
    QImage image(field.size(), QImage::Format_ARGB32_Premultiplied);
    field.render(&image);
    return nowMs() - start;
}

// Apart, so that callgrind counts each on its own (--toggle-collect). gcc
// would fold the two alike functions into one; clang folds none unless asked
// and does not know noipa.
#if defined(__clang__)
#define KEPT_APART __attribute__((noinline))
#else
#define KEPT_APART __attribute__((noinline, noipa))
#endif

KEPT_APART double firstRenderAndShow(const QString &html)
{
    return renderAndShow(html);
}

KEPT_APART double steadyRenderAndShow(const QString &html)
{
    return renderAndShow(html);
}

int child(int argc, char **argv, int kilobytes)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString html = styledHtml(kilobytes);
    const double first = firstRenderAndShow(html);
    for (int i = 0; i < 2; ++i)
        renderAndShow(html);
    const double steady = steadyRenderAndShow(html);
    std::printf("first=%.3f steady=%.3f\n", first, steady);
    return 0;
}

// The instructions of the first and of the steady render and show, from a
// callgrind run of a child; 0 when valgrind is not at hand.
std::pair<double, double> instructions(const std::string &self, int kilobytes)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("callgrind.out"));
    QProcess valgrind;
    valgrind.setProcessChannelMode(QProcess::MergedChannels);
    valgrind.start(QStringLiteral("valgrind"),
        { QStringLiteral("--tool=callgrind"), QStringLiteral("--collect-atstart=no"),
            QStringLiteral("--toggle-collect=*firstRenderAndShow*"),
            QStringLiteral("--toggle-collect=*steadyRenderAndShow*"), QStringLiteral("--callgrind-out-file=") + out,
            QString::fromStdString(self), QStringLiteral("--child"), QString::number(kilobytes) });
    if (!valgrind.waitForFinished(-1) || valgrind.exitCode() != 0)
        return { 0, 0 };
    // callgrind_annotate gives the inclusive cost of each function.
    QProcess annotate;
    annotate.start(QStringLiteral("callgrind_annotate"), { QStringLiteral("--inclusive=yes"), out });
    if (!annotate.waitForFinished(-1))
        return { 0, 0 };
    double first = 0, steady = 0;
    for (const QByteArray &line : annotate.readAllStandardOutput().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        const double count = QString::fromLatin1(trimmed.left(trimmed.indexOf(' '))).remove(u',').toDouble();
        if (trimmed.contains("firstRenderAndShow"))
            first = std::max(first, count);
        else if (trimmed.contains("steadyRenderAndShow"))
            steady = std::max(steady, count);
    }
    return { first, steady };
}

int runner(int argc, char **argv)
{
    int runs = 9;
    bool counting = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(5, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--no-instructions") == 0)
            counting = false;
    }
    QCoreApplication application(argc, argv);
    const std::string self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath().toStdString();

    std::printf("HTML field: Render of styled HTML and the first paint of the field (offscreen)\n"
                "%d runs, one process per size and run, sizes alternating; ms, instructions from callgrind\n\n",
        runs);
    std::printf("%-8s %6s   %9s %9s %10s   %9s %9s %10s\n", "html", "chars", "first min", "median", "instr.",
        "steady min", "median", "instr.");
    Figures first[std::size(Sizes)], steady[std::size(Sizes)];
    for (int r = 0; r < runs; ++r) {
        for (size_t k = 0; k < std::size(Sizes); ++k) {
            const size_t size = (r + k) % std::size(Sizes); // each run starts with another size
            BenchmarkProcess::Outcome outcome = BenchmarkProcess::run({ self, "--child", std::to_string(Sizes[size]) });
            if (!outcome.values.count("first")) {
                std::printf("the %d KB run did not measure\n", Sizes[size]);
                return 1;
            }
            first[size].values.push_back(outcome.values["first"]);
            steady[size].values.push_back(outcome.values["steady"]);
        }
    }
    for (size_t size = 0; size < std::size(Sizes); ++size) {
        const std::pair<double, double> counted = counting ? instructions(self, Sizes[size]) : std::pair(0.0, 0.0);
        std::printf("%5d KB %6lld   %9.2f %9.2f %9.1fM   %9.2f %9.2f %9.1fM\n", Sizes[size],
            static_cast<long long>(styledHtml(Sizes[size]).size()), first[size].min(), first[size].median(),
            counted.first / 1e6, steady[size].min(), steady[size].median(), counted.second / 1e6);
    }
    std::printf("goal: 1 MB rendered and shown in at most 1000 ms\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv, std::atoi(argv[2]));
    return runner(argc, argv);
}
