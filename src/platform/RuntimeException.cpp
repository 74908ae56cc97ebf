/*
 * Encodes the message at construction, so the pointer from what() stays valid as long as the
 * exception is unchanged.
 */
#include "platform/RuntimeException.h"

RuntimeException::RuntimeException(const QString &message)
    : m_message(message)
    , m_utf8(message.toUtf8())
{ }
