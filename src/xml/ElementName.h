#pragma once

#include <QString>

#include <atomic>
#include <utility>

// An element's name in one pointer's room: the elements of a parse that
// share a name share one text, and an element costs no more for it.
class ElementName
{
public:
    ElementName() = default;
    ElementName(const QString &text)
        : m_shared(text.isEmpty() ? nullptr : new Shared(text))
    { }
    ElementName(const ElementName &other)
        : m_shared(other.m_shared)
    {
        if (m_shared)
            m_shared->references.fetch_add(1, std::memory_order_relaxed);
    }
    ElementName(ElementName &&other) noexcept
        : m_shared(std::exchange(other.m_shared, nullptr))
    { }
    ElementName &operator=(ElementName other) noexcept
    {
        std::swap(m_shared, other.m_shared);
        return *this;
    }
    ~ElementName()
    {
        if (m_shared && m_shared->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete m_shared;
    }

    const QString &text() const { return m_shared ? m_shared->text : empty(); }
    operator const QString &() const { return text(); }

private:
    struct Shared
    {
        explicit Shared(const QString &text)
            : text(text)
        { }
        std::atomic<int> references { 1 };
        QString text;
    };
    static const QString &empty()
    {
        static const QString none;
        return none;
    }

    Shared *m_shared = nullptr;
};
