#pragma once

#include "LexiconTestSupport.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace LexiconTestSupport {

// Another program's connection to a server store, in a thread of its own, so
// that it can take and release locks while a call of the program waits on
// them.
class OtherClient
{
public:
    explicit OtherClient(Store store);
    // Runs what was given, then ends the connection.
    ~OtherClient();
    OtherClient(const OtherClient &) = delete;
    OtherClient &operator=(const OtherClient &) = delete;

    // Runs the statements in the client's thread after the pause; returns at
    // once. The first that fails ends the batch (error()).
    void run(const QStringList &statements, std::chrono::milliseconds pause = std::chrono::milliseconds(0));
    // Waits until every batch given so far has run; false when one failed or
    // the time ran out.
    bool finished(std::chrono::milliseconds limit = std::chrono::seconds(30));
    QString error() const;

private:
    struct Batch
    {
        QStringList statements;
        std::chrono::milliseconds pause;
    };
    void work(Store store);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Batch> m_batches;
    bool m_busy = false;
    bool m_quit = false;
    QString m_error;
    std::thread m_thread;
};

} // namespace LexiconTestSupport
