#pragma once

#include "support/SiGMLSeams.h"

#include <QByteArray>
#include <QTcpServer>

#include <vector>

// Plays the avatar player on 127.0.0.1: reads every connection to its end
// and keeps what each one carried.
class AvatarPlayer
{
public:
    AvatarPlayer();

    // port 0 takes any free port.
    bool listen(quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }
    void close() { m_server.close(); }

    // Answers every connection with these bytes.
    void setAnswer(const QByteArray &answer) { m_answer = answer; }
    // Closes every connection at once, reading nothing.
    void setHangUp(bool hangUp) { m_hangUp = hangUp; }
    // Closes every connection as soon as it has carried that many bytes.
    void setHangUpAfter(qint64 bytes) { m_hangUpAfter = bytes; }

    // The texts of the connections that have ended, in the order they came.
    std::vector<QByteArray> finished() const;
    // Every connection that came, ended or not.
    std::size_t connections() const { return m_received.size() + m_hungUp - m_probes; }
    // Runs the event loop until count connections have ended; false when
    // they did not within the time.
    bool waitForTexts(std::size_t count, int milliseconds = 10000) const;
    // Proves that no connection is still on its way: runs the pending events
    // (a send may start on one), then puts a probe of its own behind every
    // connection started so far and waits until it has come. Connections are
    // accepted in the order they were made, so all earlier ones came first.
    // The probe counts nowhere. False when it did not come within the time.
    bool waitForEarlierConnections(int milliseconds = 10000);

private:
    void accept();

    QByteArray m_answer;
    bool m_hangUp = false;
    qint64 m_hangUpAfter = 0;
    std::size_t m_hungUp = 0;
    std::size_t m_probes = 0;
    std::vector<QByteArray> m_received;
    std::vector<bool> m_closed;
    // Last, so that it goes first: its connections may still report on the way.
    QTcpServer m_server;
};

// A player on a free port of 127.0.0.1 that every avatar send of a test goes
// to while it lives: the avatar address and port point at it.
class LoopbackAvatar
{
public:
    LoopbackAvatar();

    bool isListening() const { return m_listening; }
    AvatarPlayer &player() { return m_player; }

private:
    AvatarPlayer m_player;
    bool m_listening;
    AvatarAddressScope m_address;
    AvatarPortScope m_port;
};
