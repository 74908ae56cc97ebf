// Opening and saving the benchmark's signed-text documents (a repetitive and
// a varied one) with the program's XML toolkit, libxml2 and pugixml, each
// measurement in a process of its own and the libraries in alternating
// order, every process with the same memory treatment; beside the times the
// instructions of each library's first open; optionally the program itself,
// from its command line to the first paint of the document window. What
// each figure includes is described in README.md beside this file.
//
//   orvik_open_benchmark [--runs N] [--file PATH] [--instructions auto|none]
//                        [--editor PROGRAM --probe LIBRARY]
//   orvik_open_benchmark --make-document PATH [varied]   (writes a document)
//   orvik_open_benchmark --child FIGURE LIBRARY PATH     (one measurement)
//
// Pin it to one core for stable figures: taskset -c 3 orvik_open_benchmark ...

#include "BenchmarkDocument.h"
#include "BenchmarkProcess.h"
#include "platform/LargeBuffer.h"
#include "platform/Prompter.h"
#include "xml/LargePages.h"
#include "xml/MyXMLContainer.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <pugixml.hpp>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#ifdef __linux__
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#endif

namespace {

using BenchmarkProcess::Figures;
using BenchmarkProcess::nowMs;
using BenchmarkProcess::Outcome;
using BenchmarkProcess::run;

const char *const libraries[] = { "orvik", "libxml2", "pugixml" };

// A field of /proc/self/status in kilobytes ("VmRSS", "VmHWM").
long statusKb(const char *field)
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long value = -1;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            value = std::atol(line + length + 1);
            break;
        }
    }
    std::fclose(status);
    return value;
}

// The file's bytes in memory taken as our own parser takes it (fresh
// memory, large pages for a large file), so that every library reads from
// memory of the same kind.
class FileBytes
{
public:
    explicit FileBytes(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            std::exit(2);
        }
        m_size = std::size_t(file.size());
        // One byte more, for libraries that want the text terminated.
        m_buffer = std::make_unique<LargePages::Buffer>(m_size + 1);
        if (file.read(m_buffer->data(), qint64(m_size)) != qint64(m_size))
            std::exit(2);
        m_buffer->data()[m_size] = 0;
    }
    char *data() const { return m_buffer->data(); }
    std::size_t size() const { return m_size; }

private:
    std::size_t m_size = 0;
    std::unique_ptr<LargePages::Buffer> m_buffer;
};

// Counts the instructions that this process executes between start() and
// stop(), from the processor's counter where the system lets a process read
// it (many virtual machines do not: then a count comes from valgrind, see
// instructionsUnderValgrind()). Under valgrind, start() and stop() also
// switch its counting on and off.
class InstructionCounter
{
public:
    InstructionCounter()
    {
#ifdef __linux__
        perf_event_attr attributes {};
        attributes.type = PERF_TYPE_HARDWARE;
        attributes.size = sizeof attributes;
        attributes.config = PERF_COUNT_HW_INSTRUCTIONS;
        attributes.disabled = 1;
        attributes.exclude_kernel = 1;
        attributes.exclude_hv = 1;
        m_fd = int(syscall(SYS_perf_event_open, &attributes, 0, -1, -1, 0));
#endif
    }
    ~InstructionCounter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    InstructionCounter(const InstructionCounter &) = delete;
    InstructionCounter &operator=(const InstructionCounter &) = delete;

    void start()
    {
#ifdef CALLGRIND_TOGGLE_COLLECT
        CALLGRIND_TOGGLE_COLLECT;
#endif
#ifdef __linux__
        if (m_fd >= 0) {
            ioctl(m_fd, PERF_EVENT_IOC_RESET, 0);
            ioctl(m_fd, PERF_EVENT_IOC_ENABLE, 0);
        }
#endif
    }
    // The count, -1 when the counter cannot be read.
    long long stop()
    {
        long long count = -1;
#ifdef __linux__
        if (m_fd >= 0) {
            ioctl(m_fd, PERF_EVENT_IOC_DISABLE, 0);
            if (read(m_fd, &count, sizeof count) != sizeof count)
                count = -1;
        }
#endif
#ifdef CALLGRIND_TOGGLE_COLLECT
        CALLGRIND_TOGGLE_COLLECT;
#endif
        return count;
    }

private:
    int m_fd = -1;
};

