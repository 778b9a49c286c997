#include "platform/db/serverlink.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>

#include <sql.h>
#include <sqlext.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace db {

namespace {

using Clock = std::chrono::steady_clock;

// Most calls end within this; only a longer wait turns the window's thread to its events.
constexpr std::chrono::milliseconds kQuietWait(50);

// The hourglass while the window's thread waits for the server.
struct WaitCursor
{
    const bool shown = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    WaitCursor()
    {
        if (shown)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (shown)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// How deep the window's thread is inside waits that run its events.
int s_waits = 0;

bool onEventThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

struct ServerLink::State
{
    SQLHDBC dbc = SQL_NULL_HDBC;
    std::mutex mutex;
    std::condition_variable work;     // the link's thread: a call to run, or the end
    std::condition_variable answered; // the waiter: the call returned
    std::function<void()> call;
    std::vector<std::function<void()>> after; // run once the running call has returned
    bool pending = false;                     // a call handed over and not yet taken
    bool running = false;                     // a call handed over and not yet returned
    bool givenUp = false;                     // a call outlasted its limit
    bool finished = false; // the given-up call returned and the session was rolled back
    bool stop = false;     // the link is no longer wanted
    bool closed = false;   // the connection is closed
    QEventLoop *waiter = nullptr;
};

void ServerLink::serve(const std::shared_ptr<State> &s)
{
    std::unique_lock lock(s->mutex);
    for (;;) {
        s->work.wait(lock, [&] { return s->pending || s->stop; });
        if (!s->pending)
            return;
        std::function<void()> call = std::move(s->call);
        s->call = nullptr;
        s->pending = false;
        lock.unlock();
        call();
        call = nullptr; // what it shares is let go here, outside the lock
        lock.lock();
        while (!s->after.empty()) {
            std::vector<std::function<void()>> work;
            work.swap(s->after);
            lock.unlock();
            for (std::function<void()> &w : work)
                w();
            work.clear();
            lock.lock();
        }
        s->running = false;
        if (s->waiter)
            QMetaObject::invokeMethod(s->waiter, &QEventLoop::quit, Qt::QueuedConnection);
        s->answered.notify_all();
        if (s->givenUp) {
            // The session may hold a transaction with its locks: it ends now rather than when
            // the window's thread closes the connection. (A connect given up has no session.)
            const SQLHDBC dbc = s->dbc;
            lock.unlock();
            if (dbc != SQL_NULL_HDBC)
                SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_ROLLBACK);
            lock.lock();
            s->finished = true;
            return;
        }
    }
}

ServerLink::ServerLink(void *connectionHandle) : m_state(std::make_shared<State>())
{
    m_state->dbc = SQLHDBC(connectionHandle);
    std::thread(serve, m_state).detach();
}

ServerLink::~ServerLink()
{
    const std::lock_guard lock(m_state->mutex);
    m_state->stop = true;
    m_state->work.notify_all();
}

void *ServerLink::handle() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->dbc;
}

void ServerLink::setHandle(void *connectionHandle)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->dbc = SQLHDBC(connectionHandle);
}

bool ServerLink::waiting()
{
    return s_waits > 0;
}

bool ServerLink::busy() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->running;
}

void ServerLink::afterCall(std::function<void()> work)
{
    {
        const std::lock_guard lock(m_state->mutex);
        if (m_state->running) {
            m_state->after.push_back(std::move(work));
            return;
        }
    }
    work();
}

ServerLink::Outcome ServerLink::run(std::function<void()> call, int limitMs)
{
    State &s = *m_state;
    std::unique_lock lock(s.mutex);
    if (s.givenUp)
        return Outcome::NoAnswer;
    if (s.running)
        return Outcome::Busy;
    s.call = std::move(call);
    s.pending = true;
    s.running = true;
    s.work.notify_all();
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    const auto returned = [&] { return !s.running; };
    if (s.answered.wait_until(lock, std::min(deadline, Clock::now() + kQuietWait), returned))
        return Outcome::Answered;
    if (onEventThread()) {
        // The windows are painted and timers run; typed keys and clicks wait until the call
        // ends, as they would behind the hourglass.
        lock.unlock();
        WaitCursor cursor;
        QEventLoop loop;
        QTimer clock;
        clock.setSingleShot(true);
        QObject::connect(&clock, &QTimer::timeout, &loop, &QEventLoop::quit);
        lock.lock();
        ++s_waits;
        while (s.running && Clock::now() < deadline) {
            s.waiter = &loop;
            lock.unlock();
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            clock.start(int(std::max<qint64>(left.count(), 0)) + 1);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
            lock.lock();
            s.waiter = nullptr;
        }
        --s_waits;
    } else {
        s.answered.wait_until(lock, deadline, returned);
    }
    if (!s.running)
        return Outcome::Answered;
    s.givenUp = true;
    return Outcome::NoAnswer;
}

bool ServerLink::givenUp() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->givenUp;
}

bool ServerLink::closable() const
{
    const std::lock_guard lock(m_state->mutex);
    return !m_state->running && (!m_state->givenUp || m_state->finished);
}

void ServerLink::markClosed()
{
    const std::lock_guard lock(m_state->mutex);
    m_state->closed = true;
}

bool ServerLink::usable() const
{
    const std::lock_guard lock(m_state->mutex);
    return !m_state->givenUp && !m_state->closed;
}

} // namespace db
