#pragma once

#include <QString>

#include <optional>

// Where the throw-away database servers of the test script listen. The
// script hands them over in ORVIK_TEST_* environment variables.
struct ServerCoordinates
{
    QString host;
    int port = 0;
    QString database;
    QString user;
    QString password;
};

namespace TestServers {
std::optional<ServerCoordinates> postgres();
std::optional<ServerCoordinates> mariadb();
// The lexicon-server stand-in on PostgreSQL, reached with a role that may only read.
std::optional<ServerCoordinates> lexiconServer();
// True when a missing server must fail the test instead of skipping it.
bool serversRequired();
} // namespace TestServers

// Skips the test when the server is not running, or fails it under CI.
#define ORVIK_REQUIRE_SERVER(coordinates, what)                                                                        \
    do {                                                                                                               \
        if (!(coordinates)) {                                                                                          \
            if (TestServers::serversRequired())                                                                        \
                FAIL() << what << " is not running, but CI requires it";                                               \
            GTEST_SKIP() << what << " is not running (start it with scripts/test-servers.sh)";                         \
        }                                                                                                              \
    } while (false)
