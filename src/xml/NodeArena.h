#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>

// Memory for the nodes that one parse makes, taken in blocks of many nodes:
// one allocation per block instead of one per node, and nodes read one after
// the other lie side by side. The nodes are ordinary shared nodes, freed by
// their last owner; a block is given back when the last node in it is gone,
// so the nodes may outlive the arena by any time.
class NodeArena
{
public:
    NodeArena() = default;
    ~NodeArena();
    NodeArena(const NodeArena &) = delete;
    NodeArena &operator=(const NodeArena &) = delete;

    // std::make_shared<T>(args...) with the node's memory in this arena.
    template<typename T, typename... Args>
    std::shared_ptr<T> make(Args &&...args)
    {
        return std::allocate_shared<T>(Allocator<T>(this), std::forward<Args>(args)...);
    }

private:
    struct Block;
    static constexpr std::size_t alignment = alignof(void *);

    // The arena is used only while a node is made; freeing goes by the
    // block noted in front of the node's memory.
    template<typename T>
    struct Allocator
    {
        using value_type = T;
        explicit Allocator(NodeArena *arena)
            : arena(arena)
        { }
        template<typename U>
        Allocator(const Allocator<U> &other)
            : arena(other.arena)
        { }
        T *allocate(std::size_t n)
        {
            static_assert(alignof(T) <= alignment);
            return static_cast<T *>(arena->allocate(n * sizeof(T)));
        }
        void deallocate(T *memory, std::size_t) { NodeArena::release(memory); }
        friend bool operator==(const Allocator &, const Allocator &) { return true; }

        NodeArena *arena;
    };

    void *allocate(std::size_t bytes);
    static void release(void *memory);
    void leaveBlock();

    Block *m_block = nullptr;
    std::size_t m_used = 0; // bytes of m_block handed out, its header included
    std::size_t m_count = 0; // pieces of m_block handed out
};
