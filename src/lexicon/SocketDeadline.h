#pragma once

#include <sys/socket.h>
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A bound on the silence of the other end during a blocking exchange over a
// socket, for a client library that has none of its own (libpq waits for an
// answer without end): once nothing came for the time given, a thread of its
// own shuts the socket down, and the library's read or write returns with an
// error at once. A result that keeps arriving is never cut, however long it
// takes: on TCP the kernel tells when data last came, and on any socket the
// reader may mark each piece it takes (progress()).
//
// The deadline keeps a duplicate of the descriptor, so that the socket it
// shuts down is always the one it was given, even after the library closed
// its own descriptor and the number went to another file.
class SocketDeadline
{
public:
    // Whether a connected stream socket's peer is the server waited for.
    using PeerTest = std::function<bool(const sockaddr *address, socklen_t length)>;

    SocketDeadline();
    ~SocketDeadline();
    SocketDeadline(const SocketDeadline &) = delete;
    SocketDeadline &operator=(const SocketDeadline &) = delete;

    // The socket to watch from now on; -1 for none.
    void setSocket(int descriptor);
    bool hasSocket() const;
    // For a connection about to be opened, whose socket the library makes
    // and hides until it is done: the socket watched is the first stream
    // socket of this process made after this call whose peer passes the test,
    // looked for once the time is up.
    void expectSocket(PeerTest isPeer);
    // A socket given or expected.
    bool isWatching() const;

    // Starts the clock of one exchange.
    void arm(std::chrono::milliseconds limit);
    // Stops it; true when the silence lasted and the socket was shut down.
    bool disarm();
    // Something from the other end was read: the silence starts again.
    void progress();

private:
    void watch();
    // How long nothing came from the other end, as far as can be told.
    std::chrono::milliseconds silence(std::chrono::steady_clock::time_point now) const;
    int findNewSocket() const;
    void closeSocket();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_socket = -1;
    PeerTest m_isPeer;
    // The sockets this process had when one was expected.
    std::vector<ino_t> m_socketsBefore;
    bool m_armed = false;
    bool m_expired = false;
    bool m_quit = false;
    std::chrono::milliseconds m_limit { 0 };
    std::chrono::steady_clock::time_point m_deadline;
    std::atomic<std::chrono::steady_clock::rep> m_lastProgress { 0 };
    // Last, so that it starts once the rest is there.
    std::thread m_thread;
};
