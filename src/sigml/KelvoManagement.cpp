/*
 * Keeps one avatar address and one port for the whole process and starts a new socket for each
 * send. Resolving the address can overwrite the shared one, so a send may change what later sends
 * use.
 */
#include "sigml/KelvoManagement.h"

#include "sigml/KelvoSocket.h"

#include "platform/Folders.h"
#include "platform/TextLines.h"

#include <QStringList>

#include <utility>

namespace {
QString s_address;
quint16 s_port = KelvoManagement::DefaultAvatarPort;
} // namespace

QString KelvoManagement::KelvoIPAddress()
{
    return s_address;
}

QString KelvoManagement::setKelvoIPAddress(QString address)
{
    // After the swap the parameter holds the previous address, which is returned.
    std::swap(s_address, address);
    return address;
}

void KelvoManagement::InitKelvoManagement()
{
    QStringList lines;
    if (!TextLines::read(Folders::programFile(QStringLiteral("KelvoIPAddress.txt")), lines))
        return;
    s_address = lines.isEmpty() ? QString() : lines.first();
}

QString KelvoManagement::GetKelvoIPAddress(bool optionKey)
{
    if (s_address.isEmpty() || optionKey)
        s_address = AskUserForKelvoIPAddress(s_address);
    return s_address;
}

QString KelvoManagement::AskUserForKelvoIPAddress(const QString &)
{
    return QStringLiteral("127.0.0.1");
}

quint16 KelvoManagement::AvatarPort()
{
    return s_port;
}

quint16 KelvoManagement::setAvatarPort(quint16 port)
{
    return std::exchange(s_port, port == 0 ? DefaultAvatarPort : port);
}

KelvoSocket *KelvoManagement::Send(const QString &text, bool optionKey)
{
    auto *socket = new KelvoSocket;
    // Address, port and text must be set before Connect, which uses the first two at once.
    socket->setAddress(GetKelvoIPAddress(optionKey));
    socket->setPort(AvatarPort());
    socket->setSiGML(text);
    socket->Connect();
    return socket;
}
