#include "xml/NodeArena.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {
// Blocks are aligned to their size, so that a piece finds its block by its
// address alone.
constexpr std::size_t blockSize = 64 * 1024;
// While the arena hands out pieces of a block, the block's count holds this
// bias instead of the number of pieces, so that nodes freed meanwhile never
// bring it to zero and the arena needs no atomic operation per piece.
constexpr std::int64_t arenaHold = std::int64_t(1) << 62;

thread_local NodeArena *t_current = nullptr;

#ifdef __linux__
// Blocks come from regions mapped for the arenas alone, a few megabytes at a
// time, each block aligned within its region; a free block is unmapped. So
// no block leaves unused pieces of the C library's heap behind, which the
// heap would then touch for other requests.
constexpr std::size_t regionBlocks = 32;

struct Region
{
    char *next = nullptr;
    char *end = nullptr;
};
thread_local Region t_region;

void *newBlock()
{
    if (t_region.next == t_region.end) {
        const std::size_t length = regionBlocks * blockSize + blockSize;
        void *mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        // Only whole aligned blocks are kept.
        char *start = static_cast<char *>(mapped);
        char *first
            = reinterpret_cast<char *>((reinterpret_cast<std::uintptr_t>(start) + blockSize - 1) & ~(blockSize - 1));
        char *last = first + regionBlocks * blockSize;
        if (first > start)
            munmap(start, std::size_t(first - start));
        if (start + length > last)
            munmap(last, std::size_t(start + length - last));
        t_region = Region { first, last };
    }
    void *block = t_region.next;
    t_region.next += blockSize;
    return block;
}

void freeBlock(void *block)
{
    munmap(block, blockSize);
}
#else
void *newBlock()
{
    void *memory = std::aligned_alloc(blockSize, blockSize);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

void freeBlock(void *block)
{
    std::free(block);
}
#endif

std::size_t roundUp(std::size_t bytes, std::size_t alignment)
{
    return (bytes + alignment - 1) / alignment * alignment;
}
} // namespace

struct NodeArena::Block
{
    // Pieces not yet freed (plus arenaHold while the arena uses the block).
    std::atomic<std::int64_t> live { arenaHold };
};

NodeArena::Current::Current(NodeArena *arena)
    : m_previous(t_current)
{
    t_current = arena;
}

NodeArena::Current::~Current()
{
    t_current = m_previous;
}

NodeArena *NodeArena::current()
{
    return t_current;
}

void *NodeArena::allocateInCurrent(std::size_t bytes)
{
    return t_current && bytes <= blockSize / 4 ? t_current->allocate(bytes) : nullptr;
}

NodeArena::~NodeArena()
{
    leaveBlock();
}

void *NodeArena::allocate(std::size_t bytes)
{
    const std::size_t size = roundUp(bytes, alignment);
    const std::size_t first = roundUp(sizeof(Block), alignment);
    // No node comes near a block's size.
    if (first + size > blockSize)
        throw std::bad_alloc();
    if (!m_block || m_used + size > blockSize) {
        leaveBlock();
        m_block = new (newBlock()) Block;
        m_used = first;
        m_count = 0;
    }
    char *piece = reinterpret_cast<char *>(m_block) + m_used;
    m_used += size;
    ++m_count;
    return piece;
}

void NodeArena::release(void *memory)
{
    auto *block = reinterpret_cast<Block *>(reinterpret_cast<std::uintptr_t>(memory) & ~(blockSize - 1));
    if (block->live.fetch_sub(1) == 1) {
        block->~Block();
        freeBlock(block);
    }
}

// From now on the block's count is the number of pieces still in use.
void NodeArena::leaveBlock()
{
    if (!m_block)
        return;
    const std::int64_t change = std::int64_t(m_count) - arenaHold;
    if (m_block->live.fetch_add(change) + change == 0) {
        m_block->~Block();
        freeBlock(m_block);
    }
    m_block = nullptr;
}
