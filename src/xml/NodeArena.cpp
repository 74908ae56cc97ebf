#include "xml/NodeArena.h"

#include "xml/LargePages.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

namespace {
// Blocks are aligned to their size, so that a piece finds its block by its
// address alone.
constexpr std::size_t blockSize = 64 * 1024;
// While the arena hands out pieces of a block, the block's count holds this
// bias instead of the number of pieces, so that nodes freed meanwhile never
// bring it to zero and the arena needs no atomic operation per piece.
constexpr std::int64_t arenaHold = std::int64_t(1) << 62;

thread_local NodeArena *t_current = nullptr;

// Blocks come from regions mapped for the arenas alone, each block aligned
// within its region. So no block leaves unused pieces of the C library's
// heap behind, which the heap would then touch for other requests. A region
// is given back whole once every block in it is free: giving back single
// blocks would cut large pages into small ones, one slow call per block. The
// regions of a large parse lie in large pages.
#ifdef __linux__
constexpr std::size_t regionLength[2] = { 32 * blockSize, 2 * LargePages::largePage };
constexpr std::size_t regionAlignment[2] = { blockSize, LargePages::largePage };
#else
// Without mapping, every block is an allocation of its own.
constexpr std::size_t regionLength[2] = { blockSize, blockSize };
constexpr std::size_t regionAlignment[2] = { blockSize, blockSize };
#endif

struct RegionHeader
{
    // Blocks not yet free, plus one while blocks are still to be handed out.
    std::atomic<std::size_t> outstanding;
    char *base;
    std::size_t length;
};

struct Region
{
    char *next = nullptr;
    char *end = nullptr;
    RegionHeader *header = nullptr;
};
// For ordinary and for large parses.
thread_local Region t_regions[2];

void letGo(RegionHeader *header)
{
    if (header->outstanding.fetch_sub(1) == 1) {
        LargePages::unmap(header->base, header->length);
        delete header;
    }
}

// A fresh block and the region it belongs to.
std::pair<void *, RegionHeader *> newBlock(bool large)
{
    const int kind = large ? 1 : 0;
    Region &region = t_regions[kind];
    if (region.next == region.end) {
        // Every block of the old region is handed out.
        if (region.header)
            letGo(region.header);
        const std::size_t length = regionLength[kind];
        auto *first = static_cast<char *>(LargePages::map(length, regionAlignment[kind], large));
        region = Region { first, first + length, new RegionHeader { length / blockSize + 1, first, length } };
    }
    void *block = region.next;
    region.next += blockSize;
    return { block, region.header };
}

std::size_t roundUp(std::size_t bytes, std::size_t alignment)
{
    return (bytes + alignment - 1) / alignment * alignment;
}
} // namespace

struct NodeArena::Block
{
    explicit Block(RegionHeader *region)
        : region(region)
    { }
    // Pieces not yet freed (plus arenaHold while the arena uses the block).
    std::atomic<std::int64_t> live { arenaHold };
    RegionHeader *region;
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

NodeArena::NodeArena(bool large)
    : m_large(large)
{ }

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
        const auto [memory, region] = newBlock(m_large);
        m_block = new (memory) Block(region);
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
        RegionHeader *region = block->region;
        block->~Block();
        letGo(region);
    }
}

// From now on the block's count is the number of pieces still in use.
void NodeArena::leaveBlock()
{
    if (!m_block)
        return;
    const std::int64_t change = std::int64_t(m_count) - arenaHold;
    if (m_block->live.fetch_add(change) + change == 0) {
        RegionHeader *region = m_block->region;
        m_block->~Block();
        letGo(region);
    }
    m_block = nullptr;
}