// Message boxes of a failed parse would only be counted.
class SilentPrompter : public Prompter
{
public:
    void message(const QString &) override { }
};

constexpr unsigned pugiOptions = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_declaration
    | pugi::parse_doctype | pugi::parse_comments | pugi::parse_pi;

// One library's document, opened from the file as a user opens it: the
// file's bytes read, decoded as the library does, and the tree built.
class Document
{
public:
    virtual ~Document() = default;
    // Reads the file and builds the tree.
    virtual void open(const QString &path) = 0;
    virtual void free() = 0;
    // The document as UTF-8 text, as saving writes it.
    virtual size_t write() = 0;
    // A figure that shows the whole tree was built.
    virtual long elementCount() = 0;
};

class OrvikDocument : public Document
{
public:
    // largeBuffer: the UTF-8 text made in a buffer of large pages
    // (LargeBuffer::toUtf8), otherwise by QString::toUtf8() as the document
    // window saves today.
    explicit OrvikDocument(bool largeBuffer = false)
        : m_largeBuffer(largeBuffer)
    { }
    void open(const QString &path) override { m_container = std::make_unique<MyXMLContainer>(QFileInfo(path)); }
    void free() override { m_container.reset(); }
    size_t write() override
    {
        const QString text = m_container->GetXMLString();
        return size_t(m_largeBuffer ? LargeBuffer::toUtf8(text).size() : text.toUtf8().size());
    }
    long elementCount() override { return count(*m_container); }

private:
    static long count(const MyXMLElement &element)
    {
        long n = 1;
        for (int i = 1; i <= element.ElementCount(); ++i)
            n += count(*element.GetElement(i));
        return n;
    }
    bool m_largeBuffer;
    std::unique_ptr<MyXMLContainer> m_container;
};

class Libxml2Document : public Document
{
public:
    ~Libxml2Document() override { free(); }
    // The options the program would use: none.
    void open(const QString &path) override
    {
        const FileBytes bytes(path);
        m_doc = xmlReadMemory(bytes.data(), int(bytes.size()), "document.xml", nullptr, 0);
    }
    void free() override
    {
        if (m_doc)
            xmlFreeDoc(m_doc);
        m_doc = nullptr;
    }
    size_t write() override
    {
        xmlChar *out = nullptr;
        int size = 0;
        xmlDocDumpMemory(m_doc, &out, &size);
        xmlFree(out);
        return size_t(size);
    }
    long elementCount() override { return m_doc ? count(xmlDocGetRootElement(m_doc)) + 1 : 0; }

private:
    static long count(xmlNodePtr node)
    {
        long n = 1;
        for (xmlNodePtr child = node->children; child; child = child->next) {
            if (child->type == XML_ELEMENT_NODE)
                n += count(child);
        }
        return n;
    }
    xmlDocPtr m_doc = nullptr;
};

// In situ: the tree points into the file's bytes, which it keeps.
class PugixmlDocument : public Document
{
public:
    void open(const QString &path) override
    {
        m_bytes = std::make_unique<FileBytes>(path);
        m_doc = std::make_unique<pugi::xml_document>();
        m_doc->load_buffer_inplace(m_bytes->data(), m_bytes->size(), pugiOptions, pugi::encoding_utf8);
    }
    void free() override
    {
        m_doc.reset();
        m_bytes.reset();
    }
    size_t write() override
    {
        struct StringWriter : pugi::xml_writer
        {
            std::string text;
            void write(const void *data, size_t size) override { text.append(static_cast<const char *>(data), size); }
        } writer;
        writer.text.reserve(m_bytes->size());
        m_doc->save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
        return writer.text.size();
    }
    long elementCount() override { return count(*m_doc); }

private:
    static long count(const pugi::xml_node &node)
    {
        long n = 1;
        for (const pugi::xml_node &child : node.children()) {
            if (child.type() == pugi::node_element)
                n += count(child);
        }
        return n;
    }
    std::unique_ptr<FileBytes> m_bytes;
    std::unique_ptr<pugi::xml_document> m_doc;
};

