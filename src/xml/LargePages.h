#pragma once

#include <cstddef>

// Fresh memory for the large things a parse makes: where the system offers
// it, mapped in large pages, as each fresh page costs a fault and a large
// document would need tens of thousands of ordinary ones.
namespace LargePages {
// length bytes aligned to alignment (a power of two, at least the page
// size); advised for large pages when largePages is set. Never null.
void *map(std::size_t length, std::size_t alignment, bool largePages);
// Gives back length bytes at memory (a part of what map() gave is allowed).
void unmap(void *memory, std::size_t length);

// The alignment of a large page.
constexpr std::size_t largePage = 2 * 1024 * 1024;

// A buffer of fresh memory, given back when it goes.
class Buffer
{
public:
    explicit Buffer(std::size_t length);
    ~Buffer();
    Buffer(const Buffer &) = delete;
    Buffer &operator=(const Buffer &) = delete;
    char *data() const { return m_data; }

private:
    std::size_t m_length;
    char *m_data;
};
} // namespace LargePages
