/*
 * Runs queued batches of SQL statements in order on a worker thread with its own database
 * connection. Callers and worker share the queue, flags and first error under one mutex, and one
 * condition variable wakes both sides. Destruction lets the queue drain before joining.
 */
#include "OtherClient.h"

#include "FreshStore.h"

namespace LexiconTestSupport {

// The thread starts here; m_thread is declared last so the members it uses already exist.
OtherClient::OtherClient(Store store)
    : m_thread([this, store] { work(store); })
{ }

OtherClient::~OtherClient()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void OtherClient::run(const QStringList &statements, std::chrono::milliseconds pause)
{
    {
        std::lock_guard lock(m_mutex);
        m_batches.push_back({ statements, pause });
    }
    m_changed.notify_all();
}

bool OtherClient::finished(std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_mutex);
    // A running batch has already left the queue, hence the m_busy check.
    const bool done = m_changed.wait_for(lock, limit, [this] { return m_batches.empty() && !m_busy; });
    return done && m_error.isEmpty();
}

QString OtherClient::error() const
{
    std::lock_guard lock(m_mutex);
    return m_error;
}

void OtherClient::work(Store store)
{
    // A connection belongs to the thread that made it.
    const auto server = FreshStore::server(store);
    Direct direct(store == Store::PostgreSQL ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL"),
        server ? server->database : QString(), server);
    std::unique_lock lock(m_mutex);
    if (!direct.isOpen())
        m_error = direct.error();
    for (;;) {
        m_changed.wait(lock, [this] { return m_quit || !m_batches.empty(); });
        if (m_batches.empty())
            return;
        const Batch batch = m_batches.front();
        m_batches.pop_front();
        m_busy = true;
        // Unlocked so that run() and finished()'s timeout work while a statement blocks.
        lock.unlock();
        std::this_thread::sleep_for(batch.pause);
        const bool ran = direct.isOpen() && direct.exec(batch.statements);
        lock.lock();
        // The first error is kept, so finished() stays false even if later batches succeed.
        if (!ran && m_error.isEmpty())
            m_error = direct.error();
        m_busy = false;
        m_changed.notify_all();
    }
}

} // namespace LexiconTestSupport
