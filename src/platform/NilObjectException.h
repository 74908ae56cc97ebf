#pragma once

#include "platform/RuntimeException.h"

// Raised when a nil object was used.
class NilObjectException : public RuntimeException
{
public:
    explicit NilObjectException(const QString &message = QStringLiteral("NilObjectException"))
        : RuntimeException(message)
    { }
};