std::unique_ptr<Document> makeDocument(const std::string &library)
{
    if (library == "orvik")
        return std::make_unique<OrvikDocument>();
    if (library == "orvik-large-buffer")
        return std::make_unique<OrvikDocument>(true);
    if (library == "libxml2")
        return std::make_unique<Libxml2Document>();
    return std::make_unique<PugixmlDocument>();
}

// The measurements made inside one child process; each prints one line of
// name=value pairs and ends the process without tearing anything down.
int child(const std::string &figure, const std::string &library, const QString &path)
{
    SilentPrompter prompter;
    Prompter::install(&prompter);
    xmlInitParser();
    const auto document = makeDocument(library);
    if (figure == "first") {
        // The first open in this process: nothing has warmed the allocator.
        InstructionCounter instructions;
        const long rssBefore = statusKb("VmRSS");
        const double start = nowMs();
        instructions.start();
        document->open(path);
        const long long executed = instructions.stop();
        const double opened = nowMs();
        const long peak = statusKb("VmHWM");
        std::printf("open=%.3f peakKb=%ld rssBeforeKb=%ld elements=%ld instructions=%lld\n", opened - start, peak,
            rssBefore, document->elementCount(), executed);
    } else if (figure == "warm") {
        // After two opens and frees of the same document.
        for (int i = 0; i < 2; ++i) {
            document->open(path);
            document->free();
        }
        const double start = nowMs();
        document->open(path);
        const double opened = nowMs();
        document->free();
        const double freed = nowMs();
        std::printf("open=%.3f openFree=%.3f\n", opened - start, freed - start);
    } else if (figure == "write") {
        // The first write after the open, then a third one after another.
        document->open(path);
        double start = nowMs();
        document->write();
        const double first = nowMs() - start;
        document->write();
        start = nowMs();
        const size_t bytes = document->write();
        std::printf("firstWrite=%.3f write=%.3f bytes=%zu\n", first, nowMs() - start, bytes);
    } else if (figure == "read") {
        const double start = nowMs();
        const FileBytes bytes(path);
        std::printf("read=%.3f bytes=%zu\n", nowMs() - start, bytes.size());
    }
    std::fflush(stdout);
    _exit(0);
}

void printRow(const char *label, std::map<std::string, Figures> &byLibrary)
{
    Figures &ours = byLibrary["orvik"];
    Figures &libxml2 = byLibrary["libxml2"];
    Figures &pugixml = byLibrary["pugixml"];
    std::printf("%-34s %8.1f %8.1f   %8.1f %8.1f   %8.1f %8.1f   %6.2f %6.2f\n", label, ours.min(), ours.median(),
        libxml2.min(), libxml2.median(), pugixml.min(), pugixml.median(), ours.median() / libxml2.median(),
        ours.median() / pugixml.median());
}

// The instructions of one library's first open, counted by callgrind (the
// child switches its counting on for the open alone); -1 when valgrind is
// not at hand or counted nothing.
double instructionsUnderValgrind(
    const std::string &valgrind, const std::string &self, const std::string &library, const std::string &path)
{
    if (valgrind.empty())
        return -1;
    QTemporaryDir folder;
    const std::string out = folder.filePath(QStringLiteral("callgrind.out")).toStdString();
    run({ valgrind, "--tool=callgrind", "--collect-atstart=no", "--callgrind-out-file=" + out, "--log-file=/dev/null",
        self, "--child", "first", library, path });
    QFile profile(QString::fromStdString(out));
    if (!profile.open(QIODevice::ReadOnly))
        return -1;
    double total = -1;
    while (!profile.atEnd()) {
        const QByteArray line = profile.readLine().trimmed();
        if (line.startsWith("totals:") || line.startsWith("summary:"))
            total = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble();
    }
    return total > 0 ? total : -1;
}

