#pragma once

// The deepest nesting that parsing, deep copy and writing follow. Beyond it
// they raise StackOverflowException instead of exhausting the call stack.
namespace NestingLimit {
constexpr int maxDepth = 2000;
} // namespace NestingLimit
