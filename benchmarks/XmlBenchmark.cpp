// Parsing and writing a large signed-text document with the program's XML
// toolkit, libxml2 and pugixml, and the cost of walking many child elements
// by number.

#include "BenchmarkDocument.h"
#include "platform/LargeBuffer.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLTextSection.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <pugixml.hpp>

#include <QByteArray>
#include <QString>

#include <string>

namespace {

const QByteArray &document()
{
    return BenchmarkDocument::bytes();
}

void reportBytes(benchmark::State &state)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * document().size());
    state.counters["MB"] = static_cast<double>(document().size()) / (1024 * 1024);
}

// Reading includes decoding the bytes, as opening a document file does.
void Orvik_Parse(benchmark::State &state)
{
    const QByteArray &bytes = document();
    for (auto _ : state) {
        MyXMLContainer container(QString::fromUtf8(bytes), false);
        benchmark::DoNotOptimize(container.ContentCount());
    }
    reportBytes(state);
}

// Writing includes encoding the text as UTF-8, as saving a document does.
void Orvik_Write(benchmark::State &state)
{
    const MyXMLContainer container(QString::fromUtf8(document()), false);
    // Inside the root a document saves unchanged (the prolog gains line breaks).
    const QByteArray written = container.GetXMLString().toUtf8();
    if (written.mid(written.indexOf("<signedtext")) != document().mid(document().indexOf("<signedtext")))
        state.SkipWithError("the document does not save unchanged");
    for (auto _ : state) {
        const QByteArray written = LargeBuffer::toUtf8(container.GetXMLString());
        benchmark::DoNotOptimize(written.data());
    }
    reportBytes(state);
}

void Libxml2_Parse(benchmark::State &state)
{
    const QByteArray &bytes = document();
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), "bench.xml", nullptr, 0);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
    reportBytes(state);
}

void Libxml2_Write(benchmark::State &state)
{
    const QByteArray &bytes = document();
    xmlDocPtr doc = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), "bench.xml", nullptr, 0);
    for (auto _ : state) {
        xmlChar *out = nullptr;
        int size = 0;
        xmlDocDumpMemory(doc, &out, &size);
        benchmark::DoNotOptimize(out);
        xmlFree(out);
    }
    xmlFreeDoc(doc);
    reportBytes(state);
}

constexpr unsigned pugiOptions = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_declaration
    | pugi::parse_doctype | pugi::parse_comments | pugi::parse_pi;

void Pugixml_Parse(benchmark::State &state)
{
    const QByteArray &bytes = document();
    for (auto _ : state) {
        pugi::xml_document doc;
        const auto result = doc.load_buffer(bytes.constData(), bytes.size(), pugiOptions, pugi::encoding_utf8);
        benchmark::DoNotOptimize(result.status);
    }
    reportBytes(state);
}

struct StringWriter : pugi::xml_writer
{
    std::string text;
    void write(const void *data, size_t size) override { text.append(static_cast<const char *>(data), size); }
};

void Pugixml_Write(benchmark::State &state)
{
    const QByteArray &bytes = document();
    pugi::xml_document doc;
    doc.load_buffer(bytes.constData(), bytes.size(), pugiOptions, pugi::encoding_utf8);
    for (auto _ : state) {
        StringWriter writer;
        writer.text.reserve(bytes.size());
        doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
        benchmark::DoNotOptimize(writer.text.data());
    }
    reportBytes(state);
}

// Signs separated by whitespace text, as in a document read from a file.
void addSigns(MyXMLElement &utterance, int count)
{
    for (int i = 0; i < count; ++i) {
        utterance.AddObject(std::make_shared<MyXMLTextSection>(QStringLiteral("\r\t\t")));
        utterance.AddObject(std::make_shared<MyXMLElement>(QStringLiteral("sign")));
    }
}

// GetElement(i) for every i over an element whose children are separated by
// whitespace text, as in a document read from a file: linear in total.
void Orvik_GetElementByNumber(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    MyXMLElement utterance(QStringLiteral("utterance"));
    addSigns(utterance, count);
    for (auto _ : state) {
        for (int i = 1; i <= utterance.ElementCount(); ++i)
            benchmark::DoNotOptimize(utterance.GetElement(i).get());
    }
    state.SetComplexityN(count);
}

// The same walk right after each change in the middle of the content.
void Orvik_GetElementAfterChange(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    MyXMLElement utterance(QStringLiteral("utterance"));
    addSigns(utterance, count);
    for (auto _ : state) {
        utterance.DragReorderElements(1, count);
        for (int i = 1; i <= utterance.ElementCount(); ++i)
            benchmark::DoNotOptimize(utterance.GetElement(i).get());
    }
    state.SetComplexityN(count);
}

} // namespace

// Several seconds each, so that first-touch page faults of the first run do
// not decide the figure.
BENCHMARK(Orvik_Parse)->Unit(benchmark::kMillisecond)->MinTime(4);
BENCHMARK(Libxml2_Parse)->Unit(benchmark::kMillisecond)->MinTime(4);
BENCHMARK(Pugixml_Parse)->Unit(benchmark::kMillisecond)->MinTime(4);
BENCHMARK(Orvik_Write)->Unit(benchmark::kMillisecond)->MinTime(4);
BENCHMARK(Libxml2_Write)->Unit(benchmark::kMillisecond)->MinTime(4);
BENCHMARK(Pugixml_Write)->Unit(benchmark::kMillisecond)->MinTime(4);
BENCHMARK(Orvik_GetElementByNumber)->RangeMultiplier(10)->Range(100, 100000)->Complexity(benchmark::oN);
BENCHMARK(Orvik_GetElementAfterChange)->RangeMultiplier(10)->Range(100, 100000)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