// Every figure of one document, its table printed at the end.
void measure(
    const std::string &self, const std::string &label, const std::string &path, int runs, const std::string &valgrind)
{
    const double fileMb = double(QFileInfo(QString::fromStdString(path)).size()) / (1024 * 1024);
    std::map<std::string, Figures> firstOpen, peakGrowth, peakOverFile, warmOpen, warmOpenFree, firstWrite, write,
        instructions;
    Figures read;
    std::printf("%s document: %s\n", label.c_str(), path.c_str());
    for (int r = 0; r < runs; ++r) {
        read.values.push_back(run({ self, "--child", "read", "orvik", path }).values["read"]);
        // Each run starts with another library, so none always follows the same one.
        for (int k = 0; k < 3; ++k) {
            const std::string library = libraries[(r + k) % 3];
            Outcome first = run({ self, "--child", "first", library, path });
            firstOpen[library].values.push_back(first.values["open"]);
            const double growthMb = (first.values["peakKb"] - first.values["rssBeforeKb"]) / 1024.0;
            peakGrowth[library].values.push_back(growthMb);
            peakOverFile[library].values.push_back(growthMb / fileMb);
            if (first.values["instructions"] > 0)
                instructions[library].values.push_back(first.values["instructions"] / 1e6);
            if (r == 0)
                std::printf("%-8s elements=%.0f\n", library.c_str(), first.values["elements"]);
        }
        for (int k = 0; k < 3; ++k) {
            const std::string library = libraries[(r + k) % 3];
            Outcome warm = run({ self, "--child", "warm", library, path });
            warmOpen[library].values.push_back(warm.values["open"]);
            warmOpenFree[library].values.push_back(warm.values["openFree"]);
        }
        for (int k = 0; k < 4; ++k) {
            const char *const writers[] = { "orvik", "libxml2", "pugixml", "orvik-large-buffer" };
            const std::string library = writers[(r + k) % 4];
            Outcome outcome = run({ self, "--child", "write", library, path });
            firstWrite[library].values.push_back(outcome.values["firstWrite"]);
            write[library].values.push_back(outcome.values["write"]);
        }
    }
    // Without a readable counter, one count each under valgrind (it does not vary).
    std::string counted = "the processor's counter";
    if (instructions.size() < 3) {
        instructions.clear();
        counted = "callgrind";
        for (const char *library : libraries) {
            const double count = instructionsUnderValgrind(valgrind, self, library, path);
            if (count > 0)
                instructions[library].values.push_back(count / 1e6);
        }
    }
    std::printf("\n%s document: %.2f MB, %d runs of each figure, one process per run, libraries alternating,\n"
                "every process with GLIBC_TUNABLES=glibc.malloc.hugetlb=1 and the file read into large pages\n",
        label.c_str(), fileMb, runs);
    std::printf("%-34s %17s   %17s   %17s   %13s\n", "", "orvik", "libxml2", "pugixml in situ", "orvik / ");
    std::printf("%-34s %8s %8s   %8s %8s   %8s %8s   %6s %6s\n", "", "min", "median", "min", "median", "min", "median",
        "libxml", "pugi");
    printRow("first open in a fresh process, ms", firstOpen);
    if (instructions.size() == 3)
        printRow("  its instructions, millions", instructions);
    else
        std::printf("%-34s (not counted: no readable counter and no valgrind)\n", "  its instructions");
    printRow("open after warm-up, ms", warmOpen);
    printRow("open + free after warm-up, ms", warmOpenFree);
    printRow("peak RSS growth of first open, MB", peakGrowth);
    printRow("the same / file size", peakOverFile);
    const auto printWrites = [](const char *label, std::map<std::string, Figures> &byLibrary) {
        printRow(label, byLibrary);
        Figures &largeBuffer = byLibrary["orvik-large-buffer"];
        std::printf("%-34s %8.1f %8.1f   %8s %8s   %8s %8s   %6.2f %6.2f\n", "  the same, LargeBuffer::toUtf8",
            largeBuffer.min(), largeBuffer.median(), "", "", "", "",
            largeBuffer.median() / byLibrary["libxml2"].median(), largeBuffer.median() / byLibrary["pugixml"].median());
    };
    printWrites("first write after the open, ms", firstWrite);
    printWrites("write after warm-up, ms", write);
    std::printf("%-34s %8.1f %8.1f\n", "reading the file alone, ms", read.min(), read.median());
    if (instructions.size() == 3)
        std::printf("(instructions counted by %s)\n", counted.c_str());
    std::printf("\n");
    std::fflush(stdout);
}

