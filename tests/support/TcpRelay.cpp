/*
 * Runs one thread that carries bytes between each client and a server connection of its own,
 * splitting the client's side into whole messages so that it can count them and act on a chosen
 * one. serve() is a poll loop that owns the links; bytes from a client wait in fromClient until
 * passMessages() moves them to toServer, while the server's bytes go through toClient unparsed.
 * The public methods share their state with the loop under m_mutex and, where it must react at
 * once, write to m_wake, which the loop polls too.
 */
#include "support/TcpRelay.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {
// What a link holds for a side that does not take it yet; beyond that it
// stops reading from the other side, as a full path does.
constexpr qsizetype kBuffered = 64 * 1024;

// PostgreSQL's requests before the start-up message proper, answered by one
// byte of the server: SSL, GSSAPI encryption.
constexpr quint32 kSslRequest = 80877103;
constexpr quint32 kGssEncRequest = 80877104;

quint32 bigEndian32(const char *bytes)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

void setNonBlocking(int descriptor)
{
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) | O_NONBLOCK);
}

// Reads what there is; false when the other end closed or failed.
bool readInto(int descriptor, QByteArray &buffer)
{
    char chunk[16384];
    const ssize_t got = ::recv(descriptor, chunk, sizeof chunk, 0);
    if (got > 0) {
        buffer.append(chunk, got);
        return true;
    }
    // A result of 0 is an orderly close and gives false; having nothing to read yet, or being
    // interrupted, leaves the link alive.
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
}

// Writes up to limit bytes of the buffer's front; false when the other end
// failed.
bool writeFrom(int descriptor, QByteArray &buffer, qsizetype limit, qsizetype &written)
{
    written = 0;
    // MSG_NOSIGNAL makes a vanished peer an ordinary error; without it the SIGPIPE could end the
    // test program.
    const ssize_t sent
        = ::send(descriptor, buffer.constData(), size_t(std::min(buffer.size(), limit)), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent >= 0) {
        buffer.remove(0, sent);
        written = sent;
        return true;
    }
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}
} // namespace

// One client connection and the relay's own to the server.
struct TcpRelay::Link
{
    Link(int clientSocket, int serverSocket)
        : client(clientSocket)
        , server(serverSocket)
    { }
    // The link owns both sockets, so dropping it from the list is what closes the connection.
    ~Link()
    {
        ::close(client);
        ::close(server);
    }
    Link(const Link &) = delete;
    Link &operator=(const Link &) = delete;

    int client;
    int server;
    // From the client, not yet known to be whole messages.
    QByteArray fromClient;
    // Whole messages that passMessages() let through, waiting until the server takes them.
    QByteArray toServer;
    QByteArray toClient;
    // PostgreSQL: past the start-up message, typed messages follow.
    bool started = false;
    // Under a throttle, the earliest time for the next piece to the client; it starts at the
    // clock's epoch, so the first piece need not wait.
    Clock::time_point nextSend;
    bool closed = false;
    // Neither read nor written again, and left open while the relay lives.
    bool stranded = false;
};

// The port is set and the thread started only after everything else worked, so any early return
// leaves port() at 0 and no thread to join.
TcpRelay::TcpRelay(Protocol protocol, const QString &serverHost, int serverPort, milliseconds longestSilence)
    : m_protocol(protocol)
    , m_longestSilence(longestSilence)
{
    addrinfo hints {};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(serverHost.toUtf8().constData(), QByteArray::number(serverPort).constData(), &hints, &found) != 0
        || !found)
        return;
    std::copy_n(reinterpret_cast<const char *>(found->ai_addr), found->ai_addrlen, reinterpret_cast<char *>(&m_server));
    m_serverLength = found->ai_addrlen;
    ::freeaddrinfo(found);

    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0 for bind(), which makes the system choose a free one; getsockname() then
    // reads it back into the same structure.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(m_listener, 16) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return;
    // serve() accepts until no client waits, and on a blocking listener that last call would hang
    // the loop.
    setNonBlocking(m_listener);
    m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wake < 0)
        return;
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { serve(); });
}

