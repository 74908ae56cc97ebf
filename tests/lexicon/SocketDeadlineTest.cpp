// The deadline of a blocking exchange: a read that would wait without end
// returns once the other end was silent for the time given, one whose data
// keeps arriving is not cut however long it lasts, and an exchange that ends
// in time leaves the socket as it was.

#include "lexicon/SocketDeadline.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <utility>

using namespace std::chrono_literals;

namespace {
class SocketPair
{
public:
    enum Kind { Connected, Unconnected };
    explicit SocketPair(Kind kind = Connected)
    {
        if (kind == Connected) {
            EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        }
    }
    ~SocketPair()
    {
        for (int end : ends) {
            if (end >= 0)
                ::close(end);
        }
    }
    int ends[2] = { -1, -1 };
};

// A listening socket on 127.0.0.1, as a server.
class Listener
{
public:
    Listener()
        : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(m_socket, 8), 0);
        EXPECT_EQ(::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length), 0);
        m_port = ntohs(address.sin_port);
    }
    ~Listener() { ::close(m_socket); }
    int port() const { return m_port; }

    // A client connected to it: ends[0] the client's end, ends[1] the server's.
    std::unique_ptr<SocketPair> connect() const
    {
        auto pair = std::make_unique<SocketPair>(SocketPair::Unconnected);
        pair->ends[0] = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(std::uint16_t(m_port));
        EXPECT_EQ(::connect(pair->ends[0], reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        // A read the deadline fails to end fails the test instead of hanging it.
        const timeval patience { 10, 0 };
        ::setsockopt(pair->ends[0], SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        pair->ends[1] = ::accept(m_socket, nullptr, nullptr);
        EXPECT_GE(pair->ends[1], 0);
        return pair;
    }

private:
    int m_socket;
    int m_port = 0;
};

// True when a byte still goes from one end to the other.
bool carries(const SocketPair &pair)
{
    char byte = 0;
    return ::send(pair.ends[1], "z", 1, MSG_NOSIGNAL) == 1 && ::read(pair.ends[0], &byte, 1) == 1 && byte == 'z';
}

struct SilenceCase
{
    const char *name;
    bool tcp; // else a local socket pair
    bool marks; // the reader marks each byte it reads
};

void PrintTo(const SilenceCase &value, std::ostream *out)
{
    *out << value.name;
}

class SocketDeadlineSilence : public testing::TestWithParam<SilenceCase>
{ };
} // namespace

// Bytes come every 60 ms for three times the limit: the socket stays. Then
// the writer keeps the connection but says nothing: the read ends once the
// silence lasted the limit. On TCP the kernel tells when data last came; a
// local socket has the reader's marks.
TEST_P(SocketDeadlineSilence, DataArrivingKeepsTheSocketAndSilenceShutsItDown)
{
    constexpr int kBytes = 15;
    constexpr auto kLimit = 300ms;
    Listener listener;
    const std::unique_ptr<SocketPair> pair
        = GetParam().tcp ? listener.connect() : std::make_unique<SocketPair>(SocketPair::Connected);
    SocketDeadline deadline;
    deadline.setSocket(pair->ends[0]);
    std::thread writer([&] {
        for (int i = 0; i < kBytes; ++i) {
            std::this_thread::sleep_for(60ms);
            ASSERT_EQ(::send(pair->ends[1], "d", 1, MSG_NOSIGNAL), 1);
        }
    });
    const auto start = std::chrono::steady_clock::now();
    deadline.arm(kLimit);
    int read = 0;
    char byte = 0;
    while (read < kBytes && ::read(pair->ends[0], &byte, 1) == 1) {
        ++read;
        if (GetParam().marks)
            deadline.progress();
    }
    const auto lastByte = std::chrono::steady_clock::now();
    writer.join();
    EXPECT_EQ(read, kBytes);
    EXPECT_GE(lastByte - start, 3 * kLimit);
    // Nothing more comes: only the shut-down ends the read.
    EXPECT_EQ(::read(pair->ends[0], &byte, 1), 0);
    EXPECT_TRUE(deadline.disarm());
    EXPECT_GE(std::chrono::steady_clock::now() - lastByte, kLimit - 20ms);
}

INSTANTIATE_TEST_SUITE_P(Sockets, SocketDeadlineSilence,
    testing::Values(SilenceCase { "Tcp", true, false }, SilenceCase { "LocalWithMarks", false, true }),
    [](const testing::TestParamInfo<SilenceCase> &info) { return std::string(info.param.name); });

// The library opens its connection and keeps the socket to itself: the
// deadline finds it among the sockets made since it was told, by its peer,
// and leaves older ones and those to another server alone.
TEST(SocketDeadline, TheSocketOfAConnectionBeingOpenedIsFoundByItsPeer)
{
    Listener server;
    Listener other;
    const std::unique_ptr<SocketPair> older = server.connect();
    SocketDeadline deadline;
    const int port = server.port();
    deadline.expectSocket([port](const sockaddr *address, socklen_t) {
        return address->sa_family == AF_INET && ntohs(reinterpret_cast<const sockaddr_in *>(address)->sin_port) == port;
    });
    EXPECT_TRUE(deadline.isWatching());
    EXPECT_FALSE(deadline.hasSocket());
    // Armed before the connection exists, as around the library's open.
    deadline.arm(200ms);
    const std::unique_ptr<SocketPair> elsewhere = other.connect();
    const std::unique_ptr<SocketPair> opened = server.connect();
    char byte = 0;
    EXPECT_EQ(::read(opened->ends[0], &byte, 1), 0);
    EXPECT_TRUE(deadline.disarm());
    EXPECT_TRUE(deadline.hasSocket());
    EXPECT_TRUE(carries(*older));
    EXPECT_TRUE(carries(*elsewhere));
}

TEST(SocketDeadline, AReadWithoutAnswerEndsWhenTheTimeIsOver)
{
    SocketPair pair;
    SocketDeadline deadline;
    deadline.setSocket(pair.ends[0]);
    const auto start = std::chrono::steady_clock::now();
    deadline.arm(200ms);
    char byte = 0;
    // Nothing is ever written to the other end: only the shut-down ends the read.
    EXPECT_EQ(::read(pair.ends[0], &byte, 1), 0);
    EXPECT_TRUE(deadline.disarm());
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
}

TEST(SocketDeadline, AnExchangeInTimeLeavesTheSocketWhole)
{
    SocketPair pair;
    SocketDeadline deadline;
    deadline.setSocket(pair.ends[0]);
    for (int exchange = 0; exchange < 3; ++exchange) {
        deadline.arm(100ms);
        ASSERT_EQ(::write(pair.ends[1], "x", 1), 1);
        char byte = 0;
        ASSERT_EQ(::read(pair.ends[0], &byte, 1), 1);
        EXPECT_FALSE(deadline.disarm());
    }
    // Disarmed, the time passing does nothing.
    std::this_thread::sleep_for(300ms);
    ASSERT_EQ(::write(pair.ends[0], "y", 1), 1);
    char byte = 0;
    EXPECT_EQ(::read(pair.ends[1], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');
}

TEST(SocketDeadline, TheSocketGivenIsTheOneShutDownAfterItsNumberWasClosed)
{
    SocketPair pair;
    SocketDeadline deadline;
    deadline.setSocket(pair.ends[0]);
    // The library closes its descriptor and the number goes to another socket.
    const int number = std::exchange(pair.ends[0], -1);
    ::close(number);
    SocketPair other;
    ASSERT_TRUE(other.ends[0] == number || other.ends[1] == number);
    deadline.arm(50ms);
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(deadline.disarm());
    // The other socket still carries data both ways.
    ASSERT_EQ(::write(other.ends[0], "a", 1), 1);
    char byte = 0;
    EXPECT_EQ(::read(other.ends[1], &byte, 1), 1);
}
