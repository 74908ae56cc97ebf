#pragma once

#include "LexiconTestSupport.h"

#include <QString>

namespace LexiconTestSupport {

// The pair of database servers that the tests of a failing server have to
// themselves (tests/scripts/FaultServers.sh starts it before them), so that
// pausing or stopping one never reaches another test.
class FaultServers
{
public:
    // Points the test servers' variables at the pair; false when it is not
    // running.
    static bool use();

    // One server of the pair, left running whatever the test did to it.
    explicit FaultServers(Store store);
    ~FaultServers();
    FaultServers(const FaultServers &) = delete;
    FaultServers &operator=(const FaultServers &) = delete;

    // Every process of the server stopped: connections are taken, nothing
    // is answered.
    void pause();
    void resume();
    // Shut down; up() starts it again on the same port and data.
    void down();
    void up();

private:
    void control(const QString &command);

    QString m_server;
    bool m_paused = false;
    bool m_down = false;
};

} // namespace LexiconTestSupport
