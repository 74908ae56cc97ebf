#include "lexicon/SocketDeadline.h"

#include <sys/socket.h>
#include <unistd.h>

#include <fcntl.h>

SocketDeadline::SocketDeadline() = default;

SocketDeadline::~SocketDeadline()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    setSocket(-1);
}

void SocketDeadline::setSocket(int descriptor)
{
    std::lock_guard lock(m_mutex);
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = descriptor >= 0 ? ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0) : -1;
    if (m_socket >= 0 && !m_thread.joinable())
        m_thread = std::thread([this] { watch(); });
}

void SocketDeadline::arm(std::chrono::milliseconds limit)
{
    {
        std::lock_guard lock(m_mutex);
        m_deadline = std::chrono::steady_clock::now() + limit;
        m_armed = true;
        m_expired = false;
    }
    m_changed.notify_all();
}

bool SocketDeadline::disarm()
{
    std::lock_guard lock(m_mutex);
    m_armed = false;
    return m_expired;
}

void SocketDeadline::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        if (!m_armed) {
            m_changed.wait(lock);
            continue;
        }
        if (m_changed.wait_until(lock, m_deadline) == std::cv_status::timeout && m_armed
            && std::chrono::steady_clock::now() >= m_deadline) {
            // Under the lock, so that the socket cannot change meanwhile.
            if (m_socket >= 0)
                ::shutdown(m_socket, SHUT_RDWR);
            m_expired = true;
            m_armed = false;
        }
    }
}
