/*
 * Accepts connections on the loopback address and gathers the bytes of each under its own index,
 * in the order they came. accept() sets up the slot and the handlers, the handlers fill it and
 * mark it closed, and finished() returns the closed ones. All of this runs in the event loop of
 * the calling thread, so the waiting methods must keep that loop turning.
 */
#include "support/AvatarPlayer.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTest>

namespace {
// What a probe carries; no SiGML text starts with a zero byte.
const QByteArray ProbeText = QByteArrayLiteral("\0orvik player probe");
} // namespace

AvatarPlayer::AvatarPlayer()
{
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] { accept(); });
}

bool AvatarPlayer::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

void AvatarPlayer::accept()
{
    while (QTcpSocket *connection = m_server.nextPendingConnection()) {
        if (m_hangUp) {
            connection->abort();
            connection->deleteLater();
            // Counted apart, since a connection hung up on gets no slot in m_received.
            ++m_hungUp;
            continue;
        }
        // The handlers keep the index and not a reference, because the vectors may move their
        // elements as later connections are added.
        const std::size_t index = m_received.size();
        m_received.emplace_back();
        m_closed.push_back(false);
        if (!m_answer.isEmpty())
            connection->write(m_answer);
        QObject::connect(connection, &QTcpSocket::readyRead, [this, connection, index] {
            m_received[index] += connection->readAll();
            if (m_hangUpAfter > 0 && m_received[index].size() >= m_hangUpAfter && !m_closed[index]) {
                // Set before abort(), which emits disconnected at once and so runs the handler
                // below inside this call.
                m_closed[index] = true;
                connection->abort();
            }
        });
        QObject::connect(connection, &QTcpSocket::disconnected, [this, connection, index] {
            if (connection->isReadable())
                m_received[index] += connection->readAll();
            m_closed[index] = true;
            connection->deleteLater();
        });
    }
}

std::vector<QByteArray> AvatarPlayer::finished() const
{
    std::vector<QByteArray> texts;
    for (std::size_t i = 0; i < m_received.size(); ++i) {
        if (m_closed[i] && m_received[i] != ProbeText)
            texts.push_back(m_received[i]);
    }
    return texts;
}

bool AvatarPlayer::waitForTexts(std::size_t count, int milliseconds) const
{
    return QTest::qWaitFor([this, count] { return finished().size() >= count; }, milliseconds);
}

bool AvatarPlayer::waitForEarlierConnections(int milliseconds)
{
    QCoreApplication::processEvents();
    const std::size_t hungUpBefore = m_hungUp;
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port());
    if (!probe.waitForConnected(milliseconds))
        return false;
    probe.write(ProbeText);
    probe.disconnectFromHost();
    const auto probeCame = [&] {
        // Nothing is read in this mode, so the probe cannot be known by its text; the count and
        // the state of its socket stand in.
        if (m_hangUp)
            return m_hungUp > hungUpBefore && probe.state() == QAbstractSocket::UnconnectedState;
        for (std::size_t i = 0; i < m_received.size(); ++i) {
            if (m_closed[i] && m_received[i] == ProbeText)
                return true;
        }
        return false;
    };
    if (!QTest::qWaitFor(probeCame, milliseconds))
        return false;
    // connections() subtracts this. Two sends and one probe make 3 - 1 = 2.
    ++m_probes;
    return true;
}

// The members are set up in the order of their declaration: the player must listen before its port
// can be read.
LoopbackAvatar::LoopbackAvatar()
    : m_listening(m_player.listen())
    , m_address(QStringLiteral("127.0.0.1"))
    , m_port(m_player.port())
{ }