TcpRelay::~TcpRelay()
{
    // The thread polls both descriptors, so they are closed only after it has been joined.
    if (m_thread.joinable()) {
        {
            std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        wake();
        m_thread.join();
    }
    if (m_listener >= 0)
        ::close(m_listener);
    if (m_wake >= 0)
        ::close(m_wake);
}

void TcpRelay::wake()
{
    // An eventfd takes eight-byte writes and adds them up, so several wakes before the loop reads
    // it count as one.
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof one);
}

void TcpRelay::silence()
{
    {
        std::lock_guard lock(m_mutex);
        // A relay that is already silent keeps its first start time, so repeated calls do not
        // postpone the end of the silence.
        if (!m_silent)
            m_silentSince = Clock::now();
        m_silent = true;
    }
    wake();
}

void TcpRelay::silenceAt(char kind, int count, const QByteArray &beginning)
{
    actAt(Action::Silence, kind, count, beginning);
}

void TcpRelay::actAt(Action action, char kind, int count, const QByteArray &beginning)
{
    // Replaces a trigger still pending, as only one is held at a time. The loop needs no wake:
    // passMessages() looks at the trigger when a message comes up.
    std::lock_guard lock(m_mutex);
    m_trigger = Trigger { action, static_cast<unsigned char>(kind), count, beginning };
}

bool TcpRelay::isSilent() const
{
    std::lock_guard lock(m_mutex);
    return m_silent;
}

void TcpRelay::resume()
{
    {
        std::lock_guard lock(m_mutex);
        m_silent = false;
        m_trigger.reset();
    }
    wake();
}

void TcpRelay::throttle(qint64 bytesPerSecond)
{
    {
        std::lock_guard lock(m_mutex);
        m_bytesPerSecond = bytesPerSecond;
    }
    wake();
}

void TcpRelay::cutAll()
{
    {
        std::lock_guard lock(m_mutex);
        // Only serve() touches the links. It drops them and clears this flag under one lock, so
        // once the flag is seen cleared the connections are closed.
        m_cut = true;
    }
    wake();
    // Done when the relay's thread took it.
    for (;;) {
        {
            std::lock_guard lock(m_mutex);
            if (!m_cut)
                return;
        }
        std::this_thread::sleep_for(milliseconds(1));
    }
}

int TcpRelay::forwarded(char kind) const
{
    std::lock_guard lock(m_mutex);
    // A message counts as soon as it is queued for the server, which may be before it is sent.
    return m_forwarded[static_cast<unsigned char>(kind)];
}

