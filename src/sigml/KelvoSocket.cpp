#include "sigml/KelvoSocket.h"

#include "sigml/KelvoManagement.h"

#include "platform/Guarded.h"
#include "platform/OutsideText.h"
#include "platform/Prompter.h"

#include <QCoreApplication>

KelvoSocket::KelvoSocket(QObject *parent)
    : QTcpSocket(parent ? parent : QCoreApplication::instance())
{
    connect(this, &QAbstractSocket::connected, this, [this] { guarded([this] { Connected(); }); });
    connect(this, &QAbstractSocket::bytesWritten, this,
        [this](qint64 bytes) { guarded([this, bytes] { BytesWritten(bytes); }); });
    connect(this, &QAbstractSocket::errorOccurred, this,
        [this](QAbstractSocket::SocketError error) { guarded([this, error] { Error(error); }); });
    connect(this, &QAbstractSocket::disconnected, this, [this] {
        guarded([this] {
            if (!m_finished)
                Finish();
        });
    });
    // The player's answers are not read; dropping them keeps the buffer small
    // and lets the close stay orderly.
    connect(this, &QIODevice::readyRead, this, [this] { skip(bytesAvailable()); });
}

KelvoSocket::~KelvoSocket()
{
    // A connection still open when the program ends closes without reporting.
    disconnect(this, nullptr, this, nullptr);
}

void KelvoSocket::Connect()
{
    connectToHost(m_address, m_port);
}

void KelvoSocket::Connected()
{
    if (m_finished)
        return;
    const QByteArray bytes = m_sigml.toUtf8();
    m_unwritten = bytes.size();
    if (bytes.isEmpty()) {
        SendComplete();
        return;
    }
    write(bytes);
}

void KelvoSocket::BytesWritten(qint64 bytes)
{
    if (m_finished || m_sent)
        return;
    m_unwritten -= bytes;
    if (m_unwritten <= 0)
        SendComplete();
}

void KelvoSocket::SendComplete()
{
    m_sent = true;
    m_sigml.clear();
    disconnectFromHost();
}

void KelvoSocket::Error(QAbstractSocket::SocketError error)
{
    if (m_finished)
        return;
    // A peer that closes once the whole text is out has what it needs.
    // Nothing here runs again, even while the message waits for the user.
    m_finished = true;
    if (!m_sent)
        Prompter::instance().message(ErrorMessage(error));
    Finish();
}

void KelvoSocket::Finish()
{
    m_finished = true;
    deleteLater();
}

QString KelvoSocket::ErrorMessage(QAbstractSocket::SocketError error)
{
    switch (error) {
    // Nothing answered at the address: no connection was ever made.
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("Avatar could not be found at ")
            + OutsideText::bounded(KelvoManagement::KelvoIPAddress());
    case QAbstractSocket::RemoteHostClosedError:
    case QAbstractSocket::SocketTimeoutError:
        return QStringLiteral("Avatar dropped connection");
    default:
        return QStringLiteral("Error ") + QString::number(100 + int(error));
    }
}
