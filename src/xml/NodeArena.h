#pragma once

#include <cstddef>
#include <memory>
#include <utility>

// Memory for the nodes that one parse makes, taken in blocks of many nodes:
// one allocation per block instead of one per node, nodes read one after
// the other lie side by side, and a node carries nothing for the arena (no
// pointer to it in the shared pointer's control block, no header in front
// of it). The nodes are ordinary shared nodes, freed by their last owner; a
// block is given back when the last node in it is gone, so the nodes may
// outlive the arena by any time.
class NodeArena
{
public:
    // large: for a parse of megabytes, whose nodes fill large pages.
    explicit NodeArena(bool large = false);
    ~NodeArena();
    NodeArena(const NodeArena &) = delete;
    NodeArena &operator=(const NodeArena &) = delete;

    // std::make_shared<T>(args...) with the node's memory in this arena.
    template<typename T, typename... Args>
    std::shared_ptr<T> make(Args &&...args)
    {
        Current current(this);
        return std::allocate_shared<T>(Allocator<T>(), std::forward<Args>(args)...);
    }

    // The arena that this thread works for: make() sets it while it makes a
    // node (the allocator holds no pointer to the arena, so that it takes no
    // room in each node's control block), a parser for the whole parse.
    class Current
    {
    public:
        explicit Current(NodeArena *arena);
        ~Current();
        Current(const Current &) = delete;
        Current &operator=(const Current &) = delete;

    private:
        NodeArena *m_previous;
    };

    // Room for other small things made with the nodes (the lists of
    // elements) from the current arena; null when there is none. Freed with
    // release().
    static void *allocateInCurrent(std::size_t bytes);
    static void release(void *memory);

private:
    struct Block;
    static constexpr std::size_t alignment = alignof(void *);

    // Freeing finds the block from the piece's address: blocks are aligned
    // to their size.
    template<typename T>
    struct Allocator
    {
        using value_type = T;
        Allocator() = default;
        template<typename U>
        Allocator(const Allocator<U> &)
        { }
        T *allocate(std::size_t n)
        {
            static_assert(alignof(T) <= alignment);
            return static_cast<T *>(current()->allocate(n * sizeof(T)));
        }
        void deallocate(T *memory, std::size_t) { NodeArena::release(memory); }
        friend bool operator==(const Allocator &, const Allocator &) { return true; }
    };

    static NodeArena *current();
    void *allocate(std::size_t bytes);
    void leaveBlock();

    bool m_large = false;
    Block *m_block = nullptr;
    std::size_t m_used = 0; // bytes of m_block handed out, its header included
    std::size_t m_count = 0; // pieces of m_block handed out
};
