#pragma once

#include <QByteArray>

// The signed-text document that the benchmarks read and write.
namespace BenchmarkDocument {
// A document of about targetBytes bytes of UTF-8, its signs taking turns at
// six glosses and three notations.
QByteArray signedText(qsizetype targetBytes);
// The same structure with thousands of distinct glosses, mouthings and
// notations, as a real lexicon's texts have them.
QByteArray variedSignedText(qsizetype targetBytes);
// The size the benchmarks use: 20 MB, or ORVIK_BENCHMARK_MB megabytes.
qsizetype targetBytes();
// The benchmark's repetitive document (signedText) of targetBytes().
const QByteArray &bytes();
} // namespace BenchmarkDocument
