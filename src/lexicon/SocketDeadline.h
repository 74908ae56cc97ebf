#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A bound on a blocking exchange over a socket, for a client library that
// has none of its own (libpq waits for an answer without end): once the time
// is over, a thread of its own shuts the socket down, and the library's read
// or write returns with an error at once.
//
// The deadline keeps a duplicate of the descriptor, so that the socket it
// shuts down is always the one it was given, even after the library closed
// its own descriptor and the number went to another file.
class SocketDeadline
{
public:
    SocketDeadline();
    ~SocketDeadline();
    SocketDeadline(const SocketDeadline &) = delete;
    SocketDeadline &operator=(const SocketDeadline &) = delete;

    // The socket to watch from now on; -1 for none.
    void setSocket(int descriptor);
    bool hasSocket() const { return m_socket >= 0; }

    // Starts the clock of one exchange.
    void arm(std::chrono::milliseconds limit);
    // Stops it; true when the time ran out and the socket was shut down.
    bool disarm();

private:
    void watch();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
    int m_socket = -1;
    bool m_armed = false;
    bool m_expired = false;
    bool m_quit = false;
    std::chrono::steady_clock::time_point m_deadline;
};
