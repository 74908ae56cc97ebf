/*
 * Allocates big text buffers and asks Linux to back them with huge pages; elsewhere they are
 * ordinary buffers. The advice is given after the allocation and before the first write, because
 * it is the first touch of a page that maps it.
 */
#include "platform/LargeBuffer.h"

#include <QStringEncoder>

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {
// Below this a buffer is not worth the advice.
constexpr qsizetype largeBytes = 4 * 1024 * 1024;
// Must be a power of two, as the rounding masks in advise() rely on it.
constexpr std::uintptr_t hugePage = 2 * 1024 * 1024;
} // namespace

namespace {
// Only whole huge pages inside the buffer, which nothing has touched yet.
void advise(void *data, qsizetype bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes < largeBytes)
        return;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // The start is rounded up and the end down: a buffer from 3 MB to 9 MB gives the range 4 MB to
    // 8 MB.
    const std::uintptr_t first = (begin + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t last = (begin + std::uintptr_t(bytes)) & ~(hugePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}
} // namespace

void LargeBuffer::reserve(QString &text, qsizetype capacity)
{
    text.reserve(capacity);
    advise(text.data(), text.capacity() * qsizetype(sizeof(QChar)));
}

QByteArray LargeBuffer::toUtf8(QStringView text)
{
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    QByteArray bytes;
    // requiredSpace() is an upper bound for the encoded size, so appendToBuffer() cannot run past
    // the end; the resize below cuts the array to what was written.
    bytes.reserve(encoder.requiredSpace(text.size()));
    advise(bytes.data(), bytes.capacity());
    char *end = encoder.appendToBuffer(bytes.data(), text);
    bytes.resize(end - bytes.constData());
    return bytes;
}
