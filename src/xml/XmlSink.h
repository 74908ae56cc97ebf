#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstring>

// The text that the writers append to: a QString filled through a pointer,
// so that the many short pieces of a large document (names, delimiters,
// values) cost no checks of a QString append each. The string holds what
// was written once the sink goes; its room is kept.
class XmlSink
{
public:
    explicit XmlSink(QString &out)
        : m_out(out)
        , m_size(out.size())
    {
        take(std::max(out.capacity(), m_size));
    }
    ~XmlSink() { m_out.resize(m_size); }
    XmlSink(const XmlSink &) = delete;
    XmlSink &operator=(const XmlSink &) = delete;

    qsizetype size() const { return m_size; }
    QStringView written() const { return QStringView(m_data, m_size); }

    void append(QStringView text)
    {
        const qsizetype length = text.size();
        if (m_size + length > m_capacity)
            grow(length);
        if (length > 0)
            std::memcpy(m_data + m_size, text.utf16(), std::size_t(length) * sizeof(char16_t));
        m_size += length;
    }
    void append(char16_t c)
    {
        if (m_size == m_capacity)
            grow(1);
        m_data[m_size++] = c;
    }
    void append(QChar c) { append(c.unicode()); }
    XmlSink &operator+=(QStringView text)
    {
        append(text);
        return *this;
    }
    XmlSink &operator+=(const QString &text)
    {
        append(QStringView(text));
        return *this;
    }
    XmlSink &operator+=(char16_t c)
    {
        append(c);
        return *this;
    }

private:
    // The string's room becomes the sink's (the characters beyond what was
    // written are not touched).
    void take(qsizetype room)
    {
        m_out.resize(room);
        m_data = reinterpret_cast<char16_t *>(m_out.data());
        m_capacity = room;
    }
    void grow(qsizetype length)
    {
        m_out.resize(m_size);
        m_out.reserve(std::max(2 * m_capacity, m_size + length + 64));
        take(m_out.capacity());
    }

    QString &m_out;
    char16_t *m_data = nullptr;
    qsizetype m_size;
    qsizetype m_capacity = 0;
};
