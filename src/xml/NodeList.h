#pragma once

#include "xml/NodeArena.h"

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <new>
#include <utility>

// The list of an element's content or attributes: a vector of shared node
// pointers in one pointer's room (its size and capacity stand in front of
// the items), so that the hundreds of thousands of elements of a large
// document stay small; an empty list allocates nothing.
template<typename T>
class NodeList
{
public:
    using value_type = T;
    using iterator = T *;
    using const_iterator = const T *;

    NodeList() = default;
    NodeList(const NodeList &) = delete;
    NodeList &operator=(const NodeList &) = delete;
    NodeList(NodeList &&other) noexcept
        : m_data(std::exchange(other.m_data, nullptr))
    { }
    NodeList &operator=(NodeList &&other) noexcept
    {
        if (this != &other) {
            clear();
            release(m_data);
            m_data = std::exchange(other.m_data, nullptr);
        }
        return *this;
    }
    ~NodeList()
    {
        clear();
        release(m_data);
    }

    std::size_t size() const { return m_data ? m_data->size : 0; }
    bool empty() const { return size() == 0; }
    std::size_t capacity() const { return m_data ? m_data->capacity : 0; }

    T *begin() { return items(); }
    T *end() { return items() + size(); }
    const T *begin() const { return items(); }
    const T *end() const { return items() + size(); }
    T &operator[](std::size_t i) { return items()[i]; }
    const T &operator[](std::size_t i) const { return items()[i]; }
    T &back() { return items()[size() - 1]; }
    const T &back() const { return items()[size() - 1]; }

    void reserve(std::size_t n)
    {
        if (n > capacity())
            grow(n);
    }

    void push_back(const T &item) { emplace_back(item); }
    void push_back(T &&item) { emplace_back(std::move(item)); }
    template<typename... Args>
    T &emplace_back(Args &&...args)
    {
        if (size() == capacity())
            grow(capacity() < 2 ? 2 : 2 * capacity());
        T *slot = new (items() + m_data->size) T(std::forward<Args>(args)...);
        ++m_data->size;
        return *slot;
    }

    // Appends n items, the i-th made by make(i), with room made once.
    template<typename Make>
    void appendEach(std::size_t n, Make make)
    {
        if (n == 0)
            return;
        reserve(size() + n);
        T *slot = items() + m_data->size;
        for (std::size_t i = 0; i < n; ++i) {
            new (slot + i) T(make(i));
            ++m_data->size;
        }
    }

    iterator insert(const_iterator at, T item)
    {
        const std::size_t i = std::size_t(at - begin());
        push_back(std::move(item));
        for (std::size_t k = size() - 1; k > i; --k)
            std::swap(items()[k], items()[k - 1]);
        return begin() + i;
    }

    iterator erase(const_iterator at)
    {
        const std::size_t i = std::size_t(at - begin());
        for (std::size_t k = i; k + 1 < size(); ++k)
            items()[k] = std::move(items()[k + 1]);
        items()[size() - 1].~T();
        --m_data->size;
        return begin() + i;
    }

    // Empties the list; its room stays for what comes next.
    void clear()
    {
        if (!m_data)
            return;
        // The last item first, as std::vector does not promise but as a
        // deep tree needs no particular order either.
        while (m_data->size > 0)
            items()[--m_data->size].~T();
    }

private:
    struct Header
    {
        std::uint32_t size;
        std::uint32_t capacity : 31;
        std::uint32_t inArena : 1;
    };
    static_assert(alignof(T) <= alignof(std::max_align_t));
    static constexpr std::size_t itemsOffset = (sizeof(Header) + alignof(T) - 1) / alignof(T) * alignof(T);

    T *items() const
    {
        return m_data ? reinterpret_cast<T *>(reinterpret_cast<char *>(m_data) + itemsOffset) : nullptr;
    }

    void grow(std::size_t n)
    {
        const std::size_t bytes = itemsOffset + n * sizeof(T);
        // While a parse makes nodes, their lists lie beside them.
        void *memory = NodeArena::allocateInCurrent(bytes);
        const bool inArena = memory != nullptr;
        if (!memory)
            memory = std::malloc(bytes);
        if (!memory)
            throw std::bad_alloc();
        auto *data = static_cast<Header *>(memory);
        data->size = 0;
        data->capacity = std::uint32_t(n);
        data->inArena = inArena;
        T *target = reinterpret_cast<T *>(reinterpret_cast<char *>(data) + itemsOffset);
        const std::size_t count = size();
        for (std::size_t i = 0; i < count; ++i) {
            new (target + i) T(std::move(items()[i]));
            items()[i].~T();
        }
        data->size = std::uint32_t(count);
        release(m_data);
        m_data = data;
    }

    static void release(Header *data)
    {
        if (data && data->inArena)
            NodeArena::release(data);
        else
            std::free(data);
    }

    Header *m_data = nullptr;
};
