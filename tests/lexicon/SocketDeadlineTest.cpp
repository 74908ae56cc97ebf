// The deadline of a blocking exchange: a read that would wait without end
// returns once the time is over, and an exchange that ends in time leaves the
// socket as it was.

#include "lexicon/SocketDeadline.h"

#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>

using namespace std::chrono_literals;

namespace {
class SocketPair
{
public:
    SocketPair() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0); }
    ~SocketPair()
    {
        for (int end : ends) {
            if (end >= 0)
                ::close(end);
        }
    }
    int ends[2] = { -1, -1 };
};
} // namespace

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
