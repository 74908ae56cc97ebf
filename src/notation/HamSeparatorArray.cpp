/*
 * Gives bounds-checked access to the framing elements: both subscript forms run the same index
 * check before touching the array, so a bad index throws.
 */
#include "notation/HamSeparatorArray.h"

#include "platform/OutOfBoundsException.h"

namespace {
void checkIndex(int index)
{
    if (index < 0 || index >= HamSeparatorArray::Count)
        throw OutOfBoundsException();
}
} // namespace

QString &HamSeparatorArray::operator[](int index)
{
    checkIndex(index);
    return m_elements[static_cast<std::size_t>(index)];
}

const QString &HamSeparatorArray::operator[](int index) const
{
    checkIndex(index);
    return m_elements[static_cast<std::size_t>(index)];
}
