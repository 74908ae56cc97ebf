#pragma once

#include <QByteArray>

// The signed-text document that the benchmarks read and write.
namespace BenchmarkDocument {
// A document of about targetBytes bytes of UTF-8.
QByteArray signedText(qsizetype targetBytes);
// The benchmark's document: 20 MB, or ORVIK_BENCHMARK_MB megabytes.
const QByteArray &bytes();
} // namespace BenchmarkDocument