// Each turn measures the message at the front of fromClient and moves it over whole; a message
// that is still incomplete stays there until more bytes arrive.
bool TcpRelay::passMessages(Link &link)
{
    for (;;) {
        const QByteArray &data = link.fromClient;
        qsizetype length = 0;
        int kind = -1;
        QByteArray body;
        if (m_protocol == Protocol::PostgreSQL && !link.started) {
            if (data.size() < 8)
                return false;
            length = bigEndian32(data.constData());
            const quint32 code = bigEndian32(data.constData() + 4);
            if (data.size() < length)
                return false;
            // After an encryption request the client sends another message without a type byte, so
            // the link stays in this state until something else comes.
            link.started = code != kSslRequest && code != kGssEncRequest;
        } else if (m_protocol == Protocol::PostgreSQL) {
            if (data.size() < 5)
                return false;
            // The length field counts its own four bytes but not the type byte: a 'Q' with length
            // 13 takes 14 bytes, 9 of them body.
            length = 1 + qsizetype(bigEndian32(data.constData() + 1));
            if (data.size() < length)
                return false;
            kind = static_cast<unsigned char>(data.at(0));
            body = data.mid(5, length - 5);
        } else {
            if (data.size() < 4)
                return false;
            const auto *b = reinterpret_cast<const unsigned char *>(data.constData());
            // The three length bytes, lowest first, leave out the four-byte header: 05 00 00 00
            // begins a packet of 9 bytes, with the command at offset 4 and 4 bytes of body.
            length = 4 + qsizetype(b[0] | b[1] << 8 | b[2] << 16);
            if (data.size() < length)
                return false;
            // A command begins a new sequence; the log-in's packets go on one.
            if (b[3] == 0 && length > 4) {
                kind = b[4];
                body = data.mid(5, length - 5);
            }
        }
        // A start-up length field of 0 would otherwise move nothing and keep this loop turning
        // forever.
        if (length <= 0)
            return false;
        if (kind >= 0) {
            std::lock_guard lock(m_mutex);
            // The order of the tests matters: the count drops only when kind and beginning both
            // match. With 2 remaining, the first match is forwarded and the second fires.
            if (m_trigger && m_trigger->kind == kind
                && body.left(m_trigger->beginning.size()).compare(m_trigger->beginning, Qt::CaseInsensitive) == 0
                && --m_trigger->remaining <= 0) {
                const Action action = m_trigger->action;
                m_trigger.reset();
                if (action == Action::Silence) {
                    m_silent = true;
                    m_silentSince = Clock::now();
                    // The message is still at the front of fromClient and not counted, so the
                    // first pass after resume() forwards it.
                    return true;
                }
                // The messages before it still go; the connection ends here.
                qsizetype written = 0;
                writeFrom(link.server, link.toServer, link.toServer.size(), written);
                link.fromClient.clear();
                link.toServer.clear();
                link.toClient.clear();
                (action == Action::Strand ? link.stranded : link.closed) = true;
                return false;
            }
            ++m_forwarded[kind];
        }
        link.toServer.append(data.left(length));
        link.fromClient.remove(0, length);
    }
}

