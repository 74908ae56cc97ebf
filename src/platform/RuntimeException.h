#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// Base of every error the program raises on purpose. It carries a message of
// its own; handlers that nothing else catches show it (see guarded()).
class RuntimeException : public std::exception
{
public:
    explicit RuntimeException(const QString &message = QString());

    QString message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};
