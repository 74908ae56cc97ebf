#pragma once

#include <QString>

#include <array>

// The framing of token strings: element 1 the prefix, element 2 the separator,
// element 3 the suffix; element 0 is unused. Indices outside 0..3 raise
// OutOfBoundsException.
class HamSeparatorArray
{
public:
    static constexpr int Count = 4;

    QString &operator[](int index);
    const QString &operator[](int index) const;

private:
    std::array<QString, Count> m_elements;
};