bool TcpRelay::accept(std::vector<std::unique_ptr<Link>> &links)
{
    const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return false;
    const int server = ::socket(m_server.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (server < 0 || ::connect(server, reinterpret_cast<const sockaddr *>(&m_server), m_serverLength) != 0) {
        ::close(client);
        if (server >= 0)
            ::close(server);
        // A server that cannot be reached costs only this client; true lets the caller go on to
        // the next one waiting.
        return true;
    }
    // Done only after connect(), which is meant to wait for its outcome.
    setNonBlocking(client);
    setNonBlocking(server);
    links.push_back(std::make_unique<Link>(client, server));
    return true;
}

void TcpRelay::serve()
{
    std::vector<std::unique_ptr<Link>> links;
    for (;;) {
        bool silent = false;
        qint64 bytesPerSecond = 0;
        const Clock::time_point now = Clock::now();
        {
            std::lock_guard lock(m_mutex);
            if (m_quit)
                return;
            if (m_silent && now - m_silentSince >= m_longestSilence) {
                m_silent = false;
                m_cut = true;
            }
            if (m_cut) {
                links.clear();
                m_cut = false;
            }
            silent = m_silent;
            bytesPerSecond = m_bytesPerSecond;
        }

        // Entry 0 is the wake descriptor and, unless silent, entry 1 the listener. Each link
        // follows with two entries, client then server, so links must keep its order until the
        // results have been read.
        std::vector<pollfd> watched { { m_wake, POLLIN, 0 } };
        if (!silent)
            watched.push_back({ m_listener, POLLIN, 0 });
        int timeout = -1;
        // Silence needs a timeout of its own, since no socket is watched that could end it.
        // Rounding up avoids waking a fraction of a millisecond early and spinning.
        if (silent)
            timeout
                = std::max(0, int(std::chrono::ceil<milliseconds>(m_longestSilence - (now - m_silentSince)).count()));
        const std::size_t firstLink = watched.size();
        // A silent relay watches no connection: it neither reads nor writes.
        for (std::size_t i = 0; !silent && i < links.size(); ++i) {
            const Link &link = *links[i];
            short onClient = 0;
            short onServer = 0;
            if (link.stranded) {
                // poll() ignores negative descriptors; the two placeholders keep the index of
                // every later link right.
                watched.push_back({ -1, 0, 0 });
                watched.push_back({ -1, 0, 0 });
                continue;
            }
            if (link.fromClient.size() + link.toServer.size() < kBuffered)
                onClient |= POLLIN;
            if (link.toClient.size() < kBuffered)
                onServer |= POLLIN;
            if (!link.toServer.isEmpty())
                onServer |= POLLOUT;
            if (!link.toClient.isEmpty()) {
                if (bytesPerSecond <= 0 || now >= link.nextSend) {
                    onClient |= POLLOUT;
                } else {
                    // A writable socket would make poll() return at once, so a link that must
                    // pause is not watched for writing and shortens the timeout instead.
                    const int wait = int(std::chrono::ceil<milliseconds>(link.nextSend - now).count());
                    timeout = timeout < 0 ? wait : std::min(timeout, wait);
                }
            }
            watched.push_back({ link.client, onClient, 0 });
            watched.push_back({ link.server, onServer, 0 });
        }
        if (::poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR)
            return;

        std::uint64_t count = 0;
        // Resets the wake counter, without which the next poll() would return immediately. The
        // descriptor does not block, so reading without a wake is harmless.
        [[maybe_unused]] const ssize_t drained = ::read(m_wake, &count, sizeof count);
        if (silent)
            continue;
        for (std::size_t i = 0; i < links.size(); ++i) {
            Link &link = *links[i];
            if (link.stranded)
                continue;
            const short clientEvents = watched[firstLink + 2 * i].revents;
            const short serverEvents = watched[firstLink + 2 * i + 1].revents;
            // Hang-ups and errors are read as well, because recv() is what turns them into a
            // closed link.
            if (clientEvents & (POLLIN | POLLHUP | POLLERR))
                link.closed |= !readInto(link.client, link.fromClient);
            if (serverEvents & (POLLIN | POLLHUP | POLLERR))
                link.closed |= !readInto(link.server, link.toClient);
            qsizetype written = 0;
            // Called even when nothing new was read, since after resume() whole messages may
            // already be waiting in fromClient.
            const bool silenced = passMessages(link);
            if (link.stranded || link.closed)
                continue;
            if (silenced) {
                // The messages before the one held back still go.
                writeFrom(link.server, link.toServer, link.toServer.size(), written);
                silent = true;
                // Events of the remaining links are not lost: poll() reports them again while the
                // condition lasts.
                break;
            }
            if (serverEvents & POLLOUT)
                link.closed |= !writeFrom(link.server, link.toServer, link.toServer.size(), written);
            if (clientEvents & POLLOUT) {
                // Pieces of a twentieth of a second each.
                const qsizetype piece
                    = bytesPerSecond > 0 ? std::max<qsizetype>(1, bytesPerSecond / 20) : link.toClient.size();
                link.closed |= !writeFrom(link.client, link.toClient, piece, written);
                // The pause follows what was really taken: at 1000 bytes per second a piece is 50
                // bytes and earns 50 ms, but if only 20 go out it is 20 ms.
                if (bytesPerSecond > 0)
                    link.nextSend = Clock::now() + std::chrono::nanoseconds(written * 1000000000 / bytesPerSecond);
            }
            if (link.closed) {
                // What is left goes out if it can, then both ends close.
                writeFrom(link.server, link.toServer, link.toServer.size(), written);
                writeFrom(link.client, link.toClient, link.toClient.size(), written);
            }
        }
        // Erased only after the loop, as removing a link earlier would shift the others against
        // their entries in watched.
        links.erase(
            std::remove_if(links.begin(), links.end(), [](const auto &link) { return link->closed; }), links.end());
        // The pass above may have just made the relay silent; new clients then stay in the listen
        // queue.
        if (!silent && (watched[1].revents & POLLIN)) {
            while (accept(links)) { }
        }
    }
}
