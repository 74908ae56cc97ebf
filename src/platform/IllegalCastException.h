#pragma once

#include "platform/RuntimeException.h"

// Raised when an object was cast to a class it is not of.
class IllegalCastException : public RuntimeException
{
public:
    explicit IllegalCastException(const QString &message = QStringLiteral("IllegalCastException"))
        : RuntimeException(message)
    { }
};
