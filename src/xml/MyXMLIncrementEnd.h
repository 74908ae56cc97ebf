#pragma once

#include "platform/RuntimeException.h"

// Raised inside an incremental parse when the text runs out before an item is
// whole; it never leaves MyXMLContainer::ParseIncrementally.
class MyXMLIncrementEnd : public RuntimeException
{
public:
    MyXMLIncrementEnd() = default;
};
