#include "xml/NodeArena.h"

#include <cstdint>
#include <new>

namespace {
// Below the size from which the C library maps memory page by page.
constexpr std::size_t blockSize = 64 * 1024 - 64;
// While the arena hands out pieces of a block, the block's count holds this
// bias instead of the number of pieces, so that nodes freed meanwhile never
// bring it to zero and the arena needs no atomic operation per piece.
constexpr std::int64_t arenaHold = std::int64_t(1) << 62;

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

// Each piece starts with the address of its block.
constexpr std::size_t headerSize = sizeof(void *);

NodeArena::~NodeArena()
{
    leaveBlock();
}

void *NodeArena::allocate(std::size_t bytes)
{
    const std::size_t size = roundUp(headerSize + bytes, alignment);
    const std::size_t first = roundUp(sizeof(Block), alignment);
    if (first + size > blockSize) {
        // Larger than a block (no node is): a block of its own.
        auto *block = new (::operator new(first + size)) Block;
        block->live = 1;
        char *piece = reinterpret_cast<char *>(block) + first;
        *reinterpret_cast<Block **>(piece) = block;
        return piece + headerSize;
    }
    if (!m_block || m_used + size > blockSize) {
        leaveBlock();
        m_block = new (::operator new(blockSize)) Block;
        m_used = first;
        m_count = 0;
    }
    char *piece = reinterpret_cast<char *>(m_block) + m_used;
    *reinterpret_cast<Block **>(piece) = m_block;
    m_used += size;
    ++m_count;
    return piece + headerSize;
}

void NodeArena::release(void *memory)
{
    Block *block = *reinterpret_cast<Block **>(static_cast<char *>(memory) - headerSize);
    if (block->live.fetch_sub(1) == 1) {
        block->~Block();
        ::operator delete(block);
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
        ::operator delete(m_block);
    }
    m_block = nullptr;
}
