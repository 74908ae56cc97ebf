#pragma once

#include <QtGlobal>

#include <functional>

// The classic 60-per-second clock, used to time type-ahead.
namespace Ticks {
qint64 now();
// Tests replace the clock; an empty function restores the real one. Returns
// the clock it replaces.
std::function<qint64()> setSource(std::function<qint64()> source);
} // namespace Ticks
