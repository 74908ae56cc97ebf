/*
 * Runs a thread that shuts a socket down once it has been silent for the armed limit, which makes
 * a call blocked on it return. A caller names the socket with setSocket(), or describes it with
 * expectSocket() before the library connects, then calls arm(), reports progress() while data
 * comes, and learns from disarm() whether the limit ran out. The mutex guards the shared state,
 * except that progress() writes its time mark without it. The socket is held as a duplicate,
 * independent of the library's descriptor number.
 */
#include "lexicon/SocketDeadline.h"

#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {
// How soon an expected socket that is not there yet (the library still
// resolving or connecting) is looked for again.
constexpr milliseconds kLookAgain { 100 };

// Calls found(descriptor) for each descriptor this process has open, until
// it returns true.
template<typename Found>
void forEachDescriptor(Found &&found)
{
    DIR *folder = ::opendir("/proc/self/fd");
    if (!folder)
        return;
    // The listing contains the descriptor opened for the listing itself, which is skipped. Names
    // such as "." hold no digits and fail the test on end.
    const int own = ::dirfd(folder);
    while (const dirent *entry = ::readdir(folder)) {
        char *end = nullptr;
        const long number = std::strtol(entry->d_name, &end, 10);
        if (end != entry->d_name && *end == '\0' && number != own && found(int(number)))
            break;
    }
    ::closedir(folder);
}

// The inode tells sockets apart where descriptor numbers cannot: a number is used again after a
// close, and duplicates share one inode.
bool socketInode(int descriptor, ino_t &inode)
{
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode))
        return false;
    inode = status.st_ino;
    return true;
}
} // namespace

// The thread enters watch() at once, so the members it uses have to be declared before m_thread.
SocketDeadline::SocketDeadline()
    : m_thread([this] { watch(); })
{ }

SocketDeadline::~SocketDeadline()
{
    {
        // Set under the lock, so the thread cannot miss it between testing m_quit and starting to
        // wait. The socket is closed only after the join, when nothing uses it any more.
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_changed.notify_all();
    m_thread.join();
    closeSocket();
}

void SocketDeadline::closeSocket()
{
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
}

void SocketDeadline::setSocket(int descriptor)
{
    std::lock_guard lock(m_mutex);
    closeSocket();
    m_isPeer = nullptr;
    m_socketsBefore.clear();
    // A duplicate stays this very socket even if the library closes its own number and the system
    // gives that to something else. A shutdown through it still reaches the library's connection,
    // since both share the socket.
    m_socket = descriptor >= 0 ? ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0) : -1;
}

bool SocketDeadline::hasSocket() const
{
    std::lock_guard lock(m_mutex);
    return m_socket >= 0;
}

void SocketDeadline::expectSocket(PeerTest isPeer)
{
    // Records the sockets that exist before the library connects, so that findNewSocket() can
    // leave them out; sorted because it searches them by halving.
    std::vector<ino_t> before;
    forEachDescriptor([&](int descriptor) {
        ino_t inode = 0;
        if (socketInode(descriptor, inode))
            before.push_back(inode);
        return false;
    });
    std::sort(before.begin(), before.end());
    std::lock_guard lock(m_mutex);
    closeSocket();
    m_isPeer = std::move(isPeer);
    m_socketsBefore = std::move(before);
}

bool SocketDeadline::isWatching() const
{
    std::lock_guard lock(m_mutex);
    return m_socket >= 0 || m_isPeer;
}

void SocketDeadline::arm(milliseconds limit)
{
    {
        std::lock_guard lock(m_mutex);
        const Clock::time_point now = Clock::now();
        m_limit = limit;
        m_deadline = now + limit;
        // The silence counts from here, so a quiet spell before the call is not held against it.
        m_lastProgress = now.time_since_epoch().count();
        m_armed = true;
        m_expired = false;
    }
    m_changed.notify_all();
}

bool SocketDeadline::disarm()
{
    // The watcher shuts down while holding this lock, so after disarm() the shutdown has either
    // happened and is reported, or will not come. The thread is not woken: at its old deadline it
    // finds m_armed false and goes back to waiting.
    std::lock_guard lock(m_mutex);
    m_armed = false;
    return m_expired;
}

void SocketDeadline::progress()
{
    // Neither locks nor wakes the thread, so it is cheap enough to call for each row; the mark is
    // looked at when the deadline comes.
    m_lastProgress = Clock::now().time_since_epoch().count();
}

milliseconds SocketDeadline::silence(Clock::time_point now) const
{
    const Clock::time_point progress { Clock::duration(m_lastProgress.load()) };
    milliseconds quiet = std::chrono::duration_cast<milliseconds>(now - progress);
    // On TCP the kernel knows when data last came, read yet or not; a local
    // socket has only the reader's marks.
    tcp_info info {};
    socklen_t length = sizeof info;
    // The more recent sign of life counts: a mark 9000 ms old and data received 200 ms ago make
    // 200 ms of silence.
    if (::getsockopt(m_socket, IPPROTO_TCP, TCP_INFO, &info, &length) == 0)
        quiet = std::min(quiet, milliseconds(info.tcpi_last_data_recv));
    return quiet;
}

int SocketDeadline::findNewSocket() const
{
    int result = -1;
    forEachDescriptor([&](int descriptor) {
        // Examined through a duplicate of its own, which stays the same
        // socket whatever the library does with the number meanwhile.
        const int copy = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
        if (copy < 0)
            return false;
        ino_t inode = 0;
        int type = 0;
        socklen_t typeLength = sizeof type;
        sockaddr_storage peer {};
        socklen_t peerLength = sizeof peer;
        // A match is a stream socket that was not there before, is already connected
        // (getpeername() fails otherwise) and has the expected peer. Its duplicate stays open and
        // passes to the caller; the others are closed.
        if (socketInode(copy, inode) && !std::binary_search(m_socketsBefore.begin(), m_socketsBefore.end(), inode)
            && ::getsockopt(copy, SOL_SOCKET, SO_TYPE, &type, &typeLength) == 0 && type == SOCK_STREAM
            && ::getpeername(copy, reinterpret_cast<sockaddr *>(&peer), &peerLength) == 0
            && m_isPeer(reinterpret_cast<const sockaddr *>(&peer), peerLength)) {
            result = copy;
            return true;
        }
        ::close(copy);
        return false;
    });
    return result;
}

void SocketDeadline::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        if (!m_armed) {
            m_changed.wait(lock);
            continue;
        }
        m_changed.wait_until(lock, m_deadline);
        const Clock::time_point now = Clock::now();
        // The wait also ends on a notification or for no reason, and arm() may have moved the
        // deadline meanwhile, so everything is tested again.
        if (m_quit || !m_armed || now < m_deadline)
            continue;
        // Under the lock, so that the socket cannot change meanwhile.
        if (m_socket < 0 && m_isPeer)
            m_socket = findNewSocket();
        if (m_socket < 0) {
            // Without a socket there is nothing to shut down yet, so the limit is stretched in
            // short steps until one turns up.
            m_deadline = now + kLookAgain;
            continue;
        }
        const milliseconds quiet = silence(now);
        if (quiet < m_limit) {
            // With a limit of 30 s and 12 s of silence, the next look is 18 s away, the earliest
            // moment at which the limit could be reached.
            m_deadline = now + (m_limit - quiet);
            continue;
        }
        ::shutdown(m_socket, SHUT_RDWR);
        // Kept until the next arm(), so disarm() can report it; clearing m_armed sends the thread
        // back to its untimed wait.
        m_expired = true;
        m_armed = false;
    }
}
