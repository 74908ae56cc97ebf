#pragma once

#include "platform/RuntimeException.h"

// Raised when an index lies outside the list.
class OutOfBoundsException : public RuntimeException
{
public:
    explicit OutOfBoundsException(const QString &message = QStringLiteral("OutOfBoundsException"))
        : RuntimeException(message)
    { }
};
