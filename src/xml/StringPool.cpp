/*
 * The entry count must stay a power of two, because get() masks hashes with size minus one.
 */
#include "xml/StringPool.h"

StringPool::StringPool()
    : m_entries(4096)
{
}