int runner(int argc, char **argv)
{
    int runs = 9;
    QString file;
    std::string editor;
    std::string probe;
    bool countInstructions = true;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--runs")
            runs = std::max(5, std::atoi(argv[i + 1]));
        else if (option == "--file")
            file = QString::fromLocal8Bit(argv[i + 1]);
        else if (option == "--editor")
            editor = argv[i + 1];
        else if (option == "--probe")
            probe = argv[i + 1];
        else if (option == "--instructions")
            countInstructions = std::strcmp(argv[i + 1], "none") != 0;
    }
    // The same memory for every process: the C library's allocator asks for
    // large pages as our parser's own buffers do, and every library reads
    // the file from a buffer of large pages (FileBytes).
    setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", 1);
    const std::string valgrind
        = countInstructions ? QStandardPaths::findExecutable(QStringLiteral("valgrind")).toStdString() : std::string();

    QTemporaryDir folder;
    std::vector<std::pair<std::string, std::string>> documents;
    if (file.isEmpty()) {
        const std::pair<const char *, QByteArray> made[] = { { "repetitive", BenchmarkDocument::bytes() },
            { "varied", BenchmarkDocument::variedSignedText(BenchmarkDocument::targetBytes()) } };
        for (const auto &[label, bytes] : made) {
            const QString path = folder.filePath(QString::fromLatin1(label) + QStringLiteral(".orvik"));
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) < 0)
                return 2;
            documents.emplace_back(label, path.toStdString());
        }
    } else {
        documents.emplace_back("given", file.toStdString());
    }
    const std::string self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath().toStdString();
    for (const auto &[label, path] : documents)
        measure(self, label, path, runs, valgrind);
    const std::string path = documents.front().second;

    if (!editor.empty() && !probe.empty()) {
        // The program itself, offscreen, with preferences of its own.
        QTemporaryDir home;
        Figures paint, peak;
        for (int r = 0; r < runs; ++r) {
            const std::string out = home.filePath(QStringLiteral("paint.txt")).toStdString();
            const Outcome outcome = run({ editor, path },
                { "LD_PRELOAD=" + probe, "ORVIK_FIRST_PAINT_OUT=" + out, "QT_QPA_PLATFORM=offscreen",
                    "HOME=" + home.path().toStdString(), "XDG_CONFIG_HOME=" + home.path().toStdString() + "/config",
                    "XDG_DATA_HOME=" + home.path().toStdString() + "/data" });
            QFile result(QString::fromStdString(out));
            if (!result.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "the program did not paint its document window\n");
                continue;
            }
            const QList<QByteArray> fields = result.readAll().trimmed().split(' ');
            result.close();
            result.remove();
            paint.values.push_back(fields.value(0).toDouble() - outcome.spawnedMs);
            peak.values.push_back(fields.value(1).toDouble() / 1024.0);
        }
        std::printf("\nthe program, command line to first paint of the document window (offscreen):\n");
        std::printf("%-34s %8.1f %8.1f\n", "time, ms", paint.min(), paint.median());
        std::printf("%-34s %8.1f %8.1f\n", "peak RSS, MB", peak.min(), peak.median());
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0)
        return child(argv[2], argv[3], QString::fromLocal8Bit(argv[4]));
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--make-document") == 0) {
        const bool varied = argc == 4 && std::strcmp(argv[3], "varied") == 0;
        QFile out(QString::fromLocal8Bit(argv[2]));
        const QByteArray bytes = varied ? BenchmarkDocument::variedSignedText(BenchmarkDocument::targetBytes())
                                        : BenchmarkDocument::bytes();
        return out.open(QIODevice::WriteOnly) && out.write(bytes) >= 0 ? 0 : 2;
    }
    return runner(argc, argv);
}
