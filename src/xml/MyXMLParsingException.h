#pragma once

#include "platform/RuntimeException.h"

// Raised on malformed XML, always without a message text: the parser shows
// its own message boxes before the exception reaches the caller.
class MyXMLParsingException : public RuntimeException
{
public:
    MyXMLParsingException() = default;
};
