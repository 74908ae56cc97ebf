#pragma once

#include "platform/RuntimeException.h"

// Raised where a recursion reaches its depth bound, in place of running out
// of call stack.
class StackOverflowException : public RuntimeException
{
public:
    explicit StackOverflowException(const QString &message = QStringLiteral("stackOverflowException"))
        : RuntimeException(message)
    {
    }
};
