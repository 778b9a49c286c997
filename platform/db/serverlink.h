// The calls that wait on a server's answer (opening the connection too) run on a thread of the
// connection's own, while the window's thread waits for them with a clock and keeps its windows
// painted (user input waits, as under the hourglass). A call that outlasts its limit gives the
// connection up: it is never used again; its thread rolls back what the session holds once the
// call returns, and the connection is closed after that, never while the call still waits.
// While a call runs, nothing else touches the connection: the driver would hold the window's
// thread until the call returns.
#pragma once

#include <functional>
#include <memory>

namespace db {

class ServerLink
{
public:
    enum class Outcome {
        Answered, // the call ran to its end
        NoAnswer, // the limit passed first: the link is given up
        Busy,     // another call of this link is still waited for (a call made from the wait)
    };

    // connectionHandle: the SQLHDBC of an open connection; none for a link whose first call
    // opens it (setHandle then).
    explicit ServerLink(void *connectionHandle = nullptr);
    ~ServerLink();
    ServerLink(const ServerLink &) = delete;
    ServerLink &operator=(const ServerLink &) = delete;

    void *handle() const;
    void setHandle(void *connectionHandle);
    // Runs call on the link's thread and waits at most limitMs for it. What call touches is the
    // call's alone until it returns Answered; after NoAnswer the call may still be running, so
    // it must own (share) everything it uses.
    Outcome run(std::function<void()> call, int limitMs);
    // A call has outlasted its limit: nothing more is run on this connection.
    bool givenUp() const;
    // A call runs on the connection (one waited for, or one given up that has not returned).
    bool busy() const;
    // Runs work on the link's thread once the running call has returned, or here and now when
    // none runs; for what must not wait (freeing a statement).
    void afterCall(std::function<void()> work);
    // The window's thread is waiting for a call of a link and runs its events meanwhile: what
    // runs now (a timer, a handler) runs inside that wait.
    static bool waiting();
    // The connection can be closed: no call runs on it (and a given-up one has ended).
    bool closable() const;
    // The connection is being closed: its statements' handles go with it.
    void markClosed();
    // Neither given up nor closed: its statements may still be used and freed.
    bool usable() const;

private:
    struct State;
    static void serve(const std::shared_ptr<State> &state); // the link's thread
    std::shared_ptr<State> m_state;
};

} // namespace db
