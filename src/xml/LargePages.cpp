/*
 * Hands out aligned blocks of fresh memory, by page mapping on Linux and from the C heap
 * elsewhere; a request that cannot be met throws std::bad_alloc.
 */
#include "xml/LargePages.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace LargePages {

#ifdef __linux__
void *map(std::size_t length, std::size_t alignment, bool largePages)
{
    // One alignment more than asked for leaves room to move the start up to a multiple of
    // alignment: a mapping that begins 4096 bytes past a 65536 boundary loses its first 61440
    // bytes and still holds length bytes after them.
    const std::size_t mappedLength = length + alignment;
    void *mapped = mmap(nullptr, mappedLength, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    // Only the aligned part is kept.
    char *start = static_cast<char *>(mapped);
    char *first
        = reinterpret_cast<char *>((reinterpret_cast<std::uintptr_t>(start) + alignment - 1) & ~(alignment - 1));
    char *last = first + (length + alignment - 1) / alignment * alignment;
    if (first > start)
        munmap(start, std::size_t(first - start));
    if (start + mappedLength > last)
        munmap(last, std::size_t(start + mappedLength - last));
#ifdef MADV_HUGEPAGE
    if (largePages)
        madvise(first, std::size_t(last - first), MADV_HUGEPAGE);
#endif
    return first;
}

void unmap(void *memory, std::size_t length)
{
    munmap(memory, length);
}
#else
void *map(std::size_t length, std::size_t alignment, bool)
{
    // aligned_alloc() wants a multiple of the alignment: 100000 bytes at 65536 become 131072.
    void *memory = std::aligned_alloc(alignment, (length + alignment - 1) / alignment * alignment);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

// Without mapping, only whole pieces of what map() gave are given back.
void unmap(void *memory, std::size_t)
{
    std::free(memory);
}
#endif

// m_length is declared before m_data and so is set first, as the map() call needs; an empty
// request counts as one byte.
Buffer::Buffer(std::size_t length)
    : m_length(length > 0 ? length : 1)
    , m_data(static_cast<char *>(map(m_length, 64 * 1024, m_length >= largePage)))
{ }

Buffer::~Buffer()
{
    unmap(m_data, m_length);
}

} // namespace LargePages
