#pragma once

#include <QByteArray>
#include <QString>

#include <sys/socket.h>

#include <array>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// A relay on 127.0.0.1 between a database client and its server, for tests
// of a network path that misbehaves. It serves from a thread of its own, so
// it goes on while the test's thread waits inside a client library.
//
//     TcpRelay relay(TcpRelay::Protocol::PostgreSQL, server.host, server.port);
//     settings.host = QStringLiteral("127.0.0.1");
//     settings.port = relay.port();
//     relay.silenceAt('Q'); // the next simple query goes unanswered
//
// A silent relay forwards nothing either way, takes no new connection and
// keeps every connection open, as a path that lost its packets would. After
// longestSilence it cuts them all and serves again, so that a client that
// waits without end still lets the test end (and fail). No TLS: the client
// messages are read as they go by.
class TcpRelay
{
public:
    // How client messages are told apart. PostgreSQL: the type byte of each
    // message after start-up ('Q' a simple query, 'P' a parse, 'X' the end).
    // MySQL: the command byte that begins each command (0x03 COM_QUERY, 0x16
    // COM_STMT_PREPARE, 0x19 COM_STMT_CLOSE).
    enum class Protocol { PostgreSQL, MySQL };

    TcpRelay(Protocol protocol, const QString &serverHost, int serverPort,
        std::chrono::milliseconds longestSilence = std::chrono::seconds(60));
    ~TcpRelay();
    TcpRelay(const TcpRelay &) = delete;
    TcpRelay &operator=(const TcpRelay &) = delete;

    // The port on 127.0.0.1 that clients connect to; 0 when the relay could
    // not be set up.
    int port() const { return m_port; }

    // Silent from now on.
    void silence();
    // What happens at a client message that a trigger names: the relay goes
    // silent; only that message's connection goes silent for good (its
    // server end stays open, as a path that died leaves a session on the
    // server), while other connections are served; or that connection is
    // closed both ways.
    enum class Action { Silence, Strand, Cut };
    // Silent from the count-th client message of the kind that arrives from
    // now on, on any connection, counting only those whose body (the text of
    // a query) begins with the given bytes, letter case ignored. That message
    // is held back with everything after it.
    void silenceAt(char kind, int count = 1, const QByteArray &beginning = {});
    // As silenceAt(), with the action given.
    void actAt(Action action, char kind, int count = 1, const QByteArray &beginning = {});
    bool isSilent() const;
    // Forwards again, what was held back first.
    void resume();

    // The server's bytes reach each client at most this fast; 0 for no limit.
    void throttle(qint64 bytesPerSecond);
    // Closes every connection both ways; later ones are served as before.
    void cutAll();

    // How many client messages of the kind the relay forwarded.
    int forwarded(char kind) const;

private:
    struct Link;
    struct Trigger
    {
        Action action;
        unsigned char kind;
        int remaining;
        QByteArray beginning;
    };

    void serve();
    void wake();
    // Moves the link's whole client messages on to the server, up to one
    // that makes the relay silent; true when one did.
    bool passMessages(Link &link);
    // Takes a waiting client and connects it on; false when none waits.
    bool accept(std::vector<std::unique_ptr<Link>> &links);

    const Protocol m_protocol;
    const std::chrono::milliseconds m_longestSilence;
    sockaddr_storage m_server {};
    socklen_t m_serverLength = 0;
    int m_listener = -1;
    int m_wake = -1;
    int m_port = 0;

    mutable std::mutex m_mutex;
    bool m_quit = false;
    bool m_silent = false;
    bool m_cut = false;
    std::chrono::steady_clock::time_point m_silentSince;
    std::optional<Trigger> m_trigger;
    qint64 m_bytesPerSecond = 0;
    std::array<int, 256> m_forwarded {};
    std::thread m_thread;
};
