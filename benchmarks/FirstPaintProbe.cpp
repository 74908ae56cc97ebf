// Loaded into the unchanged program with LD_PRELOAD by orvik_open_benchmark:
// when the application object exists, it watches the events for the first
// paint of a document window; once that paint pass is done it writes the
// time (monotonic clock, milliseconds) and the process's peak RSS (KB) to
// the file named by ORVIK_FIRST_PAINT_OUT and ends the process.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

long peakRssKb()
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long value = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            value = std::atol(line + 6);
            break;
        }
    }
    std::fclose(status);
    return value;
}

void report()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    const double ms = double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    if (const char *path = std::getenv("ORVIK_FIRST_PAINT_OUT")) {
        if (FILE *out = std::fopen(path, "w")) {
            std::fprintf(out, "%.3f %ld\n", ms, peakRssKb());
            std::fclose(out);
        }
    }
    _exit(0);
}

class FirstPaintFilter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            const QWidget *window = static_cast<QWidget *>(watched)->window();
            if (window && window->inherits("TextWindow")) {
                m_seen = true;
                // After the rest of this paint pass (the window's children).
                QTimer::singleShot(0, [] { report(); });
            }
        }
        return false;
    }

private:
    bool m_seen = false;
};

void install()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintFilter);
}

struct Registration
{
    Registration() { qAddPreRoutine(install); }
} registration;

} // namespace
